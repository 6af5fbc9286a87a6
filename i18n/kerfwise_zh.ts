<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>FileQuestions</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed on disk since this window opened or saved it, perhaps in another Kerfwise window.

Reload it and drop the changes made here, overwrite it with this window&apos;s task, or cancel?</source>
        <translation>“%1”在此窗口打开或保存之后已在磁盘上被修改，可能是在另一个 Kerfwise 窗口中。

重新载入并放弃此处所做的修改、用此窗口的任务覆盖它，还是取消？</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新载入</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Reload &quot;%1&quot; and drop the changes made in this window since it was saved? Undo brings them back.</source>
        <translation>重新载入“%1”并放弃此窗口自保存以来所做的修改吗？撤销可以恢复这些修改。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already open in another Kerfwise window.</source>
        <translation>“%1”已在另一个 Kerfwise 窗口中打开。</translation>
    </message>
    <message>
        <source>Open anyway</source>
        <translation>仍然打开</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already open in another Kerfwise window. Saving here replaces the task that window has open.</source>
        <translation>“%1”已在另一个 Kerfwise 窗口中打开。在此保存将替换那个窗口中打开的任务。</translation>
    </message>
    <message>
        <source>Save anyway</source>
        <translation>仍然保存</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and the drawings numbered after it already exist. Replace them?</source>
        <translation>“%1”及其后编号的图纸已存在。要替换吗？</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Cannot read &apos;%1&apos;: %2</source>
        <translation>无法读取“%1”：%2</translation>
    </message>
</context>
<context>
    <name>csv::Import</name>
    <message>
        <source>the text is not UTF-8; save the file as UTF-8 text, or choose the code page it is in (Windows-1252, GBK)</source>
        <translation>文本不是 UTF-8 编码；请将文件另存为 UTF-8 文本，或选择文件所用的代码页（Windows-1252、GBK）</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>第 %1 行，第 %2 列：%3</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>a quoted field is never closed</source>
        <translation>带引号的字段没有结束引号</translation>
    </message>
    <message>
        <source>text after the closing quote of a field</source>
        <translation>字段的结束引号后还有文本</translation>
    </message>
    <message>
        <source>the text is not %1; choose the code page the file is in</source>
        <translation>文本不是 %1 编码；请选择文件所用的代码页</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>thickness</source>
        <translation>厚度</translation>
    </message>
    <message>
        <source>quantity</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>material</source>
        <translation>材料</translation>
    </message>
    <message>
        <source>grain</source>
        <translation>纹理</translation>
    </message>
    <message>
        <source>rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>kerf</source>
        <translation>锯缝</translation>
    </message>
    <message>
        <source>min cut</source>
        <translation>最小切割尺寸</translation>
    </message>
    <message>
        <source>use first</source>
        <translation>优先使用</translation>
    </message>
    <message>
        <source>band top</source>
        <translation>上封边</translation>
    </message>
    <message>
        <source>band bottom</source>
        <translation>下封边</translation>
    </message>
    <message>
        <source>band left</source>
        <translation>左封边</translation>
    </message>
    <message>
        <source>band right</source>
        <translation>右封边</translation>
    </message>
    <message>
        <source>trim left</source>
        <translation>左修边</translation>
    </message>
    <message>
        <source>trim right</source>
        <translation>右修边</translation>
    </message>
    <message>
        <source>trim top</source>
        <translation>上修边</translation>
    </message>
    <message>
        <source>trim bottom</source>
        <translation>下修边</translation>
    </message>
    <message>
        <source>extra length</source>
        <translation>加长量</translation>
    </message>
    <message>
        <source>ignored</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>(column %1)</source>
        <translation>（第 %1 列）</translation>
    </message>
    <message>
        <source>%1 (column %2)</source>
        <translation>%1（第 %2 列）</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>columns not imported: %1</source>
        <translation>未导入的列：%1</translation>
    </message>
    <message>
        <source>no material</source>
        <translation>无材料</translation>
    </message>
    <message>
        <source>no raw in the task is of %1, %2 thick: 1 part kind (the first on line %3) cannot be cut until one is added</source>
        <translation>作业中没有 %1、厚 %2 的原材料：1 种零件（第一种在第 %3 行）在添加此类原材料之前无法开料</translation>
    </message>
    <message>
        <source>no raw in the task is of %1, %2 thick: %4 part kinds (the first on line %3) cannot be cut until one is added</source>
        <translation>作业中没有 %1、厚 %2 的原材料：%4 种零件（第一种在第 %3 行）在添加此类原材料之前无法开料</translation>
    </message>
    <message>
        <source>the band&apos;s name is missing</source>
        <translation>缺少封边名称</translation>
    </message>
    <message>
        <source>the left and right trims leave nothing of the length</source>
        <translation>左右修边之和不小于长度，板材长度无剩余</translation>
    </message>
    <message>
        <source>the top and bottom trims leave nothing of the width</source>
        <translation>上下修边之和不小于宽度，板材宽度无剩余</translation>
    </message>
    <message>
        <source>(%1) %2</source>
        <translation>（%1）%2</translation>
    </message>
    <message>
        <source>a part&apos;s size cannot be unlimited</source>
        <translation>零件尺寸不能为无限</translation>
    </message>
    <message>
        <source>a band&apos;s width cannot be unlimited</source>
        <translation>封边宽度不能为无限</translation>
    </message>
    <message>
        <source>the size is missing</source>
        <translation>缺少尺寸</translation>
    </message>
    <message>
        <source>the size must be above 0</source>
        <translation>尺寸必须大于 0</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is negative</source>
        <translation>“%1”为负数</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a length</source>
        <translation>“%1”不是长度</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no whole number of 1/%2 inch: write %3 or %4</source>
        <translation>“%1”不是 1/%2 英寸的整数倍：请写 %3 或 %4</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large</source>
        <translation>“%1”太大</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is 0 in the task&apos;s units; the smallest length it holds is %2</source>
        <translation>“%1”按作业的单位为 0；作业可表示的最小长度为 %2</translation>
    </message>
    <message>
        <source>the quantity must be at least 1</source>
        <translation>数量至少为 1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither yes nor no</source>
        <translation>“%1”既不是“是”也不是“否”</translation>
    </message>
    <message>
        <source>line %1 above the header is not imported</source>
        <translation>表头上方的第 %1 行不导入</translation>
    </message>
    <message>
        <source>lines %1 to %2 above the header are not imported</source>
        <translation>表头上方的第 %1 至 %2 行不导入</translation>
    </message>
    <message>
        <source>the file is empty; the first line names the columns</source>
        <translation>文件为空；第一行应为各列的名称</translation>
    </message>
    <message>
        <source>no column holds the %1</source>
        <translation>没有一列是“%1”</translation>
    </message>
    <message>
        <source>a second column holds the %1</source>
        <translation>又有一列是“%1”</translation>
    </message>
    <message>
        <source>no quantity column: every quantity is 1</source>
        <translation>没有数量列：每种数量均为 1</translation>
    </message>
    <message>
        <source>no quantity column: every stock is unlimited</source>
        <translation>没有数量列：每种库存均为无限</translation>
    </message>
    <message>
        <source>the row has %1 fields where the header has %2: a separator too many (a decimal comma in a comma-separated file?)</source>
        <translation>该行有 %1 个字段，而表头有 %2 个：多了一个分隔符（逗号分隔的文件中使用了小数逗号？）</translation>
    </message>
    <message>
        <source>the task has no band &apos;%1&apos;: it is added with thickness 0 (a bands list gives its sizes)</source>
        <translation>作业中没有封边“%1”：将以厚度 0 添加（封边列表可提供其尺寸）</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has thousands separators; write the number without them</source>
        <translation>“%1”含有千位分隔符；请去掉分隔符</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>“%1”不是数字</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is ambiguous: it reads as %2 or as %3; write it without a thousands separator or with another number of decimals</source>
        <translation>“%1”有歧义：可读作 %2 或 %3；请去掉千位分隔符，或改变小数位数</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has a decimal point while the file&apos;s numbers use a decimal comma</source>
        <translation>“%1”使用小数点，而文件中的数字使用小数逗号</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has a decimal comma while the file&apos;s numbers use a decimal point</source>
        <translation>“%1”使用小数逗号，而文件中的数字使用小数点</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number</source>
        <translation>“%1”不是整数</translation>
    </message>
</context>
<context>
    <name>csvin::TForm1</name>
    <message>
        <source>(ignore)</source>
        <translation>（忽略）</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Length (X size)</source>
        <translation>长度（X 尺寸）</translation>
    </message>
    <message>
        <source>Width (Y size)</source>
        <translation>宽度（Y 尺寸）</translation>
    </message>
    <message>
        <source>Thickness (Z size)</source>
        <translation>厚度（Z 尺寸）</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>材料</translation>
    </message>
    <message>
        <source>Grain (yes: do not turn)</source>
        <translation>纹理（是：不可旋转）</translation>
    </message>
    <message>
        <source>Rotate (no: do not turn)</source>
        <translation>旋转（否：不可旋转）</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.tsv *.txt)|*.csv;*.tsv;*.txt|All files (*)|*</source>
        <translation>CSV 文件 (*.csv *.tsv *.txt)|*.csv;*.tsv;*.txt|全部文件 (*)|*</translation>
    </message>
    <message>
        <source>Choose file...</source>
        <translation>选择文件...</translation>
    </message>
    <message>
        <source>Parts list</source>
        <translation>零件清单</translation>
    </message>
    <message>
        <source>Raws list</source>
        <translation>原材料清单</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>文件：</translation>
    </message>
    <message>
        <source>Append as:</source>
        <translation>追加为：</translation>
    </message>
    <message>
        <source>Choose what each column holds; sizes are in the task&apos;s display unit.</source>
        <translation>请选择每一列的内容；尺寸以任务的显示单位计。</translation>
    </message>
    <message>
        <source>Problems (nothing is imported while there is one):</source>
        <translation>问题（存在问题时不导入任何内容）：</translation>
    </message>
    <message>
        <source>Holds</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>表头</translation>
    </message>
    <message numerus="yes">
        <source>Import %n row(s)</source>
        <translation>
            <numerusform>导入 %n 行</numerusform>
        </translation>
    </message>
    <message>
        <source>Kerf (raws)</source>
        <translation>锯缝（原材料）</translation>
    </message>
    <message>
        <source>Minimum cut (raws)</source>
        <translation>最小切割尺寸（原材料）</translation>
    </message>
    <message>
        <source>Use first (raws)</source>
        <translation>优先使用（原材料）</translation>
    </message>
    <message>
        <source>Band on the top edge</source>
        <translation>上边封边</translation>
    </message>
    <message>
        <source>Band on the bottom edge</source>
        <translation>下边封边</translation>
    </message>
    <message>
        <source>Band on the left edge</source>
        <translation>左边封边</translation>
    </message>
    <message>
        <source>Band on the right edge</source>
        <translation>右边封边</translation>
    </message>
    <message>
        <source>Trim, left edge</source>
        <translation>修边，左边</translation>
    </message>
    <message>
        <source>Trim, right edge</source>
        <translation>修边，右边</translation>
    </message>
    <message>
        <source>Trim, top edge</source>
        <translation>修边，上边</translation>
    </message>
    <message>
        <source>Trim, bottom edge</source>
        <translation>修边，下边</translation>
    </message>
    <message>
        <source>Extra length (band)</source>
        <translation>加长量（封边条）</translation>
    </message>
    <message>
        <source>Import parts, raws or edge bands from a CSV file</source>
        <translation>从 CSV 文件导入零件、原材料或封边条</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>Western European (Windows-1252)</source>
        <translation>西欧（Windows-1252）</translation>
    </message>
    <message>
        <source>Chinese (GBK)</source>
        <translation>简体中文（GBK）</translation>
    </message>
    <message>
        <source>Edge bands list</source>
        <translation>封边条清单</translation>
    </message>
    <message>
        <source>Code page:</source>
        <translation>编码：</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>警告：%1</translation>
    </message>
</context>
<context>
    <name>csvout::TForm1</name>
    <message>
        <source>Export to a CSV file</source>
        <translation>导出到 CSV 文件</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写出</translation>
    </message>
    <message>
        <source>the parts list</source>
        <translation>零件清单</translation>
    </message>
    <message>
        <source>the raws list</source>
        <translation>原材料清单</translation>
    </message>
    <message>
        <source>the cut list with saw cuts and offcuts</source>
        <translation>含锯切和余料的下料清单</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>导出...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>the edge bands with pieces and metres</source>
        <translation>封边条及其件数和米数</translation>
    </message>
    <message>
        <source>CSV files (*.csv)|*.csv|Spreadsheet workbooks (*.xlsx)|*.xlsx|All files (*)|*</source>
        <translation>CSV 文件 (*.csv)|*.csv|电子表格工作簿 (*.xlsx)|*.xlsx|全部文件 (*)|*</translation>
    </message>
    <message>
        <source>the layout: each piece placed and each offcut</source>
        <translation>排版图：每个已排零件和每块余料</translation>
    </message>
    <message>
        <source>the costs of boards, bands and saw cuts</source>
        <translation>板材、封边和锯切的费用</translation>
    </message>
</context>
<context>
    <name>cutstats::SawStats</name>
    <message>
        <source>no material</source>
        <translation>无材料</translation>
    </message>
</context>
<context>
    <name>kw::FileLock</name>
    <message>
        <source>&apos;%1&apos; is in use by another program that changes it; try again when it has ended</source>
        <translation>“%1”正被另一个程序修改；请在该程序结束后重试</translation>
    </message>
</context>
<context>
    <name>kw::GuardedApplication</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>kw::JobCheck</name>
    <message>
        <source>the parts lie on no board</source>
        <translation>零件不在任何板材上</translation>
    </message>
    <message>
        <source>Job %1: %2</source>
        <translation>作业 %1：%2</translation>
    </message>
    <message>
        <source>%1 (no material name)</source>
        <translation>%1（无材料名称）</translation>
    </message>
    <message>
        <source>part %1</source>
        <translation>零件 %1</translation>
    </message>
    <message>
        <source>%1 is not parked</source>
        <translation>%1 未放置到位</translation>
    </message>
    <message>
        <source>%1 lies outside the board</source>
        <translation>%1 超出板材范围</translation>
    </message>
    <message>
        <source>%1 lies in the board&apos;s trim</source>
        <translation>%1 位于板材的修边区内</translation>
    </message>
    <message>
        <source>%1 lies in no known direction (code %2)</source>
        <translation>%1 的摆放方向未知（代码 %2）</translation>
    </message>
    <message>
        <source>%1 lies in direction %2, which the part does not allow</source>
        <translation>%1 按方向 %2 摆放，但该零件不允许此方向</translation>
    </message>
    <message>
        <source>%1 measures %2 x %3, not the part&apos;s %4 x %5 in direction %6</source>
        <translation>%1 的尺寸为 %2 x %3，而不是该零件在方向 %6 上的 %4 x %5</translation>
    </message>
    <message>
        <source>%1 is %2 on a board of %3</source>
        <translation>%1 为 %2，却排在 %3 的板材上</translation>
    </message>
    <message>
        <source>%1 overlaps %2</source>
        <translation>%1 与 %2 重叠</translation>
    </message>
    <message>
        <source>%1 lies closer to %2 than one saw kerf (%3)</source>
        <translation>%1 与 %2 的间距小于一个锯缝（%3）</translation>
    </message>
    <message>
        <source>the parts cannot be cut apart by straight saw cuts</source>
        <translation>无法用贯通的直线锯切把零件分开</translation>
    </message>
    <message>
        <source>the cuts leave a strip of waste thinner than the minimum cut (%1)</source>
        <translation>锯切会留下小于最小切割尺寸（%1）的废料窄条</translation>
    </message>
</context>
<context>
    <name>kw::Numbers</name>
    <message>
        <source>&apos;%1&apos; is ambiguous: write the decimal point as &apos;%2&apos; and no group separator (&apos;%3&apos;).</source>
        <translation>“%1”有歧义：小数点请写作“%2”，不要使用千位分隔符（“%3”）。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number.</source>
        <translation>“%1”不是数字。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no whole number of 1/%2 inch: write %3 or %4.</source>
        <translation>“%1”不是 1/%2 英寸的整数倍：请写作 %3 或 %4。</translation>
    </message>
</context>
<context>
    <name>kw::Task</name>
    <message>
        <source>Cannot change the type or sizes of %1 %2: layouts use it %3 times</source>
        <translation>无法更改%1 %2 的类型或尺寸：作业中已使用 %3 次</translation>
    </message>
    <message>
        <source>Cannot change the type or sizes of this %1: layouts use it %2 times</source>
        <translation>无法更改此%1的类型或尺寸：作业中已使用 %2 次</translation>
    </message>
    <message>
        <source>raw</source>
        <translation>原材料</translation>
    </message>
    <message>
        <source>part</source>
        <translation>零件</translation>
    </message>
    <message>
        <source>The task&apos;s lengths are too large for a finer internal unit (%1 times %2)</source>
        <translation>作业的长度太大，无法换用更精细的内部单位（%1 乘 %2）</translation>
    </message>
    <message>
        <source>The length is not a number</source>
        <translation>长度不是数字</translation>
    </message>
    <message>
        <source>The length %1 is too large for this task</source>
        <translation>长度 %1 对此作业太大</translation>
    </message>
</context>
<context>
    <name>kw::TaskFile</name>
    <message>
        <source>Cannot read task file &apos;%1&apos;: %2</source>
        <translation>无法读取作业文件“%1”：%2</translation>
    </message>
    <message>
        <source>expected a whole number from %1 to %2</source>
        <translation>应为 %1 到 %2 之间的整数</translation>
    </message>
    <message>
        <source>expected an object</source>
        <translation>应为对象</translation>
    </message>
    <message>
        <source>expected true or false</source>
        <translation>应为 true 或 false</translation>
    </message>
    <message>
        <source>expected a text</source>
        <translation>应为文本</translation>
    </message>
    <message>
        <source>expected a list</source>
        <translation>应为列表</translation>
    </message>
    <message>
        <source>%1 (an index into bands)</source>
        <translation>%1（封边的序号）</translation>
    </message>
    <message>
        <source>refers to a band, but the task has no bands</source>
        <translation>引用了封边，但作业中没有封边</translation>
    </message>
    <message>
        <source>%1 and %2 together (%3) must be smaller than %4 (%5)</source>
        <translation>%1 与 %2 之和（%3）必须小于 %4（%5）</translation>
    </message>
    <message>
        <source>%1 (an index into raws)</source>
        <translation>%1（原材料的序号）</translation>
    </message>
    <message>
        <source>expected a number above 0</source>
        <translation>应为大于 0 的数</translation>
    </message>
    <message>
        <source>%1 (an index into parts)</source>
        <translation>%1（零件的序号）</translation>
    </message>
    <message>
        <source>refers to a part, but the task has no parts</source>
        <translation>引用了零件，但作业中没有零件</translation>
    </message>
    <message>
        <source>expected one of 1, 2, 4, 8, 16, 32</source>
        <translation>应为 1、2、4、8、16、32 之一</translation>
    </message>
    <message>
        <source>%1 (an index into the job&apos;s cuts)</source>
        <translation>%1（该作业中零件的序号）</translation>
    </message>
    <message>
        <source>not a Kerfwise task file (expected &quot;%1&quot;)</source>
        <translation>不是 Kerfwise 作业文件（应为“%1”）</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>缺失</translation>
    </message>
    <message>
        <source>the file was written by a newer version of Kerfwise (format version %1)</source>
        <translation>该文件由更新版本的 Kerfwise 写入（格式版本 %1）</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Cannot save task file &apos;%1&apos;: %2</source>
        <translation>无法保存作业文件“%1”：%2</translation>
    </message>
</context>
<context>
    <name>legacy::ConverterForm</name>
    <message>
        <source>Lindar 2005 task files(*.cut)|*.cut|All files(*.*)|*.*</source>
        <translation>Lindar2005任务文件(*.cut)|*.cut|全部文件(*.*)|*.*</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>legacyin::TForm1</name>
    <message>
        <source>Lindar 2005 file import</source>
        <translation>Lindar2005文件导入</translation>
    </message>
</context>
<context>
    <name>legacyout::TForm1</name>
    <message>
        <source>Export to Lindar 2005</source>
        <translation>导出到Lindar2005版</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>文件名:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
</context>
<context>
    <name>vorn::TCheckLayouts</name>
    <message>
        <source>Check Layouts</source>
        <translation>检查排样</translation>
    </message>
    <message>
        <source>1 fault</source>
        <translation>1 处错误</translation>
    </message>
    <message>
        <source>%1 faults</source>
        <translation>%1 处错误</translation>
    </message>
    <message>
        <source>1 job</source>
        <translation>1 个作业</translation>
    </message>
    <message>
        <source>%1 jobs</source>
        <translation>%1 个作业</translation>
    </message>
    <message>
        <source>%1 in %2.</source>
        <translation>%2中有%1。</translation>
    </message>
    <message>
        <source>A plan printed now would not be right at the saw.</source>
        <translation>现在打印的方案在锯切时将会出错。</translation>
    </message>
    <message>
        <source>Choose one to see it in the layout.</source>
        <translation>选择一项即可在排样图中查看。</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Print Anyway</source>
        <translation>仍然打印</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Every job passes the layout check.</source>
        <translation>所有作业均通过排样检查。</translation>
    </message>
</context>
<context>
    <name>vorn::TForm1</name>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Imports ...</source>
        <translation>导入 ...</translation>
    </message>
    <message>
        <source>Exports ...</source>
        <translation>导出 ...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Plugins Manage ...</source>
        <translation>插件管理 ...</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>优化</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>用户手册</translation>
    </message>
    <message>
        <source>About ...</source>
        <translation>关于 ...</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>汇总</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>示例</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>网站</translation>
    </message>
    <message>
        <source>Vorn Task Files(*.vnt)</source>
        <translation>Vorn 任务文件(*.vnt)</translation>
    </message>
    <message>
        <source>All Files(*)</source>
        <translation>全部文件(*)</translation>
    </message>
    <message>
        <source>KerfWise 2006 &quot;%1&quot;</source>
        <translation>KerfWise 2006 “%1”</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The data has changed. Save it?</source>
        <translation>数据已经修改，保存吗？</translation>
    </message>
    <message>
        <source>plug-ins</source>
        <translation>插件</translation>
    </message>
    <message>
        <source>Kerfwise - %1</source>
        <translation>Kerfwise - %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Running %1 ...</source>
        <translation>正在运行 %1 ...</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>System Error !</source>
        <translation>系统错误！</translation>
    </message>
    <message>
        <source>The plug-in %1 crashed. Its changes to the task may be incomplete.</source>
        <translation>插件 %1 崩溃。它对任务所做的修改可能不完整。</translation>
    </message>
    <message>
        <source>The plug-in %1 failed (exit status %2).</source>
        <translation>插件 %1 运行失败（退出状态 %2）。</translation>
    </message>
    <message>
        <source>Edge Bands</source>
        <translation>封边条</translation>
    </message>
    <message>
        <source>Check Layouts ...</source>
        <translation>检查排样 ...</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>最近打开的文件</translation>
    </message>
    <message>
        <source>%1  %2  (%3)</source>
        <translation>%1  %2  （%3）</translation>
    </message>
    <message>
        <source>Clear Recent Files</source>
        <translation>清除最近文件列表</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is no longer there; it has been taken off the recent files.</source>
        <translation>文件“%1”已不存在，已从最近打开的文件中移除。</translation>
    </message>
    <message>
        <source>The user manual is not installed. It is looked for as:
%1</source>
        <translation>未安装用户手册。查找位置：
%1</translation>
    </message>
    <message>
        <source>The user manual could not be opened: no program to show PDF files is set up on this system.

The manual is the file
%1
Open it with a PDF viewer.</source>
        <translation>无法打开用户手册：此系统未设置用于显示 PDF 文件的程序。

用户手册文件为
%1
请用 PDF 阅读器打开。</translation>
    </message>
    <message>
        <source>Kerfwise 2006 - cutting plans for boards - www.kerfwise.example</source>
        <translation>Kerfwise 2006 - 板材下料方案 - www.kerfwise.example</translation>
    </message>
    <message>
        <source>Export ...</source>
        <translation>导出 ...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Layout as a spreadsheet workbook (*.xlsx)</source>
        <translation>排版图，电子表格工作簿 (*.xlsx)</translation>
    </message>
    <message>
        <source>Layout as CSV (*.csv)</source>
        <translation>排版图，CSV (*.csv)</translation>
    </message>
    <message>
        <source>Report as PDF (*.pdf)</source>
        <translation>报表，PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Drawing for machines, DXF (*.dxf)</source>
        <translation>机器用图纸，DXF (*.dxf)</translation>
    </message>
    <message>
        <source>Drawing of each job, SVG (*.svg)</source>
        <translation>每个作业的图纸，SVG (*.svg)</translation>
    </message>
    <message>
        <source>Kerfwise exports to files ending in .xlsx, .csv, .pdf, .dxf or .svg; &quot;%1&quot; is none of them.</source>
        <translation>Kerfwise 可导出为扩展名为 .xlsx、.csv、.pdf、.dxf 或 .svg 的文件；“%1”不是其中之一。</translation>
    </message>
    <message>
        <source>Nothing was exported to &quot;%1&quot;:
%2</source>
        <translation>没有导出任何内容到“%1”：
%2</translation>
    </message>
</context>
<context>
    <name>vorn::TForm2</name>
    <message>
        <source>Plugins Manage</source>
        <translation>插件管理</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>插件</translation>
    </message>
    <message>
        <source>Type :</source>
        <translation>类型 :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>名称 :</translation>
    </message>
    <message>
        <source>Location :</source>
        <translation>位置 :</translation>
    </message>
    <message>
        <source>Locate...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Plugins List :</source>
        <translation>插件列表 :</translation>
    </message>
    <message>
        <source>TypeId</source>
        <translation>类型编号</translation>
    </message>
    <message>
        <source>Type Name</source>
        <translation>类型名称</translation>
    </message>
    <message>
        <source>Plugin Name</source>
        <translation>插件名称</translation>
    </message>
    <message>
        <source>Program Location</source>
        <translation>程序位置</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>All Files(*)</source>
        <translation>全部文件(*)</translation>
    </message>
</context>
<context>
    <name>vorncalc::CalcSession</name>
    <message>
        <source>%1 is %2, more than the optimiser can lay out (at most %3)</source>
        <translation>%1 为 %2，超出优化所能排样的范围（最多 %3）</translation>
    </message>
    <message>
        <source>XSize can not be infinite!</source>
        <translation>XSize can not be infinite!</translation>
    </message>
    <message>
        <source>Raw %1 %2</source>
        <translation>原材料 %1 %2</translation>
    </message>
    <message>
        <source>Part %1 %2</source>
        <translation>零件 %1 %2</translation>
    </message>
</context>
<context>
    <name>vorncalc::TCalc</name>
    <message>
        <source>%1, and %2 are free for them</source>
        <translation>%1，而可用的只有 %2</translation>
    </message>
    <message>
        <source>more than the %1 free for them</source>
        <translation>超过可用的 %1</translation>
    </message>
    <message>
        <source>range %1 on %2 part kinds needs more memory than this computer can give: its candidates would take %3; choose a smaller range</source>
        <translation>在 %2 种零件上搜索范围 %1 所需的内存超出本机可提供的量：其候选方案将占用 %3；请选择较小的范围</translation>
    </message>
</context>
<context>
    <name>vorncalc::TForm1</name>
    <message>
        <source>Job %1</source>
        <translation>作业%1</translation>
    </message>
    <message>
        <source>Rate: %1%          Searches: %2</source>
        <translation>优化率:%1%          搜索次数:%2</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Task :</source>
        <translation>任务 :</translation>
    </message>
    <message>
        <source>Job :</source>
        <translation>作业 :</translation>
    </message>
    <message>
        <source>Raw Strategy</source>
        <translation>原材料策略</translation>
    </message>
    <message>
        <source>Least Material</source>
        <translation>最省材料</translation>
    </message>
    <message>
        <source>Small Parts First</source>
        <translation>小零件优先</translation>
    </message>
    <message>
        <source>Part Strategy</source>
        <translation>零件策略</translation>
    </message>
    <message>
        <source>Tidy Blocks</source>
        <translation>尽量排列整齐</translation>
    </message>
    <message>
        <source>Offcut Strategy</source>
        <translation>余料策略</translation>
    </message>
    <message>
        <source>Offcuts at the Bottom</source>
        <translation>余料靠下方</translation>
    </message>
    <message>
        <source>Search Strategy</source>
        <translation>搜索策略</translation>
    </message>
    <message>
        <source>Range :</source>
        <translation>范围 :</translation>
    </message>
    <message>
        <source>Fast :</source>
        <translation>快速 : </translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>File name is null!</source>
        <translation>File name is null!</translation>
    </message>
    <message>
        <source>International site: %1</source>
        <translation>国际域名: %1</translation>
    </message>
    <message>
        <source>Domestic site: %1</source>
        <translation>国内域名: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1”不是有效的整数值</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>a side is zero or negative</source>
        <translation>尺寸为零或负数</translation>
    </message>
    <message>
        <source>allows neither orientation</source>
        <translation>不允许任何摆放方向</translation>
    </message>
    <message>
        <source>leaves a strip thinner than the minimum cut size on every raw in stock</source>
        <translation>在所有库存原材料上都会留下小于最小切割尺寸的窄条</translation>
    </message>
    <message>
        <source>larger than every raw in stock</source>
        <translation>比所有库存原材料都大</translation>
    </message>
    <message>
        <source>These parts fit on no raw in stock and are left out of the calculation:</source>
        <translation>下列零件无法排入任何原材料，不参与计算：</translation>
    </message>
    <message>
        <source>Part %1: %2 (%3)</source>
        <translation>零件 %1: %2 (%3)</translation>
    </message>
    <message>
        <source>The other parts are calculated as usual.</source>
        <translation>其余零件照常计算。</translation>
    </message>
    <message>
        <source>no raw of this material: %1</source>
        <translation>没有此材料的原材料: %1</translation>
    </message>
    <message>
        <source>Best layout: %1 boards, rate %2%, %3 s left</source>
        <translation>最佳排样: %1 块原材料, 利用率 %2%, 剩余 %3 秒</translation>
    </message>
    <message>
        <source>Best layout: looking for a first layout, %1 s left</source>
        <translation>最佳排样: 正在寻找第一个排样, 剩余 %1 秒</translation>
    </message>
    <message>
        <source>Best Layout :</source>
        <translation>最佳排样 : </translation>
    </message>
    <message>
        <source>Time (s) :</source>
        <translation>时间(秒) :</translation>
    </message>
    <message>
        <source>Finish Now</source>
        <translation>立即完成</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time limit</source>
        <translation>“%1”不是有效的时间限制</translation>
    </message>
    <message>
        <source>%1: saw kerf is 0%2; parts are laid out without a saw cut between them</source>
        <translation>%1：锯缝为 0%2；零件之间不留锯缝排样</translation>
    </message>
    <message>
        <source>Give %1 to %2 seconds (7 days).</source>
        <translation>请输入 %1 到 %2 秒（7 天）。</translation>
    </message>
    <message>
        <source>The search range is too wide for the free memory; nothing was written.</source>
        <translation>搜索范围过大，可用内存不足；未写入任何内容。</translation>
    </message>
    <message>
        <source>no board in stock</source>
        <translation>库存中没有板材</translation>
    </message>
    <message>
        <source>larger than every board of its material (%1)</source>
        <translation>比同材质的所有板材都大（%1）</translation>
    </message>
    <message>
        <source>Best layout: %1 boards (fewest possible %2), rate %3%, %4 s left</source>
        <translation>最佳排样: %1 块原材料 (最少可能 %2 块), 利用率 %3%, 剩余 %4 秒</translation>
    </message>
    <message>
        <source>Remnants</source>
        <translation>余料</translation>
    </message>
    <message>
        <source>%1 remnants used, %2 boards saved</source>
        <translation>已使用 %1 块余料，节省 %2 张板材</translation>
    </message>
</context>
<context>
    <name>vornedit::ColSettings</name>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Spec</source>
        <translation>规格</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>X-Size</source>
        <translation>X 尺寸</translation>
    </message>
    <message>
        <source>Y-Size</source>
        <translation>Y 尺寸</translation>
    </message>
    <message>
        <source>Z-Size</source>
        <translation>Z 尺寸</translation>
    </message>
    <message>
        <source>Stock Number</source>
        <translation>库存数量</translation>
    </message>
    <message>
        <source>Left Number</source>
        <translation>剩余数量</translation>
    </message>
    <message>
        <source>Used Number</source>
        <translation>已用数量</translation>
    </message>
    <message>
        <source>Cut Width</source>
        <translation>锯缝宽度</translation>
    </message>
    <message>
        <source>Cut Length</source>
        <translation>锯切长度</translation>
    </message>
    <message>
        <source>Min Cut Size</source>
        <translation>最小切割尺寸</translation>
    </message>
    <message>
        <source>Use First</source>
        <translation>优先使用</translation>
    </message>
    <message>
        <source>Trim Left</source>
        <translation>左修边</translation>
    </message>
    <message>
        <source>Trim Right</source>
        <translation>右修边</translation>
    </message>
    <message>
        <source>Trim Top</source>
        <translation>上修边</translation>
    </message>
    <message>
        <source>Trim Bottom</source>
        <translation>下修边</translation>
    </message>
    <message>
        <source>DirXY</source>
        <translation>方向 XY</translation>
    </message>
    <message>
        <source>DirYX</source>
        <translation>方向 YX</translation>
    </message>
    <message>
        <source>DirXZ</source>
        <translation>方向 XZ</translation>
    </message>
    <message>
        <source>DirZX</source>
        <translation>方向 ZX</translation>
    </message>
    <message>
        <source>DirYZ</source>
        <translation>方向 YZ</translation>
    </message>
    <message>
        <source>DirZY</source>
        <translation>方向 ZY</translation>
    </message>
    <message>
        <source>DirID</source>
        <translation>方向编号</translation>
    </message>
    <message>
        <source>Plan Number</source>
        <translation>计划数量</translation>
    </message>
    <message>
        <source>Band Top</source>
        <translation>上封边</translation>
    </message>
    <message>
        <source>Band Bottom</source>
        <translation>下封边</translation>
    </message>
    <message>
        <source>Band Left</source>
        <translation>左封边</translation>
    </message>
    <message>
        <source>Band Right</source>
        <translation>右封边</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>价格</translation>
    </message>
</context>
<context>
    <name>vornedit::GridCells</name>
    <message>
        <source>Line</source>
        <translation>线材</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>板材</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>块材</translation>
    </message>
</context>
<context>
    <name>vornedit::StatusTexts</name>
    <message>
        <source>Task Rate:%1</source>
        <translation>任务利用率:%1</translation>
    </message>
    <message>
        <source>Raw Size(%1)%2:%3x%4x%5</source>
        <translation>原材料尺寸(%1)%2:%3x%4x%5</translation>
    </message>
    <message>
        <source>Repeat:%1</source>
        <translation>重复次数:%1</translation>
    </message>
    <message>
        <source>Job Rate:%1</source>
        <translation>作业利用率:%1</translation>
    </message>
</context>
<context>
    <name>vornedit::TBandsForm</name>
    <message>
        <source>Edge Bands</source>
        <translation>封边条</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>厚度</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Extra Length</source>
        <translation>加长量</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Sizes are finished sizes</source>
        <translation>尺寸为成品尺寸</translation>
    </message>
    <message>
        <source>The parts&apos; sizes include their edge bands: each part is cut smaller by the thickness of the bands on its edges.</source>
        <translation>零件尺寸包含封边条：每个零件按其各边封边条的厚度减小下料尺寸。</translation>
    </message>
    <message>
        <source>Band %1</source>
        <translation>封边条 %1</translation>
    </message>
    <message>
        <source>A length must not be negative.</source>
        <translation>长度不能为负数。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Price per Metre</source>
        <translation>每米价格</translation>
    </message>
    <message>
        <source>A price must not be negative.</source>
        <translation>价格不能为负数。</translation>
    </message>
</context>
<context>
    <name>vornedit::TForm1</name>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Default Material Type</source>
        <translation>默认材料类型</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>线材</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>板材</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>块材</translation>
    </message>
    <message>
        <source>Cut Parameters</source>
        <translation>锯切参数</translation>
    </message>
    <message>
        <source>Cut Width :</source>
        <translation>锯缝宽度 :</translation>
    </message>
    <message>
        <source>Cut Length :</source>
        <translation>锯切长度 :</translation>
    </message>
    <message>
        <source>Min Cut Size :</source>
        <translation>最小切割尺寸 :</translation>
    </message>
    <message>
        <source>Length Unit :</source>
        <translation>长度单位 :</translation>
    </message>
    <message>
        <source>Area Unit :</source>
        <translation>面积单位 :</translation>
    </message>
    <message>
        <source>Dec :</source>
        <translation>小数位 :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cut Width</source>
        <translation>锯缝宽度</translation>
    </message>
    <message>
        <source>Cut Length</source>
        <translation>锯切长度</translation>
    </message>
    <message>
        <source>Min Cut Size</source>
        <translation>最小切割尺寸</translation>
    </message>
    <message>
        <source>Length Unit</source>
        <translation>长度单位</translation>
    </message>
    <message>
        <source>Area Unit</source>
        <translation>面积单位</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Length &amp;&amp; Area Units</source>
        <translation>长度和面积单位</translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>小数</translation>
    </message>
    <message>
        <source>Inches to 1/%1</source>
        <translation>英寸，精确到 1/%1</translation>
    </message>
    <message>
        <source>Feet and inches</source>
        <translation>英尺和英寸</translation>
    </message>
    <message>
        <source>Lengths :</source>
        <translation>长度 :</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>费用</translation>
    </message>
    <message>
        <source>Price per Metre of Cut :</source>
        <translation>每米锯切价格 :</translation>
    </message>
    <message>
        <source>Currency :</source>
        <translation>货币 :</translation>
    </message>
    <message>
        <source>Price per Metre of Cut</source>
        <translation>每米锯切价格</translation>
    </message>
    <message>
        <source>a price must not be negative.</source>
        <translation>价格不能为负数。</translation>
    </message>
</context>
<context>
    <name>vornedit::TForm2</name>
    <message>
        <source>Total Raw Area = %1 %2</source>
        <translation>原材料总面积 = %1 %2</translation>
    </message>
    <message>
        <source>Total Raw Number = %1</source>
        <translation>原材料总数 = %1</translation>
    </message>
    <message>
        <source>Total Part Area = %1 %2</source>
        <translation>零件总面积 = %1 %2</translation>
    </message>
    <message>
        <source>Total Part Number = %1</source>
        <translation>零件总数 = %1</translation>
    </message>
    <message>
        <source>Total Rate = %1</source>
        <translation>总利用率 = %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>汇总</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Raw No.</source>
        <translation>原材料编号</translation>
    </message>
    <message>
        <source>Raw Type</source>
        <translation>原材料类型</translation>
    </message>
    <message>
        <source>Raw Spec</source>
        <translation>原材料规格</translation>
    </message>
    <message>
        <source>Raw Name</source>
        <translation>原材料名称</translation>
    </message>
    <message>
        <source>XSize</source>
        <translation>X 尺寸</translation>
    </message>
    <message>
        <source>YSize</source>
        <translation>Y 尺寸</translation>
    </message>
    <message>
        <source>ZSize</source>
        <translation>Z 尺寸</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Raws Used List :</source>
        <translation>已用原材料清单 :</translation>
    </message>
    <message>
        <source>Saw Cuts = %1</source>
        <translation>锯切次数 = %1</translation>
    </message>
    <message>
        <source>Saw Cuts = %1 (a layout is not cut through straight)</source>
        <translation>锯切次数 = %1（有排样无法一刀锯通）</translation>
    </message>
    <message>
        <source>Total Cut Length = %1 %2</source>
        <translation>锯切总长 = %1 %2</translation>
    </message>
    <message>
        <source>Offcuts of at least %1 × %2: %3</source>
        <translation>不小于 %1 × %2 的余料：%3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Edge Bands Used :</source>
        <translation>已用封边条 :</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>封边条</translation>
    </message>
    <message>
        <source>Edges</source>
        <translation>边数</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>件数</translation>
    </message>
    <message>
        <source>Metres</source>
        <translation>米数</translation>
    </message>
    <message>
        <source>Boards Used = %1, Fewest Possible = %2</source>
        <translation>已用板材 = %1，最少可能 = %2</translation>
    </message>
    <message>
        <source>%1: %2 used, fewest possible %3</source>
        <translation>%1：已用 %2，最少可能 %3</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>材料</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>板材</translation>
    </message>
    <message>
        <source>Remnants</source>
        <translation>余料</translation>
    </message>
    <message>
        <source>Boards cost</source>
        <translation>板材费用</translation>
    </message>
    <message>
        <source>Band cost</source>
        <translation>封边费用</translation>
    </message>
    <message>
        <source>Cut cost</source>
        <translation>锯切费用</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合计</translation>
    </message>
    <message>
        <source>Costs :</source>
        <translation>费用 :</translation>
    </message>
    <message>
        <source>Costs (%1) :</source>
        <translation>费用 (%1) :</translation>
    </message>
</context>
<context>
    <name>vornedit::TForm3</name>
    <message>
        <source>Raws Editor</source>
        <translation>原材料编辑器</translation>
    </message>
</context>
<context>
    <name>vornedit::TForm5</name>
    <message>
        <source>Parts Editor</source>
        <translation>零件编辑器</translation>
    </message>
</context>
<context>
    <name>vornedit::TForm7</name>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>规格</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>XSize</source>
        <translation>X 尺寸</translation>
    </message>
    <message>
        <source>YSize</source>
        <translation>Y 尺寸</translation>
    </message>
    <message>
        <source>ZSize</source>
        <translation>Z 尺寸</translation>
    </message>
    <message>
        <source>Stock Number</source>
        <translation>库存数量</translation>
    </message>
    <message>
        <source>Remain Number</source>
        <translation>剩余数量</translation>
    </message>
    <message>
        <source>Used Number</source>
        <translation>已用数量</translation>
    </message>
    <message>
        <source>Cut Width</source>
        <translation>锯缝宽度</translation>
    </message>
    <message>
        <source>Cut Length</source>
        <translation>锯切长度</translation>
    </message>
    <message>
        <source>Min Cut Size</source>
        <translation>最小切割尺寸</translation>
    </message>
    <message>
        <source>Use First</source>
        <translation>优先使用</translation>
    </message>
    <message>
        <source>DirXY</source>
        <translation>方向 XY</translation>
    </message>
    <message>
        <source>DirYX</source>
        <translation>方向 YX</translation>
    </message>
    <message>
        <source>DirXZ</source>
        <translation>方向 XZ</translation>
    </message>
    <message>
        <source>DirZX</source>
        <translation>方向 ZX</translation>
    </message>
    <message>
        <source>DirYZ</source>
        <translation>方向 YZ</translation>
    </message>
    <message>
        <source>DirZY</source>
        <translation>方向 ZY</translation>
    </message>
    <message>
        <source>DirID</source>
        <translation>方向编号</translation>
    </message>
    <message>
        <source>Plan Number</source>
        <translation>计划数量</translation>
    </message>
    <message>
        <source>Editor Options</source>
        <translation>编辑器选项</translation>
    </message>
    <message>
        <source>Raw Editor</source>
        <translation>原材料编辑器</translation>
    </message>
    <message>
        <source>Part Editor</source>
        <translation>零件编辑器</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Can Edit</source>
        <translation>可编辑</translation>
    </message>
    <message>
        <source>Tab Stop</source>
        <translation>Tab 停留</translation>
    </message>
    <message>
        <source>Left Align</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>Center Align</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Right Align</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>No column is chosen for the raws grid: it keeps its columns.</source>
        <translation>原材料表格未选择任何列：保留其原有列。</translation>
    </message>
    <message>
        <source>No column is chosen for the parts grid: it keeps its columns.</source>
        <translation>零件表格未选择任何列：保留其原有列。</translation>
    </message>
    <message>
        <source>Trim Left</source>
        <translation>左修边</translation>
    </message>
    <message>
        <source>Trim Right</source>
        <translation>右修边</translation>
    </message>
    <message>
        <source>Trim Top</source>
        <translation>上修边</translation>
    </message>
    <message>
        <source>Trim Bottom</source>
        <translation>下修边</translation>
    </message>
    <message>
        <source>Band Top</source>
        <translation>上封边</translation>
    </message>
    <message>
        <source>Band Bottom</source>
        <translation>下封边</translation>
    </message>
    <message>
        <source>Band Left</source>
        <translation>左封边</translation>
    </message>
    <message>
        <source>Band Right</source>
        <translation>右封边</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>价格</translation>
    </message>
</context>
<context>
    <name>vornedit::TTaskEdit</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Value can not be modified when used number is not zero!</source>
        <translation>已用数量不为零时不能修改该值！</translation>
    </message>
    <message>
        <source>Operation is not allowed!</source>
        <translation>不允许此操作！</translation>
    </message>
    <message>
        <source>Edit/Print Mode Switch</source>
        <translation>编辑/打印模式切换</translation>
    </message>
    <message>
        <source>Raws</source>
        <translation>原材料</translation>
    </message>
    <message>
        <source>Parts</source>
        <translation>零件</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Dir XY</source>
        <translation>方向 XY</translation>
    </message>
    <message>
        <source>Dir YX</source>
        <translation>方向 YX</translation>
    </message>
    <message>
        <source>Dir XZ</source>
        <translation>方向 XZ</translation>
    </message>
    <message>
        <source>Dir ZX</source>
        <translation>方向 ZX</translation>
    </message>
    <message>
        <source>Dir YZ</source>
        <translation>方向 YZ</translation>
    </message>
    <message>
        <source>Dir ZY</source>
        <translation>方向 ZY</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>全部复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Grids Options</source>
        <translation>表格选项</translation>
    </message>
    <message>
        <source>Add Job</source>
        <translation>添加作业</translation>
    </message>
    <message>
        <source>Delete Job</source>
        <translation>删除作业</translation>
    </message>
    <message>
        <source>Clear All Jobs</source>
        <translation>清除所有作业</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>左移</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>右移</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组合</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>取消组合</translation>
    </message>
    <message>
        <source>The task has no edge band named &quot;%1&quot;.</source>
        <translation>任务中没有名为“%1”的封边条。</translation>
    </message>
    <message>
        <source>A trim must not be negative, and the two trims across the board must leave some of it.</source>
        <translation>修边不能为负数，且板材两侧相对的修边之和必须小于板材尺寸。</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（无）</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... 另有 %1 项</translation>
    </message>
    <message>
        <source>Edge Bands...</source>
        <translation>封边条...</translation>
    </message>
    <message>
        <source>The board must be larger than the two trims across it together.</source>
        <translation>板材必须大于其两侧相对修边之和。</translation>
    </message>
</context>
<context>
    <name>vornprint</name>
    <message>
        <source>offcut %1 × %2</source>
        <translation>余料 %1 × %2</translation>
    </message>
    <message>
        <source>%1, board %2 of %3</source>
        <translation>%1，第 %2 块，共 %3 块</translation>
    </message>
    <message>
        <source>Board %1 × %2 × %3%4, × %5 boards</source>
        <translation>板材 %1 × %2 × %3%4，× %5 块</translation>
    </message>
    <message>
        <source>Cutting plan</source>
        <translation>下料方案</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>无法写入“%1”：%2</translation>
    </message>
</context>
<context>
    <name>vornprint::TForm1</name>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>打印...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>另存为 PDF...</translation>
    </message>
    <message>
        <source>Fit Page</source>
        <translation>适合页面</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>另存为 PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Part labels, one per piece, on sheets of 3 × 8, instead of the report</source>
        <translation>零件标签（每件一张，3 × 8 标签纸），代替报表</translation>
    </message>
    <message>
        <source>This task is not a cutting plan: its layouts fail the check, so nothing is printed. Printed anyway, each page of a faulty job is marked &quot;NOT A CUTTING PLAN&quot;; the labels of faulty jobs are left out.</source>
        <translation>此任务不是下料方案：其排样未通过检查，因此不打印任何内容。若仍然打印，有错误的作业每页都标有“不是下料方案”；有错误的作业不打印标签。</translation>
    </message>
    <message>
        <source>Print Anyway</source>
        <translation>仍然打印</translation>
    </message>
    <message>
        <source>Faults</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>vornprint::TReport</name>
    <message>
        <source>Numbers in the drawing: </source>
        <translation>图中编号：</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>零件</translation>
    </message>
    <message>
        <source>X size</source>
        <translation>X 尺寸</translation>
    </message>
    <message>
        <source>Y size</source>
        <translation>Y 尺寸</translation>
    </message>
    <message>
        <source>Per board</source>
        <translation>每块</translation>
    </message>
    <message>
        <source>In all</source>
        <translation>合计</translation>
    </message>
    <message>
        <source>Raw No.</source>
        <translation>原材料编号</translation>
    </message>
    <message>
        <source>Raw Type</source>
        <translation>原材料类型</translation>
    </message>
    <message>
        <source>Raw Spec</source>
        <translation>原材料规格</translation>
    </message>
    <message>
        <source>Raw Name</source>
        <translation>原材料名称</translation>
    </message>
    <message>
        <source>XSize</source>
        <translation>X 尺寸</translation>
    </message>
    <message>
        <source>YSize</source>
        <translation>Y 尺寸</translation>
    </message>
    <message>
        <source>ZSize</source>
        <translation>Z 尺寸</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>作业</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>原材料</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>板材尺寸</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>块数</translation>
    </message>
    <message>
        <source>Job rate</source>
        <translation>作业利用率</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source> (continued)</source>
        <translation>（续）</translation>
    </message>
    <message>
        <source>Raw %1: %2, %3 × %4 × %5%6</source>
        <translation>原材料 %1：%2，%3 × %4 × %5%6</translation>
    </message>
    <message>
        <source>No raw</source>
        <translation>无原材料</translation>
    </message>
    <message>
        <source>, × %1 boards</source>
        <translation>，× %1 块</translation>
    </message>
    <message>
        <source>Cutting report</source>
        <translation>下料报表</translation>
    </message>
    <message>
        <source>Task: </source>
        <translation>任务：</translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>日期：</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>汇总</translation>
    </message>
    <message>
        <source>Raws Used List :</source>
        <translation>已用原材料清单 :</translation>
    </message>
    <message>
        <source>Jobs</source>
        <translation>作业</translation>
    </message>
    <message>
        <source>No board is laid out in this job.</source>
        <translation>此作业中没有排样的板材。</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>材料</translation>
    </message>
    <message>
        <source>%1: %2, cut length %3%4%5</source>
        <translation>%1：%2，锯切长度 %3%4%5</translation>
    </message>
    <message>
        <source> (a layout is not cut through straight)</source>
        <translation>（有排样无法一刀锯通）</translation>
    </message>
    <message>
        <source>Offcuts of at least %1 × %2: %3</source>
        <translation>不小于 %1 × %2 的余料：%3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source> thick</source>
        <translation> 厚</translation>
    </message>
    <message>
        <source>Saw cuts per board</source>
        <translation>每块锯切次数</translation>
    </message>
    <message>
        <source>in all</source>
        <translation>合计</translation>
    </message>
    <message>
        <source> per board</source>
        <translation>（每块）</translation>
    </message>
    <message>
        <source>Saw cuts</source>
        <translation>锯切次数</translation>
    </message>
    <message>
        <source>Edge bands, a thick line inside the banded edge: </source>
        <translation>封边条（封边一侧内侧的粗线）：</translation>
    </message>
    <message>
        <source>top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>all</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Cut size</source>
        <translation>下料尺寸</translation>
    </message>
    <message>
        <source>Edge bands</source>
        <translation>封边条</translation>
    </message>
    <message>
        <source>Grain</source>
        <translation>纹理</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>saw cut 1, 2, … in the order they are made, marked near where the saw enters</source>
        <translation>锯切 1、2、… 按锯切顺序编号，标在锯片切入处附近</translation>
    </message>
    <message>
        <source>grain: the part may not turn</source>
        <translation>纹理：零件不可旋转</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>缺少</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>原因</translation>
    </message>
    <message>
        <source>a side is zero or negative</source>
        <translation>尺寸为零或负数</translation>
    </message>
    <message>
        <source>larger than every board</source>
        <translation>比所有板材都大</translation>
    </message>
    <message>
        <source>allows neither orientation</source>
        <translation>不允许任何摆放方向</translation>
    </message>
    <message>
        <source>leaves a strip under the minimum cut</source>
        <translation>会留下小于最小切割尺寸的窄条</translation>
    </message>
    <message>
        <source>no board of this material</source>
        <translation>没有此材料的板材</translation>
    </message>
    <message>
        <source>no board in stock</source>
        <translation>库存中没有板材</translation>
    </message>
    <message>
        <source>every board in stock is used</source>
        <translation>库存板材已全部用完</translation>
    </message>
    <message>
        <source>planned more than placed</source>
        <translation>计划数量多于已排数量</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>图例</translation>
    </message>
    <message>
        <source>Edge band</source>
        <translation>封边条</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>厚度</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Extra length</source>
        <translation>加长量</translation>
    </message>
    <message>
        <source>Edges</source>
        <translation>边数</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>件数</translation>
    </message>
    <message>
        <source>Metres</source>
        <translation>米数</translation>
    </message>
    <message>
        <source>; trims: %1%2</source>
        <translation>；修边：%1%2</translation>
    </message>
    <message>
        <source>Saw: kerf %1%3, minimum cut %2%3</source>
        <translation>锯：锯缝 %1%3，最小切割尺寸 %2%3</translation>
    </message>
    <message>
        <source>NOT A CUTTING PLAN: %1</source>
        <translation>不是下料方案：%1</translation>
    </message>
    <message numerus="yes">
        <source>and %n more fault(s)</source>
        <translation>
            <numerusform>另有 %n 处错误</numerusform>
        </translation>
    </message>
    <message>
        <source>Parts left out</source>
        <translation>未排入的零件</translation>
    </message>
    <message>
        <source>Jobs: %1</source>
        <translation>作业：%1</translation>
    </message>
    <message>
        <source>Total %1: %2 boards, board area %3, part area %4, rate %5</source>
        <translation>合计 %1：%2 块板材，板材面积 %3，零件面积 %4，利用率 %5</translation>
    </message>
    <message>
        <source>larger than every board of its material</source>
        <translation>比同材料的所有板材都大</translation>
    </message>
    <message>
        <source>Fewest boards possible for %1: %2</source>
        <translation>%1 最少需要的板材：%2</translation>
    </message>
    <message>
        <source>Remnants</source>
        <translation>余料</translation>
    </message>
    <message>
        <source>Boards cost</source>
        <translation>板材费用</translation>
    </message>
    <message>
        <source>Band metres</source>
        <translation>封边米数</translation>
    </message>
    <message>
        <source>Band cost</source>
        <translation>封边费用</translation>
    </message>
    <message>
        <source>Cut metres</source>
        <translation>锯切米数</translation>
    </message>
    <message>
        <source>Cut cost</source>
        <translation>锯切费用</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合计</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>费用</translation>
    </message>
    <message>
        <source>Costs (%1)</source>
        <translation>费用（%1）</translation>
    </message>
</context>
<context>
    <name>vornstock::StockText</name>
    <message>
        <source>%1  %2  %3</source>
        <translation>%1  %2  %3</translation>
    </message>
    <message>
        <source>%1  from %2</source>
        <translation>%1  来自 %2</translation>
    </message>
    <message>
        <source>Boards:</source>
        <translation>板材：</translation>
    </message>
    <message>
        <source>  trims %1/%2/%3/%4</source>
        <translation>  修边 %1/%2/%3/%4</translation>
    </message>
    <message>
        <source>  %1  %2  %3%4  kerf %5%6  price %7  on hand %8</source>
        <translation>  %1  %2  %3%4  锯缝 %5%6  价格 %7  库存 %8</translation>
    </message>
    <message>
        <source>Remnants:</source>
        <translation>余料：</translation>
    </message>
    <message>
        <source>  %1</source>
        <translation>  %1</translation>
    </message>
    <message>
        <source>Bands:</source>
        <translation>封边：</translation>
    </message>
    <message>
        <source>  %1  %2  price %3 per metre</source>
        <translation>  %1  %2  每米价格 %3</translation>
    </message>
    <message>
        <source>Added %1 and %2 of the library as raws; %3 priced</source>
        <translation>已将库存中的 %1和 %2添加为原材料；已为 %3定价</translation>
    </message>
    <message>
        <source>%1 board</source>
        <translation>%1 张板材</translation>
    </message>
    <message>
        <source>%1 boards</source>
        <translation>%1 张板材</translation>
    </message>
    <message>
        <source>%1 remnant</source>
        <translation>%1 块余料</translation>
    </message>
    <message>
        <source>%1 remnants</source>
        <translation>%1 块余料</translation>
    </message>
    <message>
        <source>%1 band</source>
        <translation>%1 种封边</translation>
    </message>
    <message>
        <source>%1 bands</source>
        <translation>%1 种封边</translation>
    </message>
    <message>
        <source>%1 new remnant</source>
        <translation>%1 块新余料</translation>
    </message>
    <message>
        <source>%1 new remnants</source>
        <translation>%1 块新余料</translation>
    </message>
    <message>
        <source>Took %1 and %2 off the library; %3</source>
        <translation>已从库存扣除 %1和 %2；%3</translation>
    </message>
    <message>
        <source>Took %1 and %2 off the library; %3:</source>
        <translation>已从库存扣除 %1和 %2；%3：</translation>
    </message>
</context>
<context>
    <name>vornstock::TForm1</name>
    <message>
        <source>Stock Library</source>
        <translation>库存</translation>
    </message>
    <message>
        <source>Fill Raws from Library</source>
        <translation>从库存填入原材料</translation>
    </message>
    <message>
        <source>Take Cut Boards off Library</source>
        <translation>从库存扣除已开料的板材</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
</TS>

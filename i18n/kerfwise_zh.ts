<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>FileQuestions</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed on disk since this window opened or saved it, perhaps in another Kerfwise window.

Reload it and drop the changes made here, overwrite it with this window&apos;s task, or cancel?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload &quot;%1&quot; and drop the changes made in this window since it was saved? Undo brings them back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already open in another Kerfwise window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already open in another Kerfwise window. Saving here replaces the task that window has open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save anyway</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Cannot read &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>csvin::TForm1</name>
    <message>
        <source>(ignore)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length (X size)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width (Y size)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness (Z size)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grain (yes: do not turn)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate (no: do not turn)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv *.tsv *.txt)|*.csv;*.tsv;*.txt|All files (*)|*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parts list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raws list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append as:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose what each column holds; sizes are in the task&apos;s display unit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problems (nothing is imported while there is one):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Import %n row(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Kerf (raws)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum cut (raws)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use first (raws)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band on the top edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band on the bottom edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band on the left edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band on the right edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim, left edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim, right edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim, top edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim, bottom edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra length (band)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import parts, raws or edge bands from a CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Western European (Windows-1252)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese (GBK)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edge bands list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code page:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>csvout::TForm1</name>
    <message>
        <source>Export to a CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)|*.csv|All files (*)|*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the parts list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the raws list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the cut list with saw cuts and offcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the edge bands with pieces and metres</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kw::Numbers</name>
    <message>
        <source>&apos;%1&apos; is ambiguous: write the decimal point as &apos;%2&apos; and no group separator (&apos;%3&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 faults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 jobs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A plan printed now would not be right at the saw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose one to see it in the layout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every job passes the layout check.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::TForm1</name>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imports ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exports ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugins Manage ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorn Task Files(*.vnt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files(*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KerfWise 2006 &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kerfwise - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running %1 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Error !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plug-in %1 crashed. Its changes to the task may be incomplete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plug-in %1 failed (exit status %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edge Bands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Layouts ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::TForm2</name>
    <message>
        <source>Plugins Manage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locate...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugins List :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TypeId</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugin Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files(*)</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
</context>
<context>
    <name>vornedit::TBandsForm</name>
    <message>
        <source>Edge Bands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sizes are finished sizes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parts&apos; sizes include their edge bands: each part is cut smaller by the thickness of the bands on its edges.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A length must not be negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vornedit::TForm1</name>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Material Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut Width :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut Length :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Cut Size :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length Unit :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area Unit :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dec :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Cut Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length &amp;&amp; Area Units</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vornedit::TForm2</name>
    <message>
        <source>Total Raw Area = %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Raw Number = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Part Area = %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Part Number = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Rate = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw Spec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XSize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YSize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZSize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raws Used List :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saw Cuts = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saw Cuts = %1 (a layout is not cut through straight)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Cut Length = %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offcuts of at least %1 × %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edge Bands Used :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metres</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vornedit::TForm3</name>
    <message>
        <source>Raws Editor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vornedit::TForm5</name>
    <message>
        <source>Parts Editor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vornedit::TForm7</name>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XSize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YSize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZSize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stock Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remain Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Cut Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DirXY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DirYX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DirXZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DirZX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DirYZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DirZY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DirID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editor Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center Align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No column is chosen for the raws grid: it keeps its columns.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No column is chosen for the parts grid: it keeps its columns.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band Right</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vornedit::TTaskEdit</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value can not be modified when used number is not zero!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation is not allowed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit/Print Mode Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raws</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dir XY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dir YX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dir XZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dir ZX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dir YZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dir ZY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grids Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All Jobs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The task has no edge band named &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A trim must not be negative, and the two trims across the board must leave some of it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edge Bands...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The board must be larger than the two trims across it together.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vornprint</name>
    <message>
        <source>offcut %1 × %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, board %2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vornprint::TForm1</name>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part labels, one per piece, on sheets of 3 × 8, instead of the report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This task is not a cutting plan: its layouts fail the check, so nothing is printed. Printed anyway, each page of a faulty job is marked &quot;NOT A CUTTING PLAN&quot;; the labels of faulty jobs are left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faults</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vornprint::TReport</name>
    <message>
        <source>Numbers in the drawing: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw Spec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XSize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YSize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZSize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (continued)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw %1: %2, %3 × %4 × %5%6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No raw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, × %1 boards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cutting report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raws Used List :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jobs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No board is laid out in this job.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, cut length %3%4%5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (a layout is not cut through straight)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offcuts of at least %1 × %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> thick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saw cuts per board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> per board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saw cuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edge bands, a thick line inside the banded edge: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edge bands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>saw cut 1, 2, … in the order they are made, marked near where the saw enters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grain: the part may not turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a side is zero or negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>larger than every board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>allows neither orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leaves a strip under the minimum cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no board of this material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no board in stock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every board in stock is used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>planned more than placed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edge band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; trims: %1%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saw: kerf %1%3, minimum cut %2%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT A CUTTING PLAN: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>and %n more fault(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Parts left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jobs: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total %1: %2 boards, board area %3, part area %4, rate %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>larger than every board of its material</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>FileQuestions</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed on disk since this window opened or saved it, perhaps in another Kerfwise window.

Reload it and drop the changes made here, overwrite it with this window&apos;s task, or cancel?</source>
        <translation>&quot;%1&quot; has changed on disk since this window opened or saved it, perhaps in another Kerfwise window.

Reload it and drop the changes made here, overwrite it with this window&apos;s task, or cancel?</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Reload &quot;%1&quot; and drop the changes made in this window since it was saved? Undo brings them back.</source>
        <translation>Reload &quot;%1&quot; and drop the changes made in this window since it was saved? Undo brings them back.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already open in another Kerfwise window.</source>
        <translation>&quot;%1&quot; is already open in another Kerfwise window.</translation>
    </message>
    <message>
        <source>Open anyway</source>
        <translation>Open anyway</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already open in another Kerfwise window. Saving here replaces the task that window has open.</source>
        <translation>&quot;%1&quot; is already open in another Kerfwise window. Saving here replaces the task that window has open.</translation>
    </message>
    <message>
        <source>Save anyway</source>
        <translation>Save anyway</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and the drawings numbered after it already exist. Replace them?</source>
        <translation>&quot;%1&quot; and the drawings numbered after it already exist. Replace them?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Cannot read &apos;%1&apos;: %2</source>
        <translation>Cannot read &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>csv::Import</name>
    <message>
        <source>the text is not UTF-8; save the file as UTF-8 text, or choose the code page it is in (Windows-1252, GBK)</source>
        <translation>the text is not UTF-8; save the file as UTF-8 text, or choose the code page it is in (Windows-1252, GBK)</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>line %1, column %2: %3</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>a quoted field is never closed</source>
        <translation>a quoted field is never closed</translation>
    </message>
    <message>
        <source>text after the closing quote of a field</source>
        <translation>text after the closing quote of a field</translation>
    </message>
    <message>
        <source>the text is not %1; choose the code page the file is in</source>
        <translation>the text is not %1; choose the code page the file is in</translation>
    </message>
    <message>
        <source>name</source>
        <translation>name</translation>
    </message>
    <message>
        <source>length</source>
        <translation>length</translation>
    </message>
    <message>
        <source>width</source>
        <translation>width</translation>
    </message>
    <message>
        <source>thickness</source>
        <translation>thickness</translation>
    </message>
    <message>
        <source>quantity</source>
        <translation>quantity</translation>
    </message>
    <message>
        <source>material</source>
        <translation>material</translation>
    </message>
    <message>
        <source>grain</source>
        <translation>grain</translation>
    </message>
    <message>
        <source>rotate</source>
        <translation>rotate</translation>
    </message>
    <message>
        <source>kerf</source>
        <translation>kerf</translation>
    </message>
    <message>
        <source>min cut</source>
        <translation>min cut</translation>
    </message>
    <message>
        <source>use first</source>
        <translation>use first</translation>
    </message>
    <message>
        <source>band top</source>
        <translation>band top</translation>
    </message>
    <message>
        <source>band bottom</source>
        <translation>band bottom</translation>
    </message>
    <message>
        <source>band left</source>
        <translation>band left</translation>
    </message>
    <message>
        <source>band right</source>
        <translation>band right</translation>
    </message>
    <message>
        <source>trim left</source>
        <translation>trim left</translation>
    </message>
    <message>
        <source>trim right</source>
        <translation>trim right</translation>
    </message>
    <message>
        <source>trim top</source>
        <translation>trim top</translation>
    </message>
    <message>
        <source>trim bottom</source>
        <translation>trim bottom</translation>
    </message>
    <message>
        <source>extra length</source>
        <translation>extra length</translation>
    </message>
    <message>
        <source>ignored</source>
        <translation>ignored</translation>
    </message>
    <message>
        <source>(column %1)</source>
        <translation>(column %1)</translation>
    </message>
    <message>
        <source>%1 (column %2)</source>
        <translation>%1 (column %2)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>columns not imported: %1</source>
        <translation>columns not imported: %1</translation>
    </message>
    <message>
        <source>no material</source>
        <translation>no material</translation>
    </message>
    <message>
        <source>no raw in the task is of %1, %2 thick: 1 part kind (the first on line %3) cannot be cut until one is added</source>
        <translation>no raw in the task is of %1, %2 thick: 1 part kind (the first on line %3) cannot be cut until one is added</translation>
    </message>
    <message>
        <source>no raw in the task is of %1, %2 thick: %4 part kinds (the first on line %3) cannot be cut until one is added</source>
        <translation>no raw in the task is of %1, %2 thick: %4 part kinds (the first on line %3) cannot be cut until one is added</translation>
    </message>
    <message>
        <source>the band&apos;s name is missing</source>
        <translation>the band&apos;s name is missing</translation>
    </message>
    <message>
        <source>the left and right trims leave nothing of the length</source>
        <translation>the left and right trims leave nothing of the length</translation>
    </message>
    <message>
        <source>the top and bottom trims leave nothing of the width</source>
        <translation>the top and bottom trims leave nothing of the width</translation>
    </message>
    <message>
        <source>(%1) %2</source>
        <translation>(%1) %2</translation>
    </message>
    <message>
        <source>a part&apos;s size cannot be unlimited</source>
        <translation>a part&apos;s size cannot be unlimited</translation>
    </message>
    <message>
        <source>a band&apos;s width cannot be unlimited</source>
        <translation>a band&apos;s width cannot be unlimited</translation>
    </message>
    <message>
        <source>the size is missing</source>
        <translation>the size is missing</translation>
    </message>
    <message>
        <source>the size must be above 0</source>
        <translation>the size must be above 0</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is negative</source>
        <translation>&apos;%1&apos; is negative</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a length</source>
        <translation>&apos;%1&apos; is not a length</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no whole number of 1/%2 inch: write %3 or %4</source>
        <translation>&apos;%1&apos; is no whole number of 1/%2 inch: write %3 or %4</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large</source>
        <translation>&apos;%1&apos; is too large</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is 0 in the task&apos;s units; the smallest length it holds is %2</source>
        <translation>&apos;%1&apos; is 0 in the task&apos;s units; the smallest length it holds is %2</translation>
    </message>
    <message>
        <source>the quantity must be at least 1</source>
        <translation>the quantity must be at least 1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither yes nor no</source>
        <translation>&apos;%1&apos; is neither yes nor no</translation>
    </message>
    <message>
        <source>line %1 above the header is not imported</source>
        <translation>line %1 above the header is not imported</translation>
    </message>
    <message>
        <source>lines %1 to %2 above the header are not imported</source>
        <translation>lines %1 to %2 above the header are not imported</translation>
    </message>
    <message>
        <source>the file is empty; the first line names the columns</source>
        <translation>the file is empty; the first line names the columns</translation>
    </message>
    <message>
        <source>no column holds the %1</source>
        <translation>no column holds the %1</translation>
    </message>
    <message>
        <source>a second column holds the %1</source>
        <translation>a second column holds the %1</translation>
    </message>
    <message>
        <source>no quantity column: every quantity is 1</source>
        <translation>no quantity column: every quantity is 1</translation>
    </message>
    <message>
        <source>no quantity column: every stock is unlimited</source>
        <translation>no quantity column: every stock is unlimited</translation>
    </message>
    <message>
        <source>the row has %1 fields where the header has %2: a separator too many (a decimal comma in a comma-separated file?)</source>
        <translation>the row has %1 fields where the header has %2: a separator too many (a decimal comma in a comma-separated file?)</translation>
    </message>
    <message>
        <source>the task has no band &apos;%1&apos;: it is added with thickness 0 (a bands list gives its sizes)</source>
        <translation>the task has no band &apos;%1&apos;: it is added with thickness 0 (a bands list gives its sizes)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has thousands separators; write the number without them</source>
        <translation>&apos;%1&apos; has thousands separators; write the number without them</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>&apos;%1&apos; is not a number</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is ambiguous: it reads as %2 or as %3; write it without a thousands separator or with another number of decimals</source>
        <translation>&apos;%1&apos; is ambiguous: it reads as %2 or as %3; write it without a thousands separator or with another number of decimals</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has a decimal point while the file&apos;s numbers use a decimal comma</source>
        <translation>&apos;%1&apos; has a decimal point while the file&apos;s numbers use a decimal comma</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has a decimal comma while the file&apos;s numbers use a decimal point</source>
        <translation>&apos;%1&apos; has a decimal comma while the file&apos;s numbers use a decimal point</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number</source>
        <translation>&apos;%1&apos; is not a whole number</translation>
    </message>
</context>
<context>
    <name>csvin::TForm1</name>
    <message>
        <source>(ignore)</source>
        <translation>(ignore)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Length (X size)</source>
        <translation>Length (X size)</translation>
    </message>
    <message>
        <source>Width (Y size)</source>
        <translation>Width (Y size)</translation>
    </message>
    <message>
        <source>Thickness (Z size)</source>
        <translation>Thickness (Z size)</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Grain (yes: do not turn)</source>
        <translation>Grain (yes: do not turn)</translation>
    </message>
    <message>
        <source>Rotate (no: do not turn)</source>
        <translation>Rotate (no: do not turn)</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.tsv *.txt)|*.csv;*.tsv;*.txt|All files (*)|*</source>
        <translation>CSV files (*.csv *.tsv *.txt)|*.csv;*.tsv;*.txt|All files (*)|*</translation>
    </message>
    <message>
        <source>Choose file...</source>
        <translation>Choose file...</translation>
    </message>
    <message>
        <source>Parts list</source>
        <translation>Parts list</translation>
    </message>
    <message>
        <source>Raws list</source>
        <translation>Raws list</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Append as:</source>
        <translation>Append as:</translation>
    </message>
    <message>
        <source>Choose what each column holds; sizes are in the task&apos;s display unit.</source>
        <translation>Choose what each column holds; sizes are in the task&apos;s display unit.</translation>
    </message>
    <message>
        <source>Problems (nothing is imported while there is one):</source>
        <translation>Problems (nothing is imported while there is one):</translation>
    </message>
    <message>
        <source>Holds</source>
        <translation>Holds</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Header</translation>
    </message>
    <message numerus="yes">
        <source>Import %n row(s)</source>
        <translation>
            <numerusform>Import %n row(s)</numerusform>
            <numerusform>Import %n row(s)</numerusform>
        </translation>
    </message>
    <message>
        <source>Kerf (raws)</source>
        <translation>Kerf (raws)</translation>
    </message>
    <message>
        <source>Minimum cut (raws)</source>
        <translation>Minimum cut (raws)</translation>
    </message>
    <message>
        <source>Use first (raws)</source>
        <translation>Use first (raws)</translation>
    </message>
    <message>
        <source>Band on the top edge</source>
        <translation>Band on the top edge</translation>
    </message>
    <message>
        <source>Band on the bottom edge</source>
        <translation>Band on the bottom edge</translation>
    </message>
    <message>
        <source>Band on the left edge</source>
        <translation>Band on the left edge</translation>
    </message>
    <message>
        <source>Band on the right edge</source>
        <translation>Band on the right edge</translation>
    </message>
    <message>
        <source>Trim, left edge</source>
        <translation>Trim, left edge</translation>
    </message>
    <message>
        <source>Trim, right edge</source>
        <translation>Trim, right edge</translation>
    </message>
    <message>
        <source>Trim, top edge</source>
        <translation>Trim, top edge</translation>
    </message>
    <message>
        <source>Trim, bottom edge</source>
        <translation>Trim, bottom edge</translation>
    </message>
    <message>
        <source>Extra length (band)</source>
        <translation>Extra length (band)</translation>
    </message>
    <message>
        <source>Import parts, raws or edge bands from a CSV file</source>
        <translation>Import parts, raws or edge bands from a CSV file</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>Western European (Windows-1252)</source>
        <translation>Western European (Windows-1252)</translation>
    </message>
    <message>
        <source>Chinese (GBK)</source>
        <translation>Chinese (GBK)</translation>
    </message>
    <message>
        <source>Edge bands list</source>
        <translation>Edge bands list</translation>
    </message>
    <message>
        <source>Code page:</source>
        <translation>Code page:</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Warning: %1</translation>
    </message>
</context>
<context>
    <name>csvout::TForm1</name>
    <message>
        <source>Export to a CSV file</source>
        <translation>Export to a CSV file</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>the parts list</source>
        <translation>the parts list</translation>
    </message>
    <message>
        <source>the raws list</source>
        <translation>the raws list</translation>
    </message>
    <message>
        <source>the cut list with saw cuts and offcuts</source>
        <translation>the cut list with saw cuts and offcuts</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>the edge bands with pieces and metres</source>
        <translation>the edge bands with pieces and metres</translation>
    </message>
    <message>
        <source>CSV files (*.csv)|*.csv|Spreadsheet workbooks (*.xlsx)|*.xlsx|All files (*)|*</source>
        <translation>CSV files (*.csv)|*.csv|Spreadsheet workbooks (*.xlsx)|*.xlsx|All files (*)|*</translation>
    </message>
    <message>
        <source>the layout: each piece placed and each offcut</source>
        <translation>the layout: each piece placed and each offcut</translation>
    </message>
    <message>
        <source>the costs of boards, bands and saw cuts</source>
        <translation>the costs of boards, bands and saw cuts</translation>
    </message>
</context>
<context>
    <name>cutstats::SawStats</name>
    <message>
        <source>no material</source>
        <translation>no material</translation>
    </message>
</context>
<context>
    <name>kw::FileLock</name>
    <message>
        <source>&apos;%1&apos; is in use by another program that changes it; try again when it has ended</source>
        <translation>&apos;%1&apos; is in use by another program that changes it; try again when it has ended</translation>
    </message>
</context>
<context>
    <name>kw::GuardedApplication</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>kw::JobCheck</name>
    <message>
        <source>the parts lie on no board</source>
        <translation>the parts lie on no board</translation>
    </message>
    <message>
        <source>Job %1: %2</source>
        <translation>Job %1: %2</translation>
    </message>
    <message>
        <source>%1 (no material name)</source>
        <translation>%1 (no material name)</translation>
    </message>
    <message>
        <source>part %1</source>
        <translation>part %1</translation>
    </message>
    <message>
        <source>%1 is not parked</source>
        <translation>%1 is not parked</translation>
    </message>
    <message>
        <source>%1 lies outside the board</source>
        <translation>%1 lies outside the board</translation>
    </message>
    <message>
        <source>%1 lies in the board&apos;s trim</source>
        <translation>%1 lies in the board&apos;s trim</translation>
    </message>
    <message>
        <source>%1 lies in no known direction (code %2)</source>
        <translation>%1 lies in no known direction (code %2)</translation>
    </message>
    <message>
        <source>%1 lies in direction %2, which the part does not allow</source>
        <translation>%1 lies in direction %2, which the part does not allow</translation>
    </message>
    <message>
        <source>%1 measures %2 x %3, not the part&apos;s %4 x %5 in direction %6</source>
        <translation>%1 measures %2 x %3, not the part&apos;s %4 x %5 in direction %6</translation>
    </message>
    <message>
        <source>%1 is %2 on a board of %3</source>
        <translation>%1 is %2 on a board of %3</translation>
    </message>
    <message>
        <source>%1 overlaps %2</source>
        <translation>%1 overlaps %2</translation>
    </message>
    <message>
        <source>%1 lies closer to %2 than one saw kerf (%3)</source>
        <translation>%1 lies closer to %2 than one saw kerf (%3)</translation>
    </message>
    <message>
        <source>the parts cannot be cut apart by straight saw cuts</source>
        <translation>the parts cannot be cut apart by straight saw cuts</translation>
    </message>
    <message>
        <source>the cuts leave a strip of waste thinner than the minimum cut (%1)</source>
        <translation>the cuts leave a strip of waste thinner than the minimum cut (%1)</translation>
    </message>
</context>
<context>
    <name>kw::Numbers</name>
    <message>
        <source>&apos;%1&apos; is ambiguous: write the decimal point as &apos;%2&apos; and no group separator (&apos;%3&apos;).</source>
        <translation>&apos;%1&apos; is ambiguous: write the decimal point as &apos;%2&apos; and no group separator (&apos;%3&apos;).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number.</source>
        <translation>&apos;%1&apos; is not a number.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no whole number of 1/%2 inch: write %3 or %4.</source>
        <translation>&apos;%1&apos; is no whole number of 1/%2 inch: write %3 or %4.</translation>
    </message>
</context>
<context>
    <name>kw::Task</name>
    <message>
        <source>Cannot change the type or sizes of %1 %2: layouts use it %3 times</source>
        <translation>Cannot change the type or sizes of %1 %2: layouts use it %3 times</translation>
    </message>
    <message>
        <source>Cannot change the type or sizes of this %1: layouts use it %2 times</source>
        <translation>Cannot change the type or sizes of this %1: layouts use it %2 times</translation>
    </message>
    <message>
        <source>raw</source>
        <translation>raw</translation>
    </message>
    <message>
        <source>part</source>
        <translation>part</translation>
    </message>
    <message>
        <source>The task&apos;s lengths are too large for a finer internal unit (%1 times %2)</source>
        <translation>The task&apos;s lengths are too large for a finer internal unit (%1 times %2)</translation>
    </message>
    <message>
        <source>The length is not a number</source>
        <translation>The length is not a number</translation>
    </message>
    <message>
        <source>The length %1 is too large for this task</source>
        <translation>The length %1 is too large for this task</translation>
    </message>
</context>
<context>
    <name>kw::TaskFile</name>
    <message>
        <source>Cannot read task file &apos;%1&apos;: %2</source>
        <translation>Cannot read task file &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>expected a whole number from %1 to %2</source>
        <translation>expected a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>expected an object</source>
        <translation>expected an object</translation>
    </message>
    <message>
        <source>expected true or false</source>
        <translation>expected true or false</translation>
    </message>
    <message>
        <source>expected a text</source>
        <translation>expected a text</translation>
    </message>
    <message>
        <source>expected a list</source>
        <translation>expected a list</translation>
    </message>
    <message>
        <source>%1 (an index into bands)</source>
        <translation>%1 (an index into bands)</translation>
    </message>
    <message>
        <source>refers to a band, but the task has no bands</source>
        <translation>refers to a band, but the task has no bands</translation>
    </message>
    <message>
        <source>%1 and %2 together (%3) must be smaller than %4 (%5)</source>
        <translation>%1 and %2 together (%3) must be smaller than %4 (%5)</translation>
    </message>
    <message>
        <source>%1 (an index into raws)</source>
        <translation>%1 (an index into raws)</translation>
    </message>
    <message>
        <source>expected a number above 0</source>
        <translation>expected a number above 0</translation>
    </message>
    <message>
        <source>%1 (an index into parts)</source>
        <translation>%1 (an index into parts)</translation>
    </message>
    <message>
        <source>refers to a part, but the task has no parts</source>
        <translation>refers to a part, but the task has no parts</translation>
    </message>
    <message>
        <source>expected one of 1, 2, 4, 8, 16, 32</source>
        <translation>expected one of 1, 2, 4, 8, 16, 32</translation>
    </message>
    <message>
        <source>%1 (an index into the job&apos;s cuts)</source>
        <translation>%1 (an index into the job&apos;s cuts)</translation>
    </message>
    <message>
        <source>not a Kerfwise task file (expected &quot;%1&quot;)</source>
        <translation>not a Kerfwise task file (expected &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>missing</translation>
    </message>
    <message>
        <source>the file was written by a newer version of Kerfwise (format version %1)</source>
        <translation>the file was written by a newer version of Kerfwise (format version %1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Cannot save task file &apos;%1&apos;: %2</source>
        <translation>Cannot save task file &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>legacy::ConverterForm</name>
    <message>
        <source>Lindar 2005 task files(*.cut)|*.cut|All files(*.*)|*.*</source>
        <translation>Lindar 2005 task files(*.cut)|*.cut|All files(*.*)|*.*</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>legacyin::TForm1</name>
    <message>
        <source>Lindar 2005 file import</source>
        <translation>Lindar 2005 file import</translation>
    </message>
</context>
<context>
    <name>legacyout::TForm1</name>
    <message>
        <source>Export to Lindar 2005</source>
        <translation>Export to Lindar 2005</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>vorn::TCheckLayouts</name>
    <message>
        <source>Check Layouts</source>
        <translation>Check Layouts</translation>
    </message>
    <message>
        <source>1 fault</source>
        <translation>1 fault</translation>
    </message>
    <message>
        <source>%1 faults</source>
        <translation>%1 faults</translation>
    </message>
    <message>
        <source>1 job</source>
        <translation>1 job</translation>
    </message>
    <message>
        <source>%1 jobs</source>
        <translation>%1 jobs</translation>
    </message>
    <message>
        <source>%1 in %2.</source>
        <translation>%1 in %2.</translation>
    </message>
    <message>
        <source>A plan printed now would not be right at the saw.</source>
        <translation>A plan printed now would not be right at the saw.</translation>
    </message>
    <message>
        <source>Choose one to see it in the layout.</source>
        <translation>Choose one to see it in the layout.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Print Anyway</source>
        <translation>Print Anyway</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Every job passes the layout check.</source>
        <translation>Every job passes the layout check.</translation>
    </message>
</context>
<context>
    <name>vorn::TForm1</name>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Imports ...</source>
        <translation>Imports ...</translation>
    </message>
    <message>
        <source>Exports ...</source>
        <translation>Exports ...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Plugins Manage ...</source>
        <translation>Plugins Manage ...</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>User Manual</translation>
    </message>
    <message>
        <source>About ...</source>
        <translation>About ...</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Vorn Task Files(*.vnt)</source>
        <translation>Vorn Task Files(*.vnt)</translation>
    </message>
    <message>
        <source>All Files(*)</source>
        <translation>All Files(*)</translation>
    </message>
    <message>
        <source>KerfWise 2006 &quot;%1&quot;</source>
        <translation>KerfWise 2006 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>The data has changed. Save it?</source>
        <translation>The data has changed. Save it?</translation>
    </message>
    <message>
        <source>plug-ins</source>
        <translation>plug-ins</translation>
    </message>
    <message>
        <source>Kerfwise - %1</source>
        <translation>Kerfwise - %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Running %1 ...</source>
        <translation>Running %1 ...</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>System Error !</source>
        <translation>System Error !</translation>
    </message>
    <message>
        <source>The plug-in %1 crashed. Its changes to the task may be incomplete.</source>
        <translation>The plug-in %1 crashed. Its changes to the task may be incomplete.</translation>
    </message>
    <message>
        <source>The plug-in %1 failed (exit status %2).</source>
        <translation>The plug-in %1 failed (exit status %2).</translation>
    </message>
    <message>
        <source>Edge Bands</source>
        <translation>Edge Bands</translation>
    </message>
    <message>
        <source>Check Layouts ...</source>
        <translation>Check Layouts ...</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Recent Files</translation>
    </message>
    <message>
        <source>%1  %2  (%3)</source>
        <translation>%1  %2  (%3)</translation>
    </message>
    <message>
        <source>Clear Recent Files</source>
        <translation>Clear Recent Files</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is no longer there; it has been taken off the recent files.</source>
        <translation>The file &quot;%1&quot; is no longer there; it has been taken off the recent files.</translation>
    </message>
    <message>
        <source>The user manual is not installed. It is looked for as:
%1</source>
        <translation>The user manual is not installed. It is looked for as:
%1</translation>
    </message>
    <message>
        <source>The user manual could not be opened: no program to show PDF files is set up on this system.

The manual is the file
%1
Open it with a PDF viewer.</source>
        <translation>The user manual could not be opened: no program to show PDF files is set up on this system.

The manual is the file
%1
Open it with a PDF viewer.</translation>
    </message>
    <message>
        <source>Kerfwise 2006 - cutting plans for boards - www.kerfwise.example</source>
        <translation>Kerfwise 2006 - cutting plans for boards - www.kerfwise.example</translation>
    </message>
    <message>
        <source>Export ...</source>
        <translation>Export ...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Layout as a spreadsheet workbook (*.xlsx)</source>
        <translation>Layout as a spreadsheet workbook (*.xlsx)</translation>
    </message>
    <message>
        <source>Layout as CSV (*.csv)</source>
        <translation>Layout as CSV (*.csv)</translation>
    </message>
    <message>
        <source>Report as PDF (*.pdf)</source>
        <translation>Report as PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Drawing for machines, DXF (*.dxf)</source>
        <translation>Drawing for machines, DXF (*.dxf)</translation>
    </message>
    <message>
        <source>Drawing of each job, SVG (*.svg)</source>
        <translation>Drawing of each job, SVG (*.svg)</translation>
    </message>
    <message>
        <source>Kerfwise exports to files ending in .xlsx, .csv, .pdf, .dxf or .svg; &quot;%1&quot; is none of them.</source>
        <translation>Kerfwise exports to files ending in .xlsx, .csv, .pdf, .dxf or .svg; &quot;%1&quot; is none of them.</translation>
    </message>
    <message>
        <source>Nothing was exported to &quot;%1&quot;:
%2</source>
        <translation>Nothing was exported to &quot;%1&quot;:
%2</translation>
    </message>
</context>
<context>
    <name>vorn::TForm2</name>
    <message>
        <source>Plugins Manage</source>
        <translation>Plugins Manage</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Plugins</translation>
    </message>
    <message>
        <source>Type :</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Name :</translation>
    </message>
    <message>
        <source>Location :</source>
        <translation>Location :</translation>
    </message>
    <message>
        <source>Locate...</source>
        <translation>Locate...</translation>
    </message>
    <message>
        <source>Plugins List :</source>
        <translation>Plugins List :</translation>
    </message>
    <message>
        <source>TypeId</source>
        <translation>TypeId</translation>
    </message>
    <message>
        <source>Type Name</source>
        <translation>Type Name</translation>
    </message>
    <message>
        <source>Plugin Name</source>
        <translation>Plugin Name</translation>
    </message>
    <message>
        <source>Program Location</source>
        <translation>Program Location</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Move Up</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Move Down</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>All Files(*)</source>
        <translation>All Files(*)</translation>
    </message>
</context>
<context>
    <name>vorncalc::CalcSession</name>
    <message>
        <source>%1 is %2, more than the optimiser can lay out (at most %3)</source>
        <translation>%1 is %2, more than the optimiser can lay out (at most %3)</translation>
    </message>
    <message>
        <source>XSize can not be infinite!</source>
        <translation>XSize can not be infinite!</translation>
    </message>
    <message>
        <source>Raw %1 %2</source>
        <translation>Raw %1 %2</translation>
    </message>
    <message>
        <source>Part %1 %2</source>
        <translation>Part %1 %2</translation>
    </message>
</context>
<context>
    <name>vorncalc::TCalc</name>
    <message>
        <source>%1, and %2 are free for them</source>
        <translation>%1, and %2 are free for them</translation>
    </message>
    <message>
        <source>more than the %1 free for them</source>
        <translation>more than the %1 free for them</translation>
    </message>
    <message>
        <source>range %1 on %2 part kinds needs more memory than this computer can give: its candidates would take %3; choose a smaller range</source>
        <translation>range %1 on %2 part kinds needs more memory than this computer can give: its candidates would take %3; choose a smaller range</translation>
    </message>
</context>
<context>
    <name>vorncalc::TForm1</name>
    <message>
        <source>Job %1</source>
        <translation>Job %1</translation>
    </message>
    <message>
        <source>Rate: %1%          Searches: %2</source>
        <translation>Rate: %1%          Searches: %2</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Task :</source>
        <translation>Task :</translation>
    </message>
    <message>
        <source>Job :</source>
        <translation>Job :</translation>
    </message>
    <message>
        <source>Raw Strategy</source>
        <translation>Raw Strategy</translation>
    </message>
    <message>
        <source>Least Material</source>
        <translation>Least Material</translation>
    </message>
    <message>
        <source>Small Parts First</source>
        <translation>Small Parts First</translation>
    </message>
    <message>
        <source>Part Strategy</source>
        <translation>Part Strategy</translation>
    </message>
    <message>
        <source>Tidy Blocks</source>
        <translation>Tidy Blocks</translation>
    </message>
    <message>
        <source>Offcut Strategy</source>
        <translation>Offcut Strategy</translation>
    </message>
    <message>
        <source>Offcuts at the Bottom</source>
        <translation>Offcuts at the Bottom</translation>
    </message>
    <message>
        <source>Search Strategy</source>
        <translation>Search Strategy</translation>
    </message>
    <message>
        <source>Range :</source>
        <translation>Range :</translation>
    </message>
    <message>
        <source>Fast :</source>
        <translation>Fast :</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>File name is null!</source>
        <translation>File name is null!</translation>
    </message>
    <message>
        <source>International site: %1</source>
        <translation>International site: %1</translation>
    </message>
    <message>
        <source>Domestic site: %1</source>
        <translation>Domestic site: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>a side is zero or negative</source>
        <translation>a side is zero or negative</translation>
    </message>
    <message>
        <source>allows neither orientation</source>
        <translation>allows neither orientation</translation>
    </message>
    <message>
        <source>leaves a strip thinner than the minimum cut size on every raw in stock</source>
        <translation>leaves a strip thinner than the minimum cut size on every raw in stock</translation>
    </message>
    <message>
        <source>larger than every raw in stock</source>
        <translation>larger than every raw in stock</translation>
    </message>
    <message>
        <source>These parts fit on no raw in stock and are left out of the calculation:</source>
        <translation>These parts fit on no raw in stock and are left out of the calculation:</translation>
    </message>
    <message>
        <source>Part %1: %2 (%3)</source>
        <translation>Part %1: %2 (%3)</translation>
    </message>
    <message>
        <source>The other parts are calculated as usual.</source>
        <translation>The other parts are calculated as usual.</translation>
    </message>
    <message>
        <source>no raw of this material: %1</source>
        <translation>no raw of this material: %1</translation>
    </message>
    <message>
        <source>Best layout: %1 boards, rate %2%, %3 s left</source>
        <translation>Best layout: %1 boards, rate %2%, %3 s left</translation>
    </message>
    <message>
        <source>Best layout: looking for a first layout, %1 s left</source>
        <translation>Best layout: looking for a first layout, %1 s left</translation>
    </message>
    <message>
        <source>Best Layout :</source>
        <translation>Best Layout :</translation>
    </message>
    <message>
        <source>Time (s) :</source>
        <translation>Time (s) :</translation>
    </message>
    <message>
        <source>Finish Now</source>
        <translation>Finish Now</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time limit</source>
        <translation>&apos;%1&apos; is not a valid time limit</translation>
    </message>
    <message>
        <source>%1: saw kerf is 0%2; parts are laid out without a saw cut between them</source>
        <translation>%1: saw kerf is 0%2; parts are laid out without a saw cut between them</translation>
    </message>
    <message>
        <source>Give %1 to %2 seconds (7 days).</source>
        <translation>Give %1 to %2 seconds (7 days).</translation>
    </message>
    <message>
        <source>The search range is too wide for the free memory; nothing was written.</source>
        <translation>The search range is too wide for the free memory; nothing was written.</translation>
    </message>
    <message>
        <source>no board in stock</source>
        <translation>no board in stock</translation>
    </message>
    <message>
        <source>larger than every board of its material (%1)</source>
        <translation>larger than every board of its material (%1)</translation>
    </message>
    <message>
        <source>Best layout: %1 boards (fewest possible %2), rate %3%, %4 s left</source>
        <translation>Best layout: %1 boards (fewest possible %2), rate %3%, %4 s left</translation>
    </message>
    <message>
        <source>Remnants</source>
        <translation>Remnants</translation>
    </message>
    <message>
        <source>%1 remnants used, %2 boards saved</source>
        <translation>%1 remnants used, %2 boards saved</translation>
    </message>
</context>
<context>
    <name>vornedit::ColSettings</name>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Spec</source>
        <translation>Spec</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>X-Size</source>
        <translation>X-Size</translation>
    </message>
    <message>
        <source>Y-Size</source>
        <translation>Y-Size</translation>
    </message>
    <message>
        <source>Z-Size</source>
        <translation>Z-Size</translation>
    </message>
    <message>
        <source>Stock Number</source>
        <translation>Stock Number</translation>
    </message>
    <message>
        <source>Left Number</source>
        <translation>Left Number</translation>
    </message>
    <message>
        <source>Used Number</source>
        <translation>Used Number</translation>
    </message>
    <message>
        <source>Cut Width</source>
        <translation>Cut Width</translation>
    </message>
    <message>
        <source>Cut Length</source>
        <translation>Cut Length</translation>
    </message>
    <message>
        <source>Min Cut Size</source>
        <translation>Min Cut Size</translation>
    </message>
    <message>
        <source>Use First</source>
        <translation>Use First</translation>
    </message>
    <message>
        <source>Trim Left</source>
        <translation>Trim Left</translation>
    </message>
    <message>
        <source>Trim Right</source>
        <translation>Trim Right</translation>
    </message>
    <message>
        <source>Trim Top</source>
        <translation>Trim Top</translation>
    </message>
    <message>
        <source>Trim Bottom</source>
        <translation>Trim Bottom</translation>
    </message>
    <message>
        <source>DirXY</source>
        <translation>DirXY</translation>
    </message>
    <message>
        <source>DirYX</source>
        <translation>DirYX</translation>
    </message>
    <message>
        <source>DirXZ</source>
        <translation>DirXZ</translation>
    </message>
    <message>
        <source>DirZX</source>
        <translation>DirZX</translation>
    </message>
    <message>
        <source>DirYZ</source>
        <translation>DirYZ</translation>
    </message>
    <message>
        <source>DirZY</source>
        <translation>DirZY</translation>
    </message>
    <message>
        <source>DirID</source>
        <translation>DirID</translation>
    </message>
    <message>
        <source>Plan Number</source>
        <translation>Plan Number</translation>
    </message>
    <message>
        <source>Band Top</source>
        <translation>Band Top</translation>
    </message>
    <message>
        <source>Band Bottom</source>
        <translation>Band Bottom</translation>
    </message>
    <message>
        <source>Band Left</source>
        <translation>Band Left</translation>
    </message>
    <message>
        <source>Band Right</source>
        <translation>Band Right</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Price</translation>
    </message>
</context>
<context>
    <name>vornedit::GridCells</name>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>Rect</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Cube</translation>
    </message>
</context>
<context>
    <name>vornedit::StatusTexts</name>
    <message>
        <source>Task Rate:%1</source>
        <translation>Task Rate:%1</translation>
    </message>
    <message>
        <source>Raw Size(%1)%2:%3x%4x%5</source>
        <translation>Raw Size(%1)%2:%3x%4x%5</translation>
    </message>
    <message>
        <source>Repeat:%1</source>
        <translation>Repeat:%1</translation>
    </message>
    <message>
        <source>Job Rate:%1</source>
        <translation>Job Rate:%1</translation>
    </message>
</context>
<context>
    <name>vornedit::TBandsForm</name>
    <message>
        <source>Edge Bands</source>
        <translation>Edge Bands</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Extra Length</source>
        <translation>Extra Length</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Sizes are finished sizes</source>
        <translation>Sizes are finished sizes</translation>
    </message>
    <message>
        <source>The parts&apos; sizes include their edge bands: each part is cut smaller by the thickness of the bands on its edges.</source>
        <translation>The parts&apos; sizes include their edge bands: each part is cut smaller by the thickness of the bands on its edges.</translation>
    </message>
    <message>
        <source>Band %1</source>
        <translation>Band %1</translation>
    </message>
    <message>
        <source>A length must not be negative.</source>
        <translation>A length must not be negative.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Price per Metre</source>
        <translation>Price per Metre</translation>
    </message>
    <message>
        <source>A price must not be negative.</source>
        <translation>A price must not be negative.</translation>
    </message>
</context>
<context>
    <name>vornedit::TForm1</name>
    <message>
        <source>Properties</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Default Material Type</source>
        <translation>Default Material Type</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Cube</translation>
    </message>
    <message>
        <source>Cut Parameters</source>
        <translation>Cut Parameters</translation>
    </message>
    <message>
        <source>Cut Width :</source>
        <translation>Cut Width :</translation>
    </message>
    <message>
        <source>Cut Length :</source>
        <translation>Cut Length :</translation>
    </message>
    <message>
        <source>Min Cut Size :</source>
        <translation>Min Cut Size :</translation>
    </message>
    <message>
        <source>Length Unit :</source>
        <translation>Length Unit :</translation>
    </message>
    <message>
        <source>Area Unit :</source>
        <translation>Area Unit :</translation>
    </message>
    <message>
        <source>Dec :</source>
        <translation>Dec :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cut Width</source>
        <translation>Cut Width</translation>
    </message>
    <message>
        <source>Cut Length</source>
        <translation>Cut Length</translation>
    </message>
    <message>
        <source>Min Cut Size</source>
        <translation>Min Cut Size</translation>
    </message>
    <message>
        <source>Length Unit</source>
        <translation>Length Unit</translation>
    </message>
    <message>
        <source>Area Unit</source>
        <translation>Area Unit</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Length &amp;&amp; Area Units</source>
        <translation>Length &amp;&amp; Area Units</translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Decimals</translation>
    </message>
    <message>
        <source>Inches to 1/%1</source>
        <translation>Inches to 1/%1</translation>
    </message>
    <message>
        <source>Feet and inches</source>
        <translation>Feet and inches</translation>
    </message>
    <message>
        <source>Lengths :</source>
        <translation>Lengths :</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Costs</translation>
    </message>
    <message>
        <source>Price per Metre of Cut :</source>
        <translation>Price per Metre of Cut :</translation>
    </message>
    <message>
        <source>Currency :</source>
        <translation>Currency :</translation>
    </message>
    <message>
        <source>Price per Metre of Cut</source>
        <translation>Price per Metre of Cut</translation>
    </message>
    <message>
        <source>a price must not be negative.</source>
        <translation>a price must not be negative.</translation>
    </message>
</context>
<context>
    <name>vornedit::TForm2</name>
    <message>
        <source>Total Raw Area = %1 %2</source>
        <translation>Total Raw Area = %1 %2</translation>
    </message>
    <message>
        <source>Total Raw Number = %1</source>
        <translation>Total Raw Number = %1</translation>
    </message>
    <message>
        <source>Total Part Area = %1 %2</source>
        <translation>Total Part Area = %1 %2</translation>
    </message>
    <message>
        <source>Total Part Number = %1</source>
        <translation>Total Part Number = %1</translation>
    </message>
    <message>
        <source>Total Rate = %1</source>
        <translation>Total Rate = %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Raw No.</source>
        <translation>Raw No.</translation>
    </message>
    <message>
        <source>Raw Type</source>
        <translation>Raw Type</translation>
    </message>
    <message>
        <source>Raw Spec</source>
        <translation>Raw Spec</translation>
    </message>
    <message>
        <source>Raw Name</source>
        <translation>Raw Name</translation>
    </message>
    <message>
        <source>XSize</source>
        <translation>XSize</translation>
    </message>
    <message>
        <source>YSize</source>
        <translation>YSize</translation>
    </message>
    <message>
        <source>ZSize</source>
        <translation>ZSize</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Raws Used List :</source>
        <translation>Raws Used List :</translation>
    </message>
    <message>
        <source>Saw Cuts = %1</source>
        <translation>Saw Cuts = %1</translation>
    </message>
    <message>
        <source>Saw Cuts = %1 (a layout is not cut through straight)</source>
        <translation>Saw Cuts = %1 (a layout is not cut through straight)</translation>
    </message>
    <message>
        <source>Total Cut Length = %1 %2</source>
        <translation>Total Cut Length = %1 %2</translation>
    </message>
    <message>
        <source>Offcuts of at least %1 × %2: %3</source>
        <translation>Offcuts of at least %1 × %2: %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Edge Bands Used :</source>
        <translation>Edge Bands Used :</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>Edges</source>
        <translation>Edges</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>Metres</source>
        <translation>Metres</translation>
    </message>
    <message>
        <source>Boards Used = %1, Fewest Possible = %2</source>
        <translation>Boards Used = %1, Fewest Possible = %2</translation>
    </message>
    <message>
        <source>%1: %2 used, fewest possible %3</source>
        <translation>%1: %2 used, fewest possible %3</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>Boards</translation>
    </message>
    <message>
        <source>Remnants</source>
        <translation>Remnants</translation>
    </message>
    <message>
        <source>Boards cost</source>
        <translation>Boards cost</translation>
    </message>
    <message>
        <source>Band cost</source>
        <translation>Band cost</translation>
    </message>
    <message>
        <source>Cut cost</source>
        <translation>Cut cost</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Costs :</source>
        <translation>Costs :</translation>
    </message>
    <message>
        <source>Costs (%1) :</source>
        <translation>Costs (%1) :</translation>
    </message>
</context>
<context>
    <name>vornedit::TForm3</name>
    <message>
        <source>Raws Editor</source>
        <translation>Raws Editor</translation>
    </message>
</context>
<context>
    <name>vornedit::TForm5</name>
    <message>
        <source>Parts Editor</source>
        <translation>Parts Editor</translation>
    </message>
</context>
<context>
    <name>vornedit::TForm7</name>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>Specification</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>XSize</source>
        <translation>XSize</translation>
    </message>
    <message>
        <source>YSize</source>
        <translation>YSize</translation>
    </message>
    <message>
        <source>ZSize</source>
        <translation>ZSize</translation>
    </message>
    <message>
        <source>Stock Number</source>
        <translation>Stock Number</translation>
    </message>
    <message>
        <source>Remain Number</source>
        <translation>Remain Number</translation>
    </message>
    <message>
        <source>Used Number</source>
        <translation>Used Number</translation>
    </message>
    <message>
        <source>Cut Width</source>
        <translation>Cut Width</translation>
    </message>
    <message>
        <source>Cut Length</source>
        <translation>Cut Length</translation>
    </message>
    <message>
        <source>Min Cut Size</source>
        <translation>Min Cut Size</translation>
    </message>
    <message>
        <source>Use First</source>
        <translation>Use First</translation>
    </message>
    <message>
        <source>DirXY</source>
        <translation>DirXY</translation>
    </message>
    <message>
        <source>DirYX</source>
        <translation>DirYX</translation>
    </message>
    <message>
        <source>DirXZ</source>
        <translation>DirXZ</translation>
    </message>
    <message>
        <source>DirZX</source>
        <translation>DirZX</translation>
    </message>
    <message>
        <source>DirYZ</source>
        <translation>DirYZ</translation>
    </message>
    <message>
        <source>DirZY</source>
        <translation>DirZY</translation>
    </message>
    <message>
        <source>DirID</source>
        <translation>DirID</translation>
    </message>
    <message>
        <source>Plan Number</source>
        <translation>Plan Number</translation>
    </message>
    <message>
        <source>Editor Options</source>
        <translation>Editor Options</translation>
    </message>
    <message>
        <source>Raw Editor</source>
        <translation>Raw Editor</translation>
    </message>
    <message>
        <source>Part Editor</source>
        <translation>Part Editor</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Caption</translation>
    </message>
    <message>
        <source>Can Edit</source>
        <translation>Can Edit</translation>
    </message>
    <message>
        <source>Tab Stop</source>
        <translation>Tab Stop</translation>
    </message>
    <message>
        <source>Left Align</source>
        <translation>Left Align</translation>
    </message>
    <message>
        <source>Center Align</source>
        <translation>Center Align</translation>
    </message>
    <message>
        <source>Right Align</source>
        <translation>Right Align</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>No column is chosen for the raws grid: it keeps its columns.</source>
        <translation>No column is chosen for the raws grid: it keeps its columns.</translation>
    </message>
    <message>
        <source>No column is chosen for the parts grid: it keeps its columns.</source>
        <translation>No column is chosen for the parts grid: it keeps its columns.</translation>
    </message>
    <message>
        <source>Trim Left</source>
        <translation>Trim Left</translation>
    </message>
    <message>
        <source>Trim Right</source>
        <translation>Trim Right</translation>
    </message>
    <message>
        <source>Trim Top</source>
        <translation>Trim Top</translation>
    </message>
    <message>
        <source>Trim Bottom</source>
        <translation>Trim Bottom</translation>
    </message>
    <message>
        <source>Band Top</source>
        <translation>Band Top</translation>
    </message>
    <message>
        <source>Band Bottom</source>
        <translation>Band Bottom</translation>
    </message>
    <message>
        <source>Band Left</source>
        <translation>Band Left</translation>
    </message>
    <message>
        <source>Band Right</source>
        <translation>Band Right</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Price</translation>
    </message>
</context>
<context>
    <name>vornedit::TTaskEdit</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Value can not be modified when used number is not zero!</source>
        <translation>Value can not be modified when used number is not zero!</translation>
    </message>
    <message>
        <source>Operation is not allowed!</source>
        <translation>Operation is not allowed!</translation>
    </message>
    <message>
        <source>Edit/Print Mode Switch</source>
        <translation>Edit/Print Mode Switch</translation>
    </message>
    <message>
        <source>Raws</source>
        <translation>Raws</translation>
    </message>
    <message>
        <source>Parts</source>
        <translation>Parts</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Dir XY</source>
        <translation>Dir XY</translation>
    </message>
    <message>
        <source>Dir YX</source>
        <translation>Dir YX</translation>
    </message>
    <message>
        <source>Dir XZ</source>
        <translation>Dir XZ</translation>
    </message>
    <message>
        <source>Dir ZX</source>
        <translation>Dir ZX</translation>
    </message>
    <message>
        <source>Dir YZ</source>
        <translation>Dir YZ</translation>
    </message>
    <message>
        <source>Dir ZY</source>
        <translation>Dir ZY</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Copy All</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Grids Options</source>
        <translation>Grids Options</translation>
    </message>
    <message>
        <source>Add Job</source>
        <translation>Add Job</translation>
    </message>
    <message>
        <source>Delete Job</source>
        <translation>Delete Job</translation>
    </message>
    <message>
        <source>Clear All Jobs</source>
        <translation>Clear All Jobs</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Move Left</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Move Right</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Ungroup</translation>
    </message>
    <message>
        <source>The task has no edge band named &quot;%1&quot;.</source>
        <translation>The task has no edge band named &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>A trim must not be negative, and the two trims across the board must leave some of it.</source>
        <translation>A trim must not be negative, and the two trims across the board must leave some of it.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... and %1 more</translation>
    </message>
    <message>
        <source>Edge Bands...</source>
        <translation>Edge Bands...</translation>
    </message>
    <message>
        <source>The board must be larger than the two trims across it together.</source>
        <translation>The board must be larger than the two trims across it together.</translation>
    </message>
</context>
<context>
    <name>vornprint</name>
    <message>
        <source>offcut %1 × %2</source>
        <translation>offcut %1 × %2</translation>
    </message>
    <message>
        <source>%1, board %2 of %3</source>
        <translation>%1, board %2 of %3</translation>
    </message>
    <message>
        <source>Board %1 × %2 × %3%4, × %5 boards</source>
        <translation>Board %1 × %2 × %3%4, × %5 boards</translation>
    </message>
    <message>
        <source>Cutting plan</source>
        <translation>Cutting plan</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>Cannot write &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>vornprint::TForm1</name>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Save as PDF...</translation>
    </message>
    <message>
        <source>Fit Page</source>
        <translation>Fit Page</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Part labels, one per piece, on sheets of 3 × 8, instead of the report</source>
        <translation>Part labels, one per piece, on sheets of 3 × 8, instead of the report</translation>
    </message>
    <message>
        <source>This task is not a cutting plan: its layouts fail the check, so nothing is printed. Printed anyway, each page of a faulty job is marked &quot;NOT A CUTTING PLAN&quot;; the labels of faulty jobs are left out.</source>
        <translation>This task is not a cutting plan: its layouts fail the check, so nothing is printed. Printed anyway, each page of a faulty job is marked &quot;NOT A CUTTING PLAN&quot;; the labels of faulty jobs are left out.</translation>
    </message>
    <message>
        <source>Print Anyway</source>
        <translation>Print Anyway</translation>
    </message>
    <message>
        <source>Faults</source>
        <translation>Faults</translation>
    </message>
</context>
<context>
    <name>vornprint::TReport</name>
    <message>
        <source>Numbers in the drawing: </source>
        <translation>Numbers in the drawing: </translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>X size</source>
        <translation>X size</translation>
    </message>
    <message>
        <source>Y size</source>
        <translation>Y size</translation>
    </message>
    <message>
        <source>Per board</source>
        <translation>Per board</translation>
    </message>
    <message>
        <source>In all</source>
        <translation>In all</translation>
    </message>
    <message>
        <source>Raw No.</source>
        <translation>Raw No.</translation>
    </message>
    <message>
        <source>Raw Type</source>
        <translation>Raw Type</translation>
    </message>
    <message>
        <source>Raw Spec</source>
        <translation>Raw Spec</translation>
    </message>
    <message>
        <source>Raw Name</source>
        <translation>Raw Name</translation>
    </message>
    <message>
        <source>XSize</source>
        <translation>XSize</translation>
    </message>
    <message>
        <source>YSize</source>
        <translation>YSize</translation>
    </message>
    <message>
        <source>ZSize</source>
        <translation>ZSize</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Job</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Raw</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>Boards</translation>
    </message>
    <message>
        <source>Job rate</source>
        <translation>Job rate</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source> (continued)</source>
        <translation> (continued)</translation>
    </message>
    <message>
        <source>Raw %1: %2, %3 × %4 × %5%6</source>
        <translation>Raw %1: %2, %3 × %4 × %5%6</translation>
    </message>
    <message>
        <source>No raw</source>
        <translation>No raw</translation>
    </message>
    <message>
        <source>, × %1 boards</source>
        <translation>, × %1 boards</translation>
    </message>
    <message>
        <source>Cutting report</source>
        <translation>Cutting report</translation>
    </message>
    <message>
        <source>Task: </source>
        <translation>Task: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Date: </translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Raws Used List :</source>
        <translation>Raws Used List :</translation>
    </message>
    <message>
        <source>Jobs</source>
        <translation>Jobs</translation>
    </message>
    <message>
        <source>No board is laid out in this job.</source>
        <translation>No board is laid out in this job.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>%1: %2, cut length %3%4%5</source>
        <translation>%1: %2, cut length %3%4%5</translation>
    </message>
    <message>
        <source> (a layout is not cut through straight)</source>
        <translation> (a layout is not cut through straight)</translation>
    </message>
    <message>
        <source>Offcuts of at least %1 × %2: %3</source>
        <translation>Offcuts of at least %1 × %2: %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source> thick</source>
        <translation> thick</translation>
    </message>
    <message>
        <source>Saw cuts per board</source>
        <translation>Saw cuts per board</translation>
    </message>
    <message>
        <source>in all</source>
        <translation>in all</translation>
    </message>
    <message>
        <source> per board</source>
        <translation> per board</translation>
    </message>
    <message>
        <source>Saw cuts</source>
        <translation>Saw cuts</translation>
    </message>
    <message>
        <source>Edge bands, a thick line inside the banded edge: </source>
        <translation>Edge bands, a thick line inside the banded edge: </translation>
    </message>
    <message>
        <source>top</source>
        <translation>top</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>left</source>
        <translation>left</translation>
    </message>
    <message>
        <source>right</source>
        <translation>right</translation>
    </message>
    <message>
        <source>all</source>
        <translation>all</translation>
    </message>
    <message>
        <source>Cut size</source>
        <translation>Cut size</translation>
    </message>
    <message>
        <source>Edge bands</source>
        <translation>Edge bands</translation>
    </message>
    <message>
        <source>Grain</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>saw cut 1, 2, … in the order they are made, marked near where the saw enters</source>
        <translation>saw cut 1, 2, … in the order they are made, marked near where the saw enters</translation>
    </message>
    <message>
        <source>grain: the part may not turn</source>
        <translation>grain: the part may not turn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Missing</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>a side is zero or negative</source>
        <translation>a side is zero or negative</translation>
    </message>
    <message>
        <source>larger than every board</source>
        <translation>larger than every board</translation>
    </message>
    <message>
        <source>allows neither orientation</source>
        <translation>allows neither orientation</translation>
    </message>
    <message>
        <source>leaves a strip under the minimum cut</source>
        <translation>leaves a strip under the minimum cut</translation>
    </message>
    <message>
        <source>no board of this material</source>
        <translation>no board of this material</translation>
    </message>
    <message>
        <source>no board in stock</source>
        <translation>no board in stock</translation>
    </message>
    <message>
        <source>every board in stock is used</source>
        <translation>every board in stock is used</translation>
    </message>
    <message>
        <source>planned more than placed</source>
        <translation>planned more than placed</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Edge band</source>
        <translation>Edge band</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Extra length</source>
        <translation>Extra length</translation>
    </message>
    <message>
        <source>Edges</source>
        <translation>Edges</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>Metres</source>
        <translation>Metres</translation>
    </message>
    <message>
        <source>; trims: %1%2</source>
        <translation>; trims: %1%2</translation>
    </message>
    <message>
        <source>Saw: kerf %1%3, minimum cut %2%3</source>
        <translation>Saw: kerf %1%3, minimum cut %2%3</translation>
    </message>
    <message>
        <source>NOT A CUTTING PLAN: %1</source>
        <translation>NOT A CUTTING PLAN: %1</translation>
    </message>
    <message numerus="yes">
        <source>and %n more fault(s)</source>
        <translation>
            <numerusform>and %n more fault(s)</numerusform>
            <numerusform>and %n more fault(s)</numerusform>
        </translation>
    </message>
    <message>
        <source>Parts left out</source>
        <translation>Parts left out</translation>
    </message>
    <message>
        <source>Jobs: %1</source>
        <translation>Jobs: %1</translation>
    </message>
    <message>
        <source>Total %1: %2 boards, board area %3, part area %4, rate %5</source>
        <translation>Total %1: %2 boards, board area %3, part area %4, rate %5</translation>
    </message>
    <message>
        <source>larger than every board of its material</source>
        <translation>larger than every board of its material</translation>
    </message>
    <message>
        <source>Fewest boards possible for %1: %2</source>
        <translation>Fewest boards possible for %1: %2</translation>
    </message>
    <message>
        <source>Remnants</source>
        <translation>Remnants</translation>
    </message>
    <message>
        <source>Boards cost</source>
        <translation>Boards cost</translation>
    </message>
    <message>
        <source>Band metres</source>
        <translation>Band metres</translation>
    </message>
    <message>
        <source>Band cost</source>
        <translation>Band cost</translation>
    </message>
    <message>
        <source>Cut metres</source>
        <translation>Cut metres</translation>
    </message>
    <message>
        <source>Cut cost</source>
        <translation>Cut cost</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Costs</translation>
    </message>
    <message>
        <source>Costs (%1)</source>
        <translation>Costs (%1)</translation>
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
        <translation>%1  from %2</translation>
    </message>
    <message>
        <source>Boards:</source>
        <translation>Boards:</translation>
    </message>
    <message>
        <source>  trims %1/%2/%3/%4</source>
        <translation>  trims %1/%2/%3/%4</translation>
    </message>
    <message>
        <source>  %1  %2  %3%4  kerf %5%6  price %7  on hand %8</source>
        <translation>  %1  %2  %3%4  kerf %5%6  price %7  on hand %8</translation>
    </message>
    <message>
        <source>Remnants:</source>
        <translation>Remnants:</translation>
    </message>
    <message>
        <source>  %1</source>
        <translation>  %1</translation>
    </message>
    <message>
        <source>Bands:</source>
        <translation>Bands:</translation>
    </message>
    <message>
        <source>  %1  %2  price %3 per metre</source>
        <translation>  %1  %2  price %3 per metre</translation>
    </message>
    <message>
        <source>Added %1 and %2 of the library as raws; %3 priced</source>
        <translation>Added %1 and %2 of the library as raws; %3 priced</translation>
    </message>
    <message>
        <source>%1 board</source>
        <translation>%1 board</translation>
    </message>
    <message>
        <source>%1 boards</source>
        <translation>%1 boards</translation>
    </message>
    <message>
        <source>%1 remnant</source>
        <translation>%1 remnant</translation>
    </message>
    <message>
        <source>%1 remnants</source>
        <translation>%1 remnants</translation>
    </message>
    <message>
        <source>%1 band</source>
        <translation>%1 band</translation>
    </message>
    <message>
        <source>%1 bands</source>
        <translation>%1 bands</translation>
    </message>
    <message>
        <source>%1 new remnant</source>
        <translation>%1 new remnant</translation>
    </message>
    <message>
        <source>%1 new remnants</source>
        <translation>%1 new remnants</translation>
    </message>
    <message>
        <source>Took %1 and %2 off the library; %3</source>
        <translation>Took %1 and %2 off the library; %3</translation>
    </message>
    <message>
        <source>Took %1 and %2 off the library; %3:</source>
        <translation>Took %1 and %2 off the library; %3:</translation>
    </message>
</context>
<context>
    <name>vornstock::TForm1</name>
    <message>
        <source>Stock Library</source>
        <translation>Stock Library</translation>
    </message>
    <message>
        <source>Fill Raws from Library</source>
        <translation>Fill Raws from Library</translation>
    </message>
    <message>
        <source>Take Cut Boards off Library</source>
        <translation>Take Cut Boards off Library</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
</TS>

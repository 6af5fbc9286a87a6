<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>FileQuestions</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed on disk since this window opened or saved it, perhaps in another Kerfwise window.

Reload it and drop the changes made here, overwrite it with this window&apos;s task, or cancel?</source>
        <translation>„%1“ wurde auf der Festplatte geändert, seit dieses Fenster die Datei geöffnet oder gespeichert hat, vielleicht in einem anderen Kerfwise-Fenster.

Neu laden und die Änderungen hier verwerfen, mit dem Auftrag dieses Fensters überschreiben oder abbrechen?</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Reload &quot;%1&quot; and drop the changes made in this window since it was saved? Undo brings them back.</source>
        <translation>„%1“ neu laden und die Änderungen seit dem Speichern in diesem Fenster verwerfen? Mit Rückgängig lassen sie sich zurückholen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already open in another Kerfwise window.</source>
        <translation>„%1“ ist bereits in einem anderen Kerfwise-Fenster geöffnet.</translation>
    </message>
    <message>
        <source>Open anyway</source>
        <translation>Trotzdem öffnen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already open in another Kerfwise window. Saving here replaces the task that window has open.</source>
        <translation>„%1“ ist bereits in einem anderen Kerfwise-Fenster geöffnet. Wenn Sie hier speichern, ersetzen Sie den Auftrag, den jenes Fenster geöffnet hat.</translation>
    </message>
    <message>
        <source>Save anyway</source>
        <translation>Trotzdem speichern</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and the drawings numbered after it already exist. Replace them?</source>
        <translation>„%1“ und die danach nummerierten Zeichnungen gibt es schon. Ersetzen?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Cannot read &apos;%1&apos;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>csv::Import</name>
    <message>
        <source>the text is not UTF-8; save the file as UTF-8 text, or choose the code page it is in (Windows-1252, GBK)</source>
        <translation>der Text ist kein UTF-8; speichern Sie die Datei als UTF-8-Text oder wählen Sie ihre Codepage (Windows-1252, GBK)</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>a quoted field is never closed</source>
        <translation>ein Feld in Anführungszeichen wird nie geschlossen</translation>
    </message>
    <message>
        <source>text after the closing quote of a field</source>
        <translation>Text nach dem schließenden Anführungszeichen eines Feldes</translation>
    </message>
    <message>
        <source>the text is not %1; choose the code page the file is in</source>
        <translation>der Text ist nicht %1; wählen Sie die Codepage der Datei</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>thickness</source>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>quantity</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>grain</source>
        <translation>Maserung</translation>
    </message>
    <message>
        <source>rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>kerf</source>
        <translation>Schnittfuge</translation>
    </message>
    <message>
        <source>min cut</source>
        <translation>Mindestschnitt</translation>
    </message>
    <message>
        <source>use first</source>
        <translation>Zuerst verwenden</translation>
    </message>
    <message>
        <source>band top</source>
        <translation>Kantenband oben</translation>
    </message>
    <message>
        <source>band bottom</source>
        <translation>Kantenband unten</translation>
    </message>
    <message>
        <source>band left</source>
        <translation>Kantenband links</translation>
    </message>
    <message>
        <source>band right</source>
        <translation>Kantenband rechts</translation>
    </message>
    <message>
        <source>trim left</source>
        <translation>Besäumung links</translation>
    </message>
    <message>
        <source>trim right</source>
        <translation>Besäumung rechts</translation>
    </message>
    <message>
        <source>trim top</source>
        <translation>Besäumung oben</translation>
    </message>
    <message>
        <source>trim bottom</source>
        <translation>Besäumung unten</translation>
    </message>
    <message>
        <source>extra length</source>
        <translation>Zugabe</translation>
    </message>
    <message>
        <source>ignored</source>
        <translation>ignoriert</translation>
    </message>
    <message>
        <source>(column %1)</source>
        <translation>(Spalte %1)</translation>
    </message>
    <message>
        <source>%1 (column %2)</source>
        <translation>%1 (Spalte %2)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>columns not imported: %1</source>
        <translation>nicht importierte Spalten: %1</translation>
    </message>
    <message>
        <source>no material</source>
        <translation>kein Material</translation>
    </message>
    <message>
        <source>no raw in the task is of %1, %2 thick: 1 part kind (the first on line %3) cannot be cut until one is added</source>
        <translation>keine Platte im Auftrag ist aus %1, %2 dick: 1 Teileart (die erste in Zeile %3) kann erst zugeschnitten werden, wenn eine hinzugefügt ist</translation>
    </message>
    <message>
        <source>no raw in the task is of %1, %2 thick: %4 part kinds (the first on line %3) cannot be cut until one is added</source>
        <translation>keine Platte im Auftrag ist aus %1, %2 dick: %4 Teilearten (die erste in Zeile %3) können erst zugeschnitten werden, wenn eine hinzugefügt ist</translation>
    </message>
    <message>
        <source>the band&apos;s name is missing</source>
        <translation>der Name des Kantenbands fehlt</translation>
    </message>
    <message>
        <source>the left and right trims leave nothing of the length</source>
        <translation>die linke und rechte Besäumung lassen von der Länge nichts übrig</translation>
    </message>
    <message>
        <source>the top and bottom trims leave nothing of the width</source>
        <translation>die obere und untere Besäumung lassen von der Breite nichts übrig</translation>
    </message>
    <message>
        <source>(%1) %2</source>
        <translation>(%1) %2</translation>
    </message>
    <message>
        <source>a part&apos;s size cannot be unlimited</source>
        <translation>ein Teilemaß kann nicht unbegrenzt sein</translation>
    </message>
    <message>
        <source>a band&apos;s width cannot be unlimited</source>
        <translation>die Breite eines Kantenbands kann nicht unbegrenzt sein</translation>
    </message>
    <message>
        <source>the size is missing</source>
        <translation>das Maß fehlt</translation>
    </message>
    <message>
        <source>the size must be above 0</source>
        <translation>das Maß muss größer als 0 sein</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is negative</source>
        <translation>„%1“ ist negativ</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a length</source>
        <translation>„%1“ ist keine Länge</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no whole number of 1/%2 inch: write %3 or %4</source>
        <translation>„%1“ ist kein ganzzahliges Vielfaches von 1/%2 Zoll: schreiben Sie %3 oder %4</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large</source>
        <translation>„%1“ ist zu groß</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is 0 in the task&apos;s units; the smallest length it holds is %2</source>
        <translation>„%1“ ist in den Einheiten des Auftrags 0; die kleinste darstellbare Länge ist %2</translation>
    </message>
    <message>
        <source>the quantity must be at least 1</source>
        <translation>die Anzahl muss mindestens 1 sein</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither yes nor no</source>
        <translation>„%1“ ist weder ja noch nein</translation>
    </message>
    <message>
        <source>line %1 above the header is not imported</source>
        <translation>Zeile %1 über der Kopfzeile wird nicht importiert</translation>
    </message>
    <message>
        <source>lines %1 to %2 above the header are not imported</source>
        <translation>die Zeilen %1 bis %2 über der Kopfzeile werden nicht importiert</translation>
    </message>
    <message>
        <source>the file is empty; the first line names the columns</source>
        <translation>die Datei ist leer; die erste Zeile benennt die Spalten</translation>
    </message>
    <message>
        <source>no column holds the %1</source>
        <translation>keine Spalte enthält: %1</translation>
    </message>
    <message>
        <source>a second column holds the %1</source>
        <translation>eine zweite Spalte enthält: %1</translation>
    </message>
    <message>
        <source>no quantity column: every quantity is 1</source>
        <translation>keine Spalte für die Anzahl: jede Anzahl ist 1</translation>
    </message>
    <message>
        <source>no quantity column: every stock is unlimited</source>
        <translation>keine Spalte für die Anzahl: jeder Bestand ist unbegrenzt</translation>
    </message>
    <message>
        <source>the row has %1 fields where the header has %2: a separator too many (a decimal comma in a comma-separated file?)</source>
        <translation>die Zeile hat %1 Felder, die Kopfzeile %2: ein Trennzeichen zu viel (ein Dezimalkomma in einer kommagetrennten Datei?)</translation>
    </message>
    <message>
        <source>the task has no band &apos;%1&apos;: it is added with thickness 0 (a bands list gives its sizes)</source>
        <translation>der Auftrag hat kein Kantenband „%1“: es wird mit der Dicke 0 hinzugefügt (eine Kantenbandliste gibt seine Maße an)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has thousands separators; write the number without them</source>
        <translation>„%1“ hat Tausendertrennzeichen; schreiben Sie die Zahl ohne sie</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>„%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is ambiguous: it reads as %2 or as %3; write it without a thousands separator or with another number of decimals</source>
        <translation>„%1“ ist mehrdeutig: es liest sich als %2 oder als %3; schreiben Sie es ohne Tausendertrennzeichen oder mit einer anderen Anzahl Nachkommastellen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has a decimal point while the file&apos;s numbers use a decimal comma</source>
        <translation>„%1“ hat einen Dezimalpunkt, die Zahlen der Datei aber ein Dezimalkomma</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has a decimal comma while the file&apos;s numbers use a decimal point</source>
        <translation>„%1“ hat ein Dezimalkomma, die Zahlen der Datei aber einen Dezimalpunkt</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number</source>
        <translation>„%1“ ist keine ganze Zahl</translation>
    </message>
</context>
<context>
    <name>csvin::TForm1</name>
    <message>
        <source>(ignore)</source>
        <translation>(ignorieren)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Length (X size)</source>
        <translation>Länge (X-Maß)</translation>
    </message>
    <message>
        <source>Width (Y size)</source>
        <translation>Breite (Y-Maß)</translation>
    </message>
    <message>
        <source>Thickness (Z size)</source>
        <translation>Dicke (Z-Maß)</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Grain (yes: do not turn)</source>
        <translation>Maserung (ja: nicht drehen)</translation>
    </message>
    <message>
        <source>Rotate (no: do not turn)</source>
        <translation>Drehen (nein: nicht drehen)</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.tsv *.txt)|*.csv;*.tsv;*.txt|All files (*)|*</source>
        <translation>CSV-Dateien (*.csv *.tsv *.txt)|*.csv;*.tsv;*.txt|Alle Dateien (*)|*</translation>
    </message>
    <message>
        <source>Choose file...</source>
        <translation>Datei wählen...</translation>
    </message>
    <message>
        <source>Parts list</source>
        <translation>Teileliste</translation>
    </message>
    <message>
        <source>Raws list</source>
        <translation>Plattenliste</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Append as:</source>
        <translation>Anhängen als:</translation>
    </message>
    <message>
        <source>Choose what each column holds; sizes are in the task&apos;s display unit.</source>
        <translation>Wählen Sie, was jede Spalte enthält; Maße gelten in der Anzeigeeinheit des Auftrags.</translation>
    </message>
    <message>
        <source>Problems (nothing is imported while there is one):</source>
        <translation>Probleme (solange eines besteht, wird nichts importiert):</translation>
    </message>
    <message>
        <source>Holds</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Kopfzeile</translation>
    </message>
    <message numerus="yes">
        <source>Import %n row(s)</source>
        <translation>
            <numerusform>%n Zeile importieren</numerusform>
            <numerusform>%n Zeilen importieren</numerusform>
        </translation>
    </message>
    <message>
        <source>Kerf (raws)</source>
        <translation>Schnittfuge (Platten)</translation>
    </message>
    <message>
        <source>Minimum cut (raws)</source>
        <translation>Mindestschnitt (Platten)</translation>
    </message>
    <message>
        <source>Use first (raws)</source>
        <translation>Zuerst verwenden (Platten)</translation>
    </message>
    <message>
        <source>Band on the top edge</source>
        <translation>Kantenband an der oberen Kante</translation>
    </message>
    <message>
        <source>Band on the bottom edge</source>
        <translation>Kantenband an der unteren Kante</translation>
    </message>
    <message>
        <source>Band on the left edge</source>
        <translation>Kantenband an der linken Kante</translation>
    </message>
    <message>
        <source>Band on the right edge</source>
        <translation>Kantenband an der rechten Kante</translation>
    </message>
    <message>
        <source>Trim, left edge</source>
        <translation>Besäumung, linke Kante</translation>
    </message>
    <message>
        <source>Trim, right edge</source>
        <translation>Besäumung, rechte Kante</translation>
    </message>
    <message>
        <source>Trim, top edge</source>
        <translation>Besäumung, obere Kante</translation>
    </message>
    <message>
        <source>Trim, bottom edge</source>
        <translation>Besäumung, untere Kante</translation>
    </message>
    <message>
        <source>Extra length (band)</source>
        <translation>Zugabe (Kantenband)</translation>
    </message>
    <message>
        <source>Import parts, raws or edge bands from a CSV file</source>
        <translation>Teile, Platten oder Kantenbänder aus einer CSV-Datei importieren</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>Western European (Windows-1252)</source>
        <translation>Westeuropäisch (Windows-1252)</translation>
    </message>
    <message>
        <source>Chinese (GBK)</source>
        <translation>Chinesisch (GBK)</translation>
    </message>
    <message>
        <source>Edge bands list</source>
        <translation>Kantenbandliste</translation>
    </message>
    <message>
        <source>Code page:</source>
        <translation>Zeichensatz:</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
</context>
<context>
    <name>csvout::TForm1</name>
    <message>
        <source>Export to a CSV file</source>
        <translation>In eine CSV-Datei exportieren</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>the parts list</source>
        <translation>die Teileliste</translation>
    </message>
    <message>
        <source>the raws list</source>
        <translation>die Plattenliste</translation>
    </message>
    <message>
        <source>the cut list with saw cuts and offcuts</source>
        <translation>die Zuschnittliste mit Sägeschnitten und Reststücken</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>the edge bands with pieces and metres</source>
        <translation>die Kantenbänder mit Stückzahl und Metern</translation>
    </message>
    <message>
        <source>CSV files (*.csv)|*.csv|Spreadsheet workbooks (*.xlsx)|*.xlsx|All files (*)|*</source>
        <translation>CSV-Dateien (*.csv)|*.csv|Tabellenarbeitsmappen (*.xlsx)|*.xlsx|Alle Dateien (*)|*</translation>
    </message>
    <message>
        <source>the layout: each piece placed and each offcut</source>
        <translation>das Schnittbild: jedes platzierte Teil und jedes Reststück</translation>
    </message>
    <message>
        <source>the costs of boards, bands and saw cuts</source>
        <translation>die Kosten der Platten, Kantenbänder und Sägeschnitte</translation>
    </message>
</context>
<context>
    <name>cutstats::SawStats</name>
    <message>
        <source>no material</source>
        <translation>kein Material</translation>
    </message>
</context>
<context>
    <name>kw::FileLock</name>
    <message>
        <source>&apos;%1&apos; is in use by another program that changes it; try again when it has ended</source>
        <translation>„%1“ wird gerade von einem anderen Programm geändert; versuchen Sie es erneut, wenn es beendet ist</translation>
    </message>
</context>
<context>
    <name>kw::GuardedApplication</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>kw::JobCheck</name>
    <message>
        <source>the parts lie on no board</source>
        <translation>die Teile liegen auf keiner Platte</translation>
    </message>
    <message>
        <source>Job %1: %2</source>
        <translation>Schnittbild %1: %2</translation>
    </message>
    <message>
        <source>%1 (no material name)</source>
        <translation>%1 (ohne Materialname)</translation>
    </message>
    <message>
        <source>part %1</source>
        <translation>Teil %1</translation>
    </message>
    <message>
        <source>%1 is not parked</source>
        <translation>%1 ist nicht abgelegt</translation>
    </message>
    <message>
        <source>%1 lies outside the board</source>
        <translation>%1 liegt außerhalb der Platte</translation>
    </message>
    <message>
        <source>%1 lies in the board&apos;s trim</source>
        <translation>%1 liegt in der Besäumung der Platte</translation>
    </message>
    <message>
        <source>%1 lies in no known direction (code %2)</source>
        <translation>%1 liegt in keiner bekannten Richtung (Code %2)</translation>
    </message>
    <message>
        <source>%1 lies in direction %2, which the part does not allow</source>
        <translation>%1 liegt in Richtung %2, die das Teil nicht erlaubt</translation>
    </message>
    <message>
        <source>%1 measures %2 x %3, not the part&apos;s %4 x %5 in direction %6</source>
        <translation>%1 misst %2 x %3 statt der %4 x %5 des Teils in Richtung %6</translation>
    </message>
    <message>
        <source>%1 is %2 on a board of %3</source>
        <translation>%1 ist %2 auf einer Platte aus %3</translation>
    </message>
    <message>
        <source>%1 overlaps %2</source>
        <translation>%1 überlappt %2</translation>
    </message>
    <message>
        <source>%1 lies closer to %2 than one saw kerf (%3)</source>
        <translation>%1 liegt näher an %2 als eine Schnittfuge (%3)</translation>
    </message>
    <message>
        <source>the parts cannot be cut apart by straight saw cuts</source>
        <translation>die Teile lassen sich nicht mit durchgehenden Sägeschnitten trennen</translation>
    </message>
    <message>
        <source>the cuts leave a strip of waste thinner than the minimum cut (%1)</source>
        <translation>die Schnitte lassen einen Abfallstreifen unter dem Mindestschnitt (%1)</translation>
    </message>
</context>
<context>
    <name>kw::Numbers</name>
    <message>
        <source>&apos;%1&apos; is ambiguous: write the decimal point as &apos;%2&apos; and no group separator (&apos;%3&apos;).</source>
        <translation>„%1“ ist mehrdeutig: Schreiben Sie das Dezimalzeichen als „%2“ und kein Tausendertrennzeichen („%3“).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number.</source>
        <translation>„%1“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no whole number of 1/%2 inch: write %3 or %4.</source>
        <translation>„%1“ ist kein ganzes Vielfaches von 1/%2 Zoll: Schreiben Sie %3 oder %4.</translation>
    </message>
</context>
<context>
    <name>kw::Task</name>
    <message>
        <source>Cannot change the type or sizes of %1 %2: layouts use it %3 times</source>
        <translation>Typ und Maße von %1 %2 lassen sich nicht ändern: %3-mal in Schnittbildern verwendet</translation>
    </message>
    <message>
        <source>Cannot change the type or sizes of this %1: layouts use it %2 times</source>
        <translation>Typ und Maße (%1) lassen sich nicht ändern: %2-mal in Schnittbildern verwendet</translation>
    </message>
    <message>
        <source>raw</source>
        <translation>Platte</translation>
    </message>
    <message>
        <source>part</source>
        <translation>Teil</translation>
    </message>
    <message>
        <source>The task&apos;s lengths are too large for a finer internal unit (%1 times %2)</source>
        <translation>Die Längen des Auftrags sind zu groß für eine feinere interne Einheit (%1 mal %2)</translation>
    </message>
    <message>
        <source>The length is not a number</source>
        <translation>Die Länge ist keine Zahl</translation>
    </message>
    <message>
        <source>The length %1 is too large for this task</source>
        <translation>Die Länge %1 ist zu groß für diesen Auftrag</translation>
    </message>
</context>
<context>
    <name>kw::TaskFile</name>
    <message>
        <source>Cannot read task file &apos;%1&apos;: %2</source>
        <translation>Die Auftragsdatei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>expected a whole number from %1 to %2</source>
        <translation>erwartet wird eine ganze Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>expected an object</source>
        <translation>erwartet wird ein Objekt</translation>
    </message>
    <message>
        <source>expected true or false</source>
        <translation>erwartet wird true oder false</translation>
    </message>
    <message>
        <source>expected a text</source>
        <translation>erwartet wird ein Text</translation>
    </message>
    <message>
        <source>expected a list</source>
        <translation>erwartet wird eine Liste</translation>
    </message>
    <message>
        <source>%1 (an index into bands)</source>
        <translation>%1 (ein Index in die Kantenbänder)</translation>
    </message>
    <message>
        <source>refers to a band, but the task has no bands</source>
        <translation>verweist auf ein Kantenband, aber der Auftrag hat keine Kantenbänder</translation>
    </message>
    <message>
        <source>%1 and %2 together (%3) must be smaller than %4 (%5)</source>
        <translation>%1 und %2 zusammen (%3) müssen kleiner sein als %4 (%5)</translation>
    </message>
    <message>
        <source>%1 (an index into raws)</source>
        <translation>%1 (ein Index in die Platten)</translation>
    </message>
    <message>
        <source>expected a number above 0</source>
        <translation>erwartet wird eine Zahl größer als 0</translation>
    </message>
    <message>
        <source>%1 (an index into parts)</source>
        <translation>%1 (ein Index in die Teile)</translation>
    </message>
    <message>
        <source>refers to a part, but the task has no parts</source>
        <translation>verweist auf ein Teil, aber der Auftrag hat keine Teile</translation>
    </message>
    <message>
        <source>expected one of 1, 2, 4, 8, 16, 32</source>
        <translation>erwartet wird einer der Werte 1, 2, 4, 8, 16, 32</translation>
    </message>
    <message>
        <source>%1 (an index into the job&apos;s cuts)</source>
        <translation>%1 (ein Index in die Zuschnitte des Schnittbilds)</translation>
    </message>
    <message>
        <source>not a Kerfwise task file (expected &quot;%1&quot;)</source>
        <translation>keine Kerfwise-Auftragsdatei (erwartet wird „%1“)</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>the file was written by a newer version of Kerfwise (format version %1)</source>
        <translation>die Datei wurde von einer neueren Version von Kerfwise geschrieben (Formatversion %1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Cannot save task file &apos;%1&apos;: %2</source>
        <translation>Die Auftragsdatei „%1“ kann nicht gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>legacy::ConverterForm</name>
    <message>
        <source>Lindar 2005 task files(*.cut)|*.cut|All files(*.*)|*.*</source>
        <translation>Lindar 2005-Auftragsdateien(*.cut)|*.cut|Alle Dateien(*.*)|*.*</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>legacyin::TForm1</name>
    <message>
        <source>Lindar 2005 file import</source>
        <translation>Lindar 2005-Datei importieren</translation>
    </message>
</context>
<context>
    <name>legacyout::TForm1</name>
    <message>
        <source>Export to Lindar 2005</source>
        <translation>Nach Lindar 2005 exportieren</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>vorn::TCheckLayouts</name>
    <message>
        <source>Check Layouts</source>
        <translation>Schnittbilder prüfen</translation>
    </message>
    <message>
        <source>1 fault</source>
        <translation>1 Fehler</translation>
    </message>
    <message>
        <source>%1 faults</source>
        <translation>%1 Fehler</translation>
    </message>
    <message>
        <source>1 job</source>
        <translation>1 Schnittbild</translation>
    </message>
    <message>
        <source>%1 jobs</source>
        <translation>%1 Schnittbildern</translation>
    </message>
    <message>
        <source>%1 in %2.</source>
        <translation>%1 in %2.</translation>
    </message>
    <message>
        <source>A plan printed now would not be right at the saw.</source>
        <translation>Ein jetzt gedruckter Plan wäre an der Säge nicht richtig.</translation>
    </message>
    <message>
        <source>Choose one to see it in the layout.</source>
        <translation>Wählen Sie einen, um ihn im Schnittbild zu sehen.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Print Anyway</source>
        <translation>Trotzdem drucken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Every job passes the layout check.</source>
        <translation>Alle Schnittbilder bestehen die Prüfung.</translation>
    </message>
</context>
<context>
    <name>vorn::TForm1</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Imports ...</source>
        <translation>Importe ...</translation>
    </message>
    <message>
        <source>Exports ...</source>
        <translation>Exporte ...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Plugins Manage ...</source>
        <translation>Plug-ins verwalten ...</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Optimieren</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>About ...</source>
        <translation>Über ...</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Vorn Task Files(*.vnt)</source>
        <translation>Vorn-Auftragsdateien(*.vnt)</translation>
    </message>
    <message>
        <source>All Files(*)</source>
        <translation>Alle Dateien(*)</translation>
    </message>
    <message>
        <source>KerfWise 2006 &quot;%1&quot;</source>
        <translation>KerfWise 2006 „%1“</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>The data has changed. Save it?</source>
        <translation>Die Daten wurden geändert. Speichern?</translation>
    </message>
    <message>
        <source>plug-ins</source>
        <translation>Plug-ins</translation>
    </message>
    <message>
        <source>Kerfwise - %1</source>
        <translation>Kerfwise - %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Running %1 ...</source>
        <translation>%1 läuft ...</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>System Error !</source>
        <translation>Systemfehler!</translation>
    </message>
    <message>
        <source>The plug-in %1 crashed. Its changes to the task may be incomplete.</source>
        <translation>Das Plug-in %1 ist abgestürzt. Seine Änderungen am Auftrag sind möglicherweise unvollständig.</translation>
    </message>
    <message>
        <source>The plug-in %1 failed (exit status %2).</source>
        <translation>Das Plug-in %1 ist fehlgeschlagen (Exit-Status %2).</translation>
    </message>
    <message>
        <source>Edge Bands</source>
        <translation>Kantenbänder</translation>
    </message>
    <message>
        <source>Check Layouts ...</source>
        <translation>Schnittbilder prüfen ...</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>%1  %2  (%3)</source>
        <translation>%1  %2  (%3)</translation>
    </message>
    <message>
        <source>Clear Recent Files</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is no longer there; it has been taken off the recent files.</source>
        <translation>Die Datei „%1“ ist nicht mehr vorhanden; sie wurde aus der Liste der zuletzt geöffneten Dateien entfernt.</translation>
    </message>
    <message>
        <source>The user manual is not installed. It is looked for as:
%1</source>
        <translation>Das Benutzerhandbuch ist nicht installiert. Es wird gesucht als:
%1</translation>
    </message>
    <message>
        <source>The user manual could not be opened: no program to show PDF files is set up on this system.

The manual is the file
%1
Open it with a PDF viewer.</source>
        <translation>Das Benutzerhandbuch konnte nicht geöffnet werden: Auf diesem System ist kein Programm zum Anzeigen von PDF-Dateien eingerichtet.

Das Handbuch ist die Datei
%1
Öffnen Sie sie mit einem PDF-Betrachter.</translation>
    </message>
    <message>
        <source>Kerfwise 2006 - cutting plans for boards - www.kerfwise.example</source>
        <translation>Kerfwise 2006 - Zuschnittpläne für Platten - www.kerfwise.example</translation>
    </message>
    <message>
        <source>Export ...</source>
        <translation>Exportieren ...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Layout as a spreadsheet workbook (*.xlsx)</source>
        <translation>Schnittbild als Tabellenarbeitsmappe (*.xlsx)</translation>
    </message>
    <message>
        <source>Layout as CSV (*.csv)</source>
        <translation>Schnittbild als CSV (*.csv)</translation>
    </message>
    <message>
        <source>Report as PDF (*.pdf)</source>
        <translation>Bericht als PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Drawing for machines, DXF (*.dxf)</source>
        <translation>Zeichnung für Maschinen, DXF (*.dxf)</translation>
    </message>
    <message>
        <source>Drawing of each job, SVG (*.svg)</source>
        <translation>Zeichnung jedes Schnittbilds, SVG (*.svg)</translation>
    </message>
    <message>
        <source>Kerfwise exports to files ending in .xlsx, .csv, .pdf, .dxf or .svg; &quot;%1&quot; is none of them.</source>
        <translation>Kerfwise exportiert in Dateien mit der Endung .xlsx, .csv, .pdf, .dxf oder .svg; „%1“ hat keine davon.</translation>
    </message>
    <message>
        <source>Nothing was exported to &quot;%1&quot;:
%2</source>
        <translation>Nach „%1“ wurde nichts exportiert:
%2</translation>
    </message>
</context>
<context>
    <name>vorn::TForm2</name>
    <message>
        <source>Plugins Manage</source>
        <translation>Plug-ins verwalten</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Plug-ins</translation>
    </message>
    <message>
        <source>Type :</source>
        <translation>Typ :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Name :</translation>
    </message>
    <message>
        <source>Location :</source>
        <translation>Ort :</translation>
    </message>
    <message>
        <source>Locate...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>Plugins List :</source>
        <translation>Plug-in-Liste :</translation>
    </message>
    <message>
        <source>TypeId</source>
        <translation>Typ-Nr.</translation>
    </message>
    <message>
        <source>Type Name</source>
        <translation>Typname</translation>
    </message>
    <message>
        <source>Plugin Name</source>
        <translation>Plug-in-Name</translation>
    </message>
    <message>
        <source>Program Location</source>
        <translation>Programmpfad</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>All Files(*)</source>
        <translation>Alle Dateien(*)</translation>
    </message>
</context>
<context>
    <name>vorncalc::CalcSession</name>
    <message>
        <source>%1 is %2, more than the optimiser can lay out (at most %3)</source>
        <translation>%1 ist %2, mehr als die Optimierung anordnen kann (höchstens %3)</translation>
    </message>
    <message>
        <source>XSize can not be infinite!</source>
        <translation>Das X-Maß darf nicht unbegrenzt sein!</translation>
    </message>
    <message>
        <source>Raw %1 %2</source>
        <translation>Platte %1 %2</translation>
    </message>
    <message>
        <source>Part %1 %2</source>
        <translation>Teil %1 %2</translation>
    </message>
</context>
<context>
    <name>vorncalc::TCalc</name>
    <message>
        <source>%1, and %2 are free for them</source>
        <translation>%1, frei sind dafür %2</translation>
    </message>
    <message>
        <source>more than the %1 free for them</source>
        <translation>mehr als die dafür freien %1</translation>
    </message>
    <message>
        <source>range %1 on %2 part kinds needs more memory than this computer can give: its candidates would take %3; choose a smaller range</source>
        <translation>der Suchbereich %1 bei %2 Teilearten braucht mehr Speicher, als dieser Rechner geben kann: seine Kandidaten belegten %3; wählen Sie einen kleineren Bereich</translation>
    </message>
</context>
<context>
    <name>vorncalc::TForm1</name>
    <message>
        <source>Job %1</source>
        <translation>Schnittbild %1</translation>
    </message>
    <message>
        <source>Rate: %1%          Searches: %2</source>
        <translation>Ausnutzung: %1%          Suchläufe: %2</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Task :</source>
        <translation>Auftrag :</translation>
    </message>
    <message>
        <source>Job :</source>
        <translation>Schnittbild :</translation>
    </message>
    <message>
        <source>Raw Strategy</source>
        <translation>Plattenstrategie</translation>
    </message>
    <message>
        <source>Least Material</source>
        <translation>Geringster Materialverbrauch</translation>
    </message>
    <message>
        <source>Small Parts First</source>
        <translation>Kleine Teile zuerst</translation>
    </message>
    <message>
        <source>Part Strategy</source>
        <translation>Teilestrategie</translation>
    </message>
    <message>
        <source>Tidy Blocks</source>
        <translation>Ordentliche Blöcke</translation>
    </message>
    <message>
        <source>Offcut Strategy</source>
        <translation>Reststückstrategie</translation>
    </message>
    <message>
        <source>Offcuts at the Bottom</source>
        <translation>Reststücke unten</translation>
    </message>
    <message>
        <source>Search Strategy</source>
        <translation>Suchstrategie</translation>
    </message>
    <message>
        <source>Range :</source>
        <translation>Umfang :</translation>
    </message>
    <message>
        <source>Fast :</source>
        <translation>Schnell :</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>File name is null!</source>
        <translation>Kein Dateiname angegeben!</translation>
    </message>
    <message>
        <source>International site: %1</source>
        <translation>Internationale Website: %1</translation>
    </message>
    <message>
        <source>Domestic site: %1</source>
        <translation>Inländische Website: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>a side is zero or negative</source>
        <translation>eine Seite ist null oder negativ</translation>
    </message>
    <message>
        <source>allows neither orientation</source>
        <translation>erlaubt keine Ausrichtung</translation>
    </message>
    <message>
        <source>leaves a strip thinner than the minimum cut size on every raw in stock</source>
        <translation>lässt auf jeder Platte im Lager einen Streifen unter dem Mindestschnitt</translation>
    </message>
    <message>
        <source>larger than every raw in stock</source>
        <translation>größer als jede Platte im Lager</translation>
    </message>
    <message>
        <source>These parts fit on no raw in stock and are left out of the calculation:</source>
        <translation>Diese Teile passen auf keine Platte im Lager und werden nicht berechnet:</translation>
    </message>
    <message>
        <source>Part %1: %2 (%3)</source>
        <translation>Teil %1: %2 (%3)</translation>
    </message>
    <message>
        <source>The other parts are calculated as usual.</source>
        <translation>Die übrigen Teile werden wie üblich berechnet.</translation>
    </message>
    <message>
        <source>no raw of this material: %1</source>
        <translation>keine Platte aus diesem Material: %1</translation>
    </message>
    <message>
        <source>Best layout: %1 boards, rate %2%, %3 s left</source>
        <translation>Bestes Schnittbild: %1 Platten, Ausnutzung %2%, noch %3 s</translation>
    </message>
    <message>
        <source>Best layout: looking for a first layout, %1 s left</source>
        <translation>Bestes Schnittbild: erstes Schnittbild wird gesucht, noch %1 s</translation>
    </message>
    <message>
        <source>Best Layout :</source>
        <translation>Bestes Schnittbild :</translation>
    </message>
    <message>
        <source>Time (s) :</source>
        <translation>Zeit (s) :</translation>
    </message>
    <message>
        <source>Finish Now</source>
        <translation>Jetzt fertigstellen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time limit</source>
        <translation>„%1“ ist keine gültige Zeitgrenze</translation>
    </message>
    <message>
        <source>%1: saw kerf is 0%2; parts are laid out without a saw cut between them</source>
        <translation>%1: Schnittfuge ist 0%2; die Teile werden ohne Sägeschnitt dazwischen angeordnet</translation>
    </message>
    <message>
        <source>Give %1 to %2 seconds (7 days).</source>
        <translation>Geben Sie %1 bis %2 Sekunden an (7 Tage).</translation>
    </message>
    <message>
        <source>The search range is too wide for the free memory; nothing was written.</source>
        <translation>Der Suchumfang ist zu groß für den freien Speicher; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>no board in stock</source>
        <translation>keine Platte im Lager</translation>
    </message>
    <message>
        <source>larger than every board of its material (%1)</source>
        <translation>größer als jede Platte seines Materials (%1)</translation>
    </message>
    <message>
        <source>Best layout: %1 boards (fewest possible %2), rate %3%, %4 s left</source>
        <translation>Bestes Schnittbild: %1 Platten (mindestens %2), Ausnutzung %3%, noch %4 s</translation>
    </message>
    <message>
        <source>Remnants</source>
        <translation>Reststücke</translation>
    </message>
    <message>
        <source>%1 remnants used, %2 boards saved</source>
        <translation>%1 Reststücke verwendet, %2 Platten gespart</translation>
    </message>
</context>
<context>
    <name>vornedit::ColSettings</name>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Spec</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>X-Size</source>
        <translation>X-Maß</translation>
    </message>
    <message>
        <source>Y-Size</source>
        <translation>Y-Maß</translation>
    </message>
    <message>
        <source>Z-Size</source>
        <translation>Z-Maß</translation>
    </message>
    <message>
        <source>Stock Number</source>
        <translation>Lagerbestand</translation>
    </message>
    <message>
        <source>Left Number</source>
        <translation>Restbestand</translation>
    </message>
    <message>
        <source>Used Number</source>
        <translation>Verbraucht</translation>
    </message>
    <message>
        <source>Cut Width</source>
        <translation>Schnittbreite</translation>
    </message>
    <message>
        <source>Cut Length</source>
        <translation>Schnittlänge</translation>
    </message>
    <message>
        <source>Min Cut Size</source>
        <translation>Mindestschnitt</translation>
    </message>
    <message>
        <source>Use First</source>
        <translation>Zuerst verwenden</translation>
    </message>
    <message>
        <source>Trim Left</source>
        <translation>Besäumung links</translation>
    </message>
    <message>
        <source>Trim Right</source>
        <translation>Besäumung rechts</translation>
    </message>
    <message>
        <source>Trim Top</source>
        <translation>Besäumung oben</translation>
    </message>
    <message>
        <source>Trim Bottom</source>
        <translation>Besäumung unten</translation>
    </message>
    <message>
        <source>DirXY</source>
        <translation>Richtung XY</translation>
    </message>
    <message>
        <source>DirYX</source>
        <translation>Richtung YX</translation>
    </message>
    <message>
        <source>DirXZ</source>
        <translation>Richtung XZ</translation>
    </message>
    <message>
        <source>DirZX</source>
        <translation>Richtung ZX</translation>
    </message>
    <message>
        <source>DirYZ</source>
        <translation>Richtung YZ</translation>
    </message>
    <message>
        <source>DirZY</source>
        <translation>Richtung ZY</translation>
    </message>
    <message>
        <source>DirID</source>
        <translation>Richtungs-Nr.</translation>
    </message>
    <message>
        <source>Plan Number</source>
        <translation>Soll-Anzahl</translation>
    </message>
    <message>
        <source>Band Top</source>
        <translation>Kante oben</translation>
    </message>
    <message>
        <source>Band Bottom</source>
        <translation>Kante unten</translation>
    </message>
    <message>
        <source>Band Left</source>
        <translation>Kante links</translation>
    </message>
    <message>
        <source>Band Right</source>
        <translation>Kante rechts</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
</context>
<context>
    <name>vornedit::GridCells</name>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Quader</translation>
    </message>
</context>
<context>
    <name>vornedit::StatusTexts</name>
    <message>
        <source>Task Rate:%1</source>
        <translation>Gesamtausnutzung:%1</translation>
    </message>
    <message>
        <source>Raw Size(%1)%2:%3x%4x%5</source>
        <translation>Plattenmaß(%1)%2:%3x%4x%5</translation>
    </message>
    <message>
        <source>Repeat:%1</source>
        <translation>Wiederholungen:%1</translation>
    </message>
    <message>
        <source>Job Rate:%1</source>
        <translation>Ausnutzung:%1</translation>
    </message>
</context>
<context>
    <name>vornedit::TBandsForm</name>
    <message>
        <source>Edge Bands</source>
        <translation>Kantenbänder</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Extra Length</source>
        <translation>Zugabe</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Sizes are finished sizes</source>
        <translation>Maße sind Fertigmaße</translation>
    </message>
    <message>
        <source>The parts&apos; sizes include their edge bands: each part is cut smaller by the thickness of the bands on its edges.</source>
        <translation>Die Teilemaße schließen die Kantenbänder ein: Jedes Teil wird um die Dicke der Kantenbänder an seinen Kanten kleiner zugeschnitten.</translation>
    </message>
    <message>
        <source>Band %1</source>
        <translation>Kantenband %1</translation>
    </message>
    <message>
        <source>A length must not be negative.</source>
        <translation>Eine Länge darf nicht negativ sein.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Price per Metre</source>
        <translation>Preis je Meter</translation>
    </message>
    <message>
        <source>A price must not be negative.</source>
        <translation>Ein Preis darf nicht negativ sein.</translation>
    </message>
</context>
<context>
    <name>vornedit::TForm1</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Default Material Type</source>
        <translation>Standard-Materialart</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Quader</translation>
    </message>
    <message>
        <source>Cut Parameters</source>
        <translation>Schnittparameter</translation>
    </message>
    <message>
        <source>Cut Width :</source>
        <translation>Schnittbreite :</translation>
    </message>
    <message>
        <source>Cut Length :</source>
        <translation>Schnittlänge :</translation>
    </message>
    <message>
        <source>Min Cut Size :</source>
        <translation>Mindestschnitt :</translation>
    </message>
    <message>
        <source>Length Unit :</source>
        <translation>Längeneinheit :</translation>
    </message>
    <message>
        <source>Area Unit :</source>
        <translation>Flächeneinheit :</translation>
    </message>
    <message>
        <source>Dec :</source>
        <translation>Nachkommastellen :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cut Width</source>
        <translation>Schnittbreite</translation>
    </message>
    <message>
        <source>Cut Length</source>
        <translation>Schnittlänge</translation>
    </message>
    <message>
        <source>Min Cut Size</source>
        <translation>Mindestschnitt</translation>
    </message>
    <message>
        <source>Length Unit</source>
        <translation>Längeneinheit</translation>
    </message>
    <message>
        <source>Area Unit</source>
        <translation>Flächeneinheit</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Length &amp;&amp; Area Units</source>
        <translation>Längen- &amp;&amp; Flächeneinheiten</translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Dezimal</translation>
    </message>
    <message>
        <source>Inches to 1/%1</source>
        <translation>Zoll auf 1/%1</translation>
    </message>
    <message>
        <source>Feet and inches</source>
        <translation>Fuß und Zoll</translation>
    </message>
    <message>
        <source>Lengths :</source>
        <translation>Längen :</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Price per Metre of Cut :</source>
        <translation>Preis je Meter Schnitt :</translation>
    </message>
    <message>
        <source>Currency :</source>
        <translation>Währung :</translation>
    </message>
    <message>
        <source>Price per Metre of Cut</source>
        <translation>Preis je Meter Schnitt</translation>
    </message>
    <message>
        <source>a price must not be negative.</source>
        <translation>ein Preis darf nicht negativ sein.</translation>
    </message>
</context>
<context>
    <name>vornedit::TForm2</name>
    <message>
        <source>Total Raw Area = %1 %2</source>
        <translation>Plattenfläche gesamt = %1 %2</translation>
    </message>
    <message>
        <source>Total Raw Number = %1</source>
        <translation>Plattenanzahl gesamt = %1</translation>
    </message>
    <message>
        <source>Total Part Area = %1 %2</source>
        <translation>Teilefläche gesamt = %1 %2</translation>
    </message>
    <message>
        <source>Total Part Number = %1</source>
        <translation>Teileanzahl gesamt = %1</translation>
    </message>
    <message>
        <source>Total Rate = %1</source>
        <translation>Ausnutzung gesamt = %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Raw No.</source>
        <translation>Platte</translation>
    </message>
    <message>
        <source>Raw Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Raw Spec</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Raw Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>XSize</source>
        <translation>X-Maß</translation>
    </message>
    <message>
        <source>YSize</source>
        <translation>Y-Maß</translation>
    </message>
    <message>
        <source>ZSize</source>
        <translation>Z-Maß</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Raws Used List :</source>
        <translation>Verwendete Platten :</translation>
    </message>
    <message>
        <source>Saw Cuts = %1</source>
        <translation>Sägeschnitte = %1</translation>
    </message>
    <message>
        <source>Saw Cuts = %1 (a layout is not cut through straight)</source>
        <translation>Sägeschnitte = %1 (ein Schnittbild ist nicht mit durchgehenden Schnitten trennbar)</translation>
    </message>
    <message>
        <source>Total Cut Length = %1 %2</source>
        <translation>Schnittlänge gesamt = %1 %2</translation>
    </message>
    <message>
        <source>Offcuts of at least %1 × %2: %3</source>
        <translation>Reststücke ab %1 × %2: %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Edge Bands Used :</source>
        <translation>Verwendete Kantenbänder :</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Kantenband</translation>
    </message>
    <message>
        <source>Edges</source>
        <translation>Kanten</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Stück</translation>
    </message>
    <message>
        <source>Metres</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>Boards Used = %1, Fewest Possible = %2</source>
        <translation>Verbrauchte Platten = %1, mindestens nötig = %2</translation>
    </message>
    <message>
        <source>%1: %2 used, fewest possible %3</source>
        <translation>%1: %2 verbraucht, mindestens %3</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>Platten</translation>
    </message>
    <message>
        <source>Remnants</source>
        <translation>Reststücke</translation>
    </message>
    <message>
        <source>Boards cost</source>
        <translation>Plattenkosten</translation>
    </message>
    <message>
        <source>Band cost</source>
        <translation>Kantenbandkosten</translation>
    </message>
    <message>
        <source>Cut cost</source>
        <translation>Schnittkosten</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Costs :</source>
        <translation>Kosten :</translation>
    </message>
    <message>
        <source>Costs (%1) :</source>
        <translation>Kosten (%1) :</translation>
    </message>
</context>
<context>
    <name>vornedit::TForm3</name>
    <message>
        <source>Raws Editor</source>
        <translation>Platteneditor</translation>
    </message>
</context>
<context>
    <name>vornedit::TForm5</name>
    <message>
        <source>Parts Editor</source>
        <translation>Teileeditor</translation>
    </message>
</context>
<context>
    <name>vornedit::TForm7</name>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>XSize</source>
        <translation>X-Maß</translation>
    </message>
    <message>
        <source>YSize</source>
        <translation>Y-Maß</translation>
    </message>
    <message>
        <source>ZSize</source>
        <translation>Z-Maß</translation>
    </message>
    <message>
        <source>Stock Number</source>
        <translation>Lagerbestand</translation>
    </message>
    <message>
        <source>Remain Number</source>
        <translation>Restbestand</translation>
    </message>
    <message>
        <source>Used Number</source>
        <translation>Verbraucht</translation>
    </message>
    <message>
        <source>Cut Width</source>
        <translation>Schnittbreite</translation>
    </message>
    <message>
        <source>Cut Length</source>
        <translation>Schnittlänge</translation>
    </message>
    <message>
        <source>Min Cut Size</source>
        <translation>Mindestschnitt</translation>
    </message>
    <message>
        <source>Use First</source>
        <translation>Zuerst verwenden</translation>
    </message>
    <message>
        <source>DirXY</source>
        <translation>Richtung XY</translation>
    </message>
    <message>
        <source>DirYX</source>
        <translation>Richtung YX</translation>
    </message>
    <message>
        <source>DirXZ</source>
        <translation>Richtung XZ</translation>
    </message>
    <message>
        <source>DirZX</source>
        <translation>Richtung ZX</translation>
    </message>
    <message>
        <source>DirYZ</source>
        <translation>Richtung YZ</translation>
    </message>
    <message>
        <source>DirZY</source>
        <translation>Richtung ZY</translation>
    </message>
    <message>
        <source>DirID</source>
        <translation>Richtungs-Nr.</translation>
    </message>
    <message>
        <source>Plan Number</source>
        <translation>Soll-Anzahl</translation>
    </message>
    <message>
        <source>Editor Options</source>
        <translation>Editor-Optionen</translation>
    </message>
    <message>
        <source>Raw Editor</source>
        <translation>Platteneditor</translation>
    </message>
    <message>
        <source>Part Editor</source>
        <translation>Teileeditor</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>Can Edit</source>
        <translation>Bearbeitbar</translation>
    </message>
    <message>
        <source>Tab Stop</source>
        <translation>Tabulatorstopp</translation>
    </message>
    <message>
        <source>Left Align</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Center Align</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Right Align</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>No column is chosen for the raws grid: it keeps its columns.</source>
        <translation>Für die Plattentabelle ist keine Spalte gewählt: Sie behält ihre Spalten.</translation>
    </message>
    <message>
        <source>No column is chosen for the parts grid: it keeps its columns.</source>
        <translation>Für die Teiletabelle ist keine Spalte gewählt: Sie behält ihre Spalten.</translation>
    </message>
    <message>
        <source>Trim Left</source>
        <translation>Besäumung links</translation>
    </message>
    <message>
        <source>Trim Right</source>
        <translation>Besäumung rechts</translation>
    </message>
    <message>
        <source>Trim Top</source>
        <translation>Besäumung oben</translation>
    </message>
    <message>
        <source>Trim Bottom</source>
        <translation>Besäumung unten</translation>
    </message>
    <message>
        <source>Band Top</source>
        <translation>Kante oben</translation>
    </message>
    <message>
        <source>Band Bottom</source>
        <translation>Kante unten</translation>
    </message>
    <message>
        <source>Band Left</source>
        <translation>Kante links</translation>
    </message>
    <message>
        <source>Band Right</source>
        <translation>Kante rechts</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
</context>
<context>
    <name>vornedit::TTaskEdit</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Value can not be modified when used number is not zero!</source>
        <translation>Der Wert kann nicht geändert werden, solange die verbrauchte Anzahl nicht null ist!</translation>
    </message>
    <message>
        <source>Operation is not allowed!</source>
        <translation>Dieser Vorgang ist nicht erlaubt!</translation>
    </message>
    <message>
        <source>Edit/Print Mode Switch</source>
        <translation>Bearbeiten/Drucken umschalten</translation>
    </message>
    <message>
        <source>Raws</source>
        <translation>Platten</translation>
    </message>
    <message>
        <source>Parts</source>
        <translation>Teile</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Dir XY</source>
        <translation>Richtung XY</translation>
    </message>
    <message>
        <source>Dir YX</source>
        <translation>Richtung YX</translation>
    </message>
    <message>
        <source>Dir XZ</source>
        <translation>Richtung XZ</translation>
    </message>
    <message>
        <source>Dir ZX</source>
        <translation>Richtung ZX</translation>
    </message>
    <message>
        <source>Dir YZ</source>
        <translation>Richtung YZ</translation>
    </message>
    <message>
        <source>Dir ZY</source>
        <translation>Richtung ZY</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Alles kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Grids Options</source>
        <translation>Tabellenoptionen</translation>
    </message>
    <message>
        <source>Add Job</source>
        <translation>Schnittbild hinzufügen</translation>
    </message>
    <message>
        <source>Delete Job</source>
        <translation>Schnittbild löschen</translation>
    </message>
    <message>
        <source>Clear All Jobs</source>
        <translation>Alle Schnittbilder löschen</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppieren</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Gruppierung aufheben</translation>
    </message>
    <message>
        <source>The task has no edge band named &quot;%1&quot;.</source>
        <translation>Der Auftrag hat kein Kantenband namens „%1“.</translation>
    </message>
    <message>
        <source>A trim must not be negative, and the two trims across the board must leave some of it.</source>
        <translation>Eine Besäumung darf nicht negativ sein, und die beiden gegenüberliegenden Besäumungen müssen etwas von der Platte übrig lassen.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <source>Edge Bands...</source>
        <translation>Kantenbänder...</translation>
    </message>
    <message>
        <source>The board must be larger than the two trims across it together.</source>
        <translation>Die Platte muss größer sein als die beiden gegenüberliegenden Besäumungen zusammen.</translation>
    </message>
</context>
<context>
    <name>vornprint</name>
    <message>
        <source>offcut %1 × %2</source>
        <translation>Reststück %1 × %2</translation>
    </message>
    <message>
        <source>%1, board %2 of %3</source>
        <translation>%1, Platte %2 von %3</translation>
    </message>
    <message>
        <source>Board %1 × %2 × %3%4, × %5 boards</source>
        <translation>Platte %1 × %2 × %3%4, × %5 Platten</translation>
    </message>
    <message>
        <source>Cutting plan</source>
        <translation>Zuschnittplan</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>vornprint::TForm1</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Als PDF speichern...</translation>
    </message>
    <message>
        <source>Fit Page</source>
        <translation>Seite einpassen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etiketten</translation>
    </message>
    <message>
        <source>Part labels, one per piece, on sheets of 3 × 8, instead of the report</source>
        <translation>Teileetiketten, eines je Stück, auf Bögen zu 3 × 8, statt des Berichts</translation>
    </message>
    <message>
        <source>This task is not a cutting plan: its layouts fail the check, so nothing is printed. Printed anyway, each page of a faulty job is marked &quot;NOT A CUTTING PLAN&quot;; the labels of faulty jobs are left out.</source>
        <translation>Dieser Auftrag ist kein Zuschnittplan: Seine Schnittbilder bestehen die Prüfung nicht, daher wird nichts gedruckt. Wird trotzdem gedruckt, ist jede Seite eines fehlerhaften Schnittbilds mit „KEIN ZUSCHNITTPLAN“ markiert; die Etiketten fehlerhafter Schnittbilder entfallen.</translation>
    </message>
    <message>
        <source>Print Anyway</source>
        <translation>Trotzdem drucken</translation>
    </message>
    <message>
        <source>Faults</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>vornprint::TReport</name>
    <message>
        <source>Numbers in the drawing: </source>
        <translation>Nummern in der Zeichnung: </translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Teil</translation>
    </message>
    <message>
        <source>X size</source>
        <translation>X-Maß</translation>
    </message>
    <message>
        <source>Y size</source>
        <translation>Y-Maß</translation>
    </message>
    <message>
        <source>Per board</source>
        <translation>Je Platte</translation>
    </message>
    <message>
        <source>In all</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Raw No.</source>
        <translation>Platte</translation>
    </message>
    <message>
        <source>Raw Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Raw Spec</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Raw Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>XSize</source>
        <translation>X-Maß</translation>
    </message>
    <message>
        <source>YSize</source>
        <translation>Y-Maß</translation>
    </message>
    <message>
        <source>ZSize</source>
        <translation>Z-Maß</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Schnittbild</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Platte</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plattenmaß</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>Platten</translation>
    </message>
    <message>
        <source>Job rate</source>
        <translation>Ausnutzung</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source> (continued)</source>
        <translation> (Fortsetzung)</translation>
    </message>
    <message>
        <source>Raw %1: %2, %3 × %4 × %5%6</source>
        <translation>Platte %1: %2, %3 × %4 × %5%6</translation>
    </message>
    <message>
        <source>No raw</source>
        <translation>Keine Platte</translation>
    </message>
    <message>
        <source>, × %1 boards</source>
        <translation>, × %1 Platten</translation>
    </message>
    <message>
        <source>Cutting report</source>
        <translation>Zuschnittbericht</translation>
    </message>
    <message>
        <source>Task: </source>
        <translation>Auftrag: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Datum: </translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Raws Used List :</source>
        <translation>Verwendete Platten :</translation>
    </message>
    <message>
        <source>Jobs</source>
        <translation>Schnittbilder</translation>
    </message>
    <message>
        <source>No board is laid out in this job.</source>
        <translation>In diesem Schnittbild ist keine Platte belegt.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>%1: %2, cut length %3%4%5</source>
        <translation>%1: %2, Schnittlänge %3%4%5</translation>
    </message>
    <message>
        <source> (a layout is not cut through straight)</source>
        <translation> (ein Schnittbild ist nicht mit durchgehenden Schnitten trennbar)</translation>
    </message>
    <message>
        <source>Offcuts of at least %1 × %2: %3</source>
        <translation>Reststücke ab %1 × %2: %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source> thick</source>
        <translation> dick</translation>
    </message>
    <message>
        <source>Saw cuts per board</source>
        <translation>Sägeschnitte je Platte</translation>
    </message>
    <message>
        <source>in all</source>
        <translation>gesamt</translation>
    </message>
    <message>
        <source> per board</source>
        <translation> je Platte</translation>
    </message>
    <message>
        <source>Saw cuts</source>
        <translation>Sägeschnitte</translation>
    </message>
    <message>
        <source>Edge bands, a thick line inside the banded edge: </source>
        <translation>Kantenbänder, als dicke Linie innen an der bekanteten Kante: </translation>
    </message>
    <message>
        <source>top</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>all</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>Cut size</source>
        <translation>Zuschnitt</translation>
    </message>
    <message>
        <source>Edge bands</source>
        <translation>Kantenbänder</translation>
    </message>
    <message>
        <source>Grain</source>
        <translation>Faser</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>saw cut 1, 2, … in the order they are made, marked near where the saw enters</source>
        <translation>Sägeschnitt 1, 2, … in der Reihenfolge der Ausführung, markiert nahe der Stelle, an der die Säge eintritt</translation>
    </message>
    <message>
        <source>grain: the part may not turn</source>
        <translation>Maserung: das Teil darf nicht gedreht werden</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Maß</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Fehlend</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>a side is zero or negative</source>
        <translation>eine Seite ist null oder negativ</translation>
    </message>
    <message>
        <source>larger than every board</source>
        <translation>größer als jede Platte</translation>
    </message>
    <message>
        <source>allows neither orientation</source>
        <translation>erlaubt keine Ausrichtung</translation>
    </message>
    <message>
        <source>leaves a strip under the minimum cut</source>
        <translation>lässt einen Streifen unter dem Mindestschnitt</translation>
    </message>
    <message>
        <source>no board of this material</source>
        <translation>keine Platte aus diesem Material</translation>
    </message>
    <message>
        <source>no board in stock</source>
        <translation>keine Platte im Lager</translation>
    </message>
    <message>
        <source>every board in stock is used</source>
        <translation>alle Platten im Lager sind verbraucht</translation>
    </message>
    <message>
        <source>planned more than placed</source>
        <translation>mehr geplant als platziert</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Kz.</translation>
    </message>
    <message>
        <source>Edge band</source>
        <translation>Kantenband</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Extra length</source>
        <translation>Zugabe</translation>
    </message>
    <message>
        <source>Edges</source>
        <translation>Kanten</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Stück</translation>
    </message>
    <message>
        <source>Metres</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>; trims: %1%2</source>
        <translation>; Besäumung: %1%2</translation>
    </message>
    <message>
        <source>Saw: kerf %1%3, minimum cut %2%3</source>
        <translation>Säge: Schnittfuge %1%3, Mindestschnitt %2%3</translation>
    </message>
    <message>
        <source>NOT A CUTTING PLAN: %1</source>
        <translation>KEIN ZUSCHNITTPLAN: %1</translation>
    </message>
    <message numerus="yes">
        <source>and %n more fault(s)</source>
        <translation>
            <numerusform>und %n weiterer Fehler</numerusform>
            <numerusform>und %n weitere Fehler</numerusform>
        </translation>
    </message>
    <message>
        <source>Parts left out</source>
        <translation>Nicht platzierte Teile</translation>
    </message>
    <message>
        <source>Jobs: %1</source>
        <translation>Schnittbilder: %1</translation>
    </message>
    <message>
        <source>Total %1: %2 boards, board area %3, part area %4, rate %5</source>
        <translation>Summe %1: %2 Platten, Fläche %3, Teile %4, Nutzung %5</translation>
    </message>
    <message>
        <source>larger than every board of its material</source>
        <translation>größer als jede Platte seines Materials</translation>
    </message>
    <message>
        <source>Fewest boards possible for %1: %2</source>
        <translation>Mindestens nötige Platten für %1: %2</translation>
    </message>
    <message>
        <source>Remnants</source>
        <translation>Reststücke</translation>
    </message>
    <message>
        <source>Boards cost</source>
        <translation>Plattenkosten</translation>
    </message>
    <message>
        <source>Band metres</source>
        <translation>Kantenband-Meter</translation>
    </message>
    <message>
        <source>Band cost</source>
        <translation>Kantenbandkosten</translation>
    </message>
    <message>
        <source>Cut metres</source>
        <translation>Schnittmeter</translation>
    </message>
    <message>
        <source>Cut cost</source>
        <translation>Schnittkosten</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Costs (%1)</source>
        <translation>Kosten (%1)</translation>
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
        <translation>%1  aus %2</translation>
    </message>
    <message>
        <source>Boards:</source>
        <translation>Platten:</translation>
    </message>
    <message>
        <source>  trims %1/%2/%3/%4</source>
        <translation>  Besäumung %1/%2/%3/%4</translation>
    </message>
    <message>
        <source>  %1  %2  %3%4  kerf %5%6  price %7  on hand %8</source>
        <translation>  %1  %2  %3%4  Schnittfuge %5%6  Preis %7  vorrätig %8</translation>
    </message>
    <message>
        <source>Remnants:</source>
        <translation>Reststücke:</translation>
    </message>
    <message>
        <source>  %1</source>
        <translation>  %1</translation>
    </message>
    <message>
        <source>Bands:</source>
        <translation>Kantenbänder:</translation>
    </message>
    <message>
        <source>  %1  %2  price %3 per metre</source>
        <translation>  %1  %2  Preis %3 je Meter</translation>
    </message>
    <message>
        <source>Added %1 and %2 of the library as raws; %3 priced</source>
        <translation>%1 und %2 aus dem Lager als Platten übernommen; Preise für %3</translation>
    </message>
    <message>
        <source>%1 board</source>
        <translation>%1 Platte</translation>
    </message>
    <message>
        <source>%1 boards</source>
        <translation>%1 Platten</translation>
    </message>
    <message>
        <source>%1 remnant</source>
        <translation>%1 Reststück</translation>
    </message>
    <message>
        <source>%1 remnants</source>
        <translation>%1 Reststücke</translation>
    </message>
    <message>
        <source>%1 band</source>
        <translation>%1 Kantenband</translation>
    </message>
    <message>
        <source>%1 bands</source>
        <translation>%1 Kantenbänder</translation>
    </message>
    <message>
        <source>%1 new remnant</source>
        <translation>%1 neues Reststück</translation>
    </message>
    <message>
        <source>%1 new remnants</source>
        <translation>%1 neue Reststücke</translation>
    </message>
    <message>
        <source>Took %1 and %2 off the library; %3</source>
        <translation>%1 und %2 aus dem Lager abgebucht; %3</translation>
    </message>
    <message>
        <source>Took %1 and %2 off the library; %3:</source>
        <translation>%1 und %2 aus dem Lager abgebucht; %3:</translation>
    </message>
</context>
<context>
    <name>vornstock::TForm1</name>
    <message>
        <source>Stock Library</source>
        <translation>Lagerbestand</translation>
    </message>
    <message>
        <source>Fill Raws from Library</source>
        <translation>Platten aus dem Lager übernehmen</translation>
    </message>
    <message>
        <source>Take Cut Boards off Library</source>
        <translation>Zugeschnittene Platten aus dem Lager abbuchen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
</TS>

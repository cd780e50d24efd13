<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ChildWindow</name>
    <message>
        <source>Tippora &amp;Website</source>
        <translation>Tippora-&amp;Website</translation>
    </message>
    <message>
        <source>Tippora Lite &amp;Website</source>
        <translation>Tippora-Lite-&amp;Website</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;6 From 49</source>
        <translation>&amp;6 aus 49</translation>
    </message>
    <message>
        <source>&amp;Bankroll</source>
        <translation>Spiel&amp;kasse</translation>
    </message>
    <message>
        <source>C&amp;ustomize 6</source>
        <translation>&amp;Stammzahlen 6</translation>
    </message>
    <message>
        <source>F&amp;avorites</source>
        <translation>&amp;Favoriten</translation>
    </message>
    <message>
        <source>&amp;Draws</source>
        <translation>&amp;Ziehungen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Drawn numbers: </source>
        <translation>Gezogene Zahlen: </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Draws tips for the "6 From 49" number lottery and keeps your base rows, favourite rows and bankroll.</source>
        <translation>Zieht Tipps für die Lotterie „6 aus 49“ und verwahrt Ihre Stammreihen, Lieblingsreihen und Ihr Spielkonto.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Zeigt diese Hilfe und endet.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Zeigt die Version und endet.</translation>
    </message>
    <message>
        <source>Speaks English (en) or German (de), whatever the desktop's language and the setting.</source>
        <translation>Spricht Englisch (en) oder Deutsch (de), gleich welche Sprache der Desktop und die Einstellung haben.</translation>
    </message>
    <message>
        <source>--language: "%1" is neither en nor de.</source>
        <translation>--language: „%1“ ist weder en noch de.</translation>
    </message>
</context>
<context>
    <name>GridWindow</name>
    <message>
        <source>File to &amp;Grid</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Tippora Help</source>
        <translation>Tippora-Hilfe</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;%1&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Die Hilfe ist nicht verfügbar&lt;/h2&gt;&lt;p&gt;%1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Die Hilfedatei %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The help file %1 could not be read: %2</source>
        <translation>Die Hilfedatei %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>&lt;p&gt;This copy of Tippora is installed: your files are in your own data folder.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Diese Tippora ist installiert: Ihre Dateien liegen in Ihrem eigenen Datenordner.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This copy of Tippora is portable: it keeps your files in its own folder.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Diese Tippora ist portabel: Sie bewahrt Ihre Dateien in ihrem eigenen Ordner auf.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Your files (the data folder)</source>
        <translation>Ihre Dateien (der Datenordner)</translation>
    </message>
    <message>
        <source>This help</source>
        <translation>Diese Hilfe</translation>
    </message>
    <message>
        <source>The printing module</source>
        <translation>Das Druckmodul</translation>
    </message>
    <message>
        <source>The settings</source>
        <translation>Die Einstellungen</translation>
    </message>
</context>
<context>
    <name>QtMessageBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorieren</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>RowEditor</name>
    <message>
        <source>Shift mode</source>
        <translation>Verschiebemodus</translation>
    </message>
</context>
<context>
    <name>SplashLabels</name>
    <message>
        <source>This program is free to use; lottery results come without any guarantee.</source>
        <translation>Dieses Programm ist kostenlos; für Lottozahlen wird keine Gewähr übernommen.</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <translation>Version %1.%2</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Double-click to visit Kestrow</source>
        <translation>Doppelklick besucht Kestrow</translation>
    </message>
    <message>
        <source>Licensed to:</source>
        <translation>Lizenziert für:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Kestrow's </source>
        <translation>Über Kestrows </translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <translation>Version %1.%2</translation>
    </message>
</context>
<context>
    <name>frmBankroll</name>
    <message>
        <source> - Bankroll</source>
        <translation> - Spielkasse</translation>
    </message>
    <message>
        <source>Bankroll</source>
        <translation>Spielkasse</translation>
    </message>
    <message>
        <source>Date Started</source>
        <translation>Begonnen am</translation>
    </message>
    <message>
        <source>Total Amount of Bets</source>
        <translation>Einsätze insgesamt</translation>
    </message>
    <message>
        <source>Total Amount Played</source>
        <translation>Gesamter Einsatz</translation>
    </message>
    <message>
        <source>Winnings  </source>
        <translation>Gewinne  </translation>
    </message>
    <message>
        <source>Total amount won</source>
        <translation>Gesamter Gewinn</translation>
    </message>
    <message>
        <source>Largest Win</source>
        <translation>Höchster Gewinn</translation>
    </message>
    <message>
        <source>Largest win to date</source>
        <translation>Höchster Gewinn bisher</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
</context>
<context>
    <name>frmCustomize6</name>
    <message>
        <source> - Customize 6</source>
        <translation> - Stammzahlen 6</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Zahlenfeld</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Resets the Keypad</source>
        <translation>Setzt das Zahlenfeld zurück</translation>
    </message>
    <message>
        <source>&amp;All Numbers</source>
        <translation>&amp;Alle Zahlen</translation>
    </message>
    <message>
        <source>Copies numbers to Custom Numbers</source>
        <translation>Übernimmt die Zahlen in die Tabelle</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Jackpot Generator</source>
        <translation>Tipp&amp;generator</translation>
    </message>
    <message>
        <source>&amp;Customize</source>
        <translation>&amp;Stammzahlen</translation>
    </message>
    <message>
        <source>&amp;Delete Grid Row</source>
        <translation>Tabellenzeile &amp;löschen</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Stammzahlen</translation>
    </message>
</context>
<context>
    <name>frmFavorites</name>
    <message>
        <source> - Favorites</source>
        <translation> - Favoriten</translation>
    </message>
    <message>
        <source>Double click to delete a row</source>
        <translation>Doppelklick löscht eine Zeile</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Zahlenfeld</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Resets the Keypad</source>
        <translation>Setzt das Zahlenfeld zurück</translation>
    </message>
    <message>
        <source>Copies numbers to Custom Numbers</source>
        <translation>Übernimmt die Zahlen in die Tabelle</translation>
    </message>
    <message>
        <source>F&amp;avorites</source>
        <translation>&amp;Favoriten</translation>
    </message>
    <message>
        <source>&amp;Delete Grid Row</source>
        <translation>Tabellenzeile &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Print Favorite Numbers</source>
        <translation>Favoriten &amp;drucken</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source> Version %1.%2</source>
        <translation> Version %1.%2</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>6 From 49</source>
        <translation>6 aus 49</translation>
    </message>
    <message>
        <source>7 From 49</source>
        <translation>7 aus 49</translation>
    </message>
    <message>
        <source>8 From 49</source>
        <translation>8 aus 49</translation>
    </message>
    <message>
        <source>9 From 49</source>
        <translation>9 aus 49</translation>
    </message>
    <message>
        <source>10 From 49</source>
        <translation>10 aus 49</translation>
    </message>
    <message>
        <source>11 From 49</source>
        <translation>11 aus 49</translation>
    </message>
    <message>
        <source>12 From 49</source>
        <translation>12 aus 49</translation>
    </message>
    <message>
        <source>13 From 49</source>
        <translation>13 aus 49</translation>
    </message>
    <message>
        <source>22 From 49</source>
        <translation>22 aus 49</translation>
    </message>
    <message>
        <source>26 From 49</source>
        <translation>26 aus 49</translation>
    </message>
    <message>
        <source>&amp;6 From 49</source>
        <translation>&amp;6 aus 49</translation>
    </message>
    <message>
        <source>&amp;7 From 49</source>
        <translation>&amp;7 aus 49</translation>
    </message>
    <message>
        <source>&amp;8 From 49</source>
        <translation>&amp;8 aus 49</translation>
    </message>
    <message>
        <source>&amp;9 From 49</source>
        <translation>&amp;9 aus 49</translation>
    </message>
    <message>
        <source>1&amp;0 From 49</source>
        <translation>1&amp;0 aus 49</translation>
    </message>
    <message>
        <source>1&amp;1 From 49</source>
        <translation>1&amp;1 aus 49</translation>
    </message>
    <message>
        <source>1&amp;2 From 49</source>
        <translation>1&amp;2 aus 49</translation>
    </message>
    <message>
        <source>1&amp;3 From 49</source>
        <translation>1&amp;3 aus 49</translation>
    </message>
    <message>
        <source>22 From &amp;49</source>
        <translation>22 aus &amp;49</translation>
    </message>
    <message>
        <source>26 &amp;From 49</source>
        <translation>26 &amp;aus 49</translation>
    </message>
    <message>
        <source> - 6 From 49</source>
        <translation> - 6 aus 49</translation>
    </message>
    <message>
        <source>System -- 49</source>
        <translation>Systemtipp – 49</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Generate Jackpot</source>
        <translation>Tipp ziehen</translation>
    </message>
    <message>
        <source>&amp;Generator</source>
        <translation>Tipp&amp;generator</translation>
    </message>
    <message>
        <source>Generate &amp;Jackpot</source>
        <translation>Tipp &amp;ziehen</translation>
    </message>
    <message>
        <source>&amp;System 49</source>
        <translation>&amp;Systemtipp 49</translation>
    </message>
</context>
<context>
    <name>frmURL</name>
    <message>
        <source>Kestrow website:</source>
        <translation>Website von Kestrow:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source> - Website</source>
        <translation> - Website</translation>
    </message>
    <message>
        <source> has been unable to establish an Internet connection.</source>
        <translation> konnte keine Internetverbindung herstellen.</translation>
    </message>
    <message>
        <source>Copy and paste one of the links below into your internet browser and then try to establish a connection.</source>
        <translation>Kopieren Sie einen der Links unten in Ihren Internetbrowser und versuchen Sie dann, eine Verbindung herzustellen.</translation>
    </message>
    <message>
        <source> Website:</source>
        <translation>-Website:</translation>
    </message>
</context>
<context>
    <name>modKestrowMsg</name>
    <message>
        <source>Do you want to delete this row from the grid?</source>
        <translation>Möchten Sie diese Zeile aus der Tabelle löschen?</translation>
    </message>
    <message>
        <source>The row you have selected is invalid. Please choose one with data in it.</source>
        <translation>Die gewählte Zeile ist ungültig. Bitte wählen Sie eine Zeile mit Zahlen.</translation>
    </message>
    <message>
        <source>You must have at least 2 Favorite numbers before filing to grid</source>
        <translation>Sie brauchen mindestens 2 Lieblingszahlen, bevor Sie sie übernehmen</translation>
    </message>
    <message>
        <source>Please enter only a Numeric value</source>
        <translation>Bitte geben Sie nur eine Zahl ein</translation>
    </message>
    <message>
        <source>Please enter a date</source>
        <translation>Bitte geben Sie ein Datum ein</translation>
    </message>
    <message>
        <source>No printer is set up. The page was saved as %1</source>
        <translation>Es ist kein Drucker eingerichtet. Die Seite wurde gespeichert als %1</translation>
    </message>
    <message>
        <source>You have either not selected a row to delete or there is no data in the row you have selected.<byte value="xd" />
Please select a data filled row to delete before continuing</source>
        <translation>Sie haben keine Zeile zum Löschen gewählt, oder die gewählte Zeile ist leer.<byte value="xd" />
Bitte wählen Sie eine Zeile mit Zahlen, bevor Sie fortfahren</translation>
    </message>
    <message>
        <source>You have reached the limit for your Customized numbers.<byte value="xd" />
To add a new row you must first delete one of your old Customized numbers</source>
        <translation>Sie haben die Höchstzahl Ihrer Stammzahlen erreicht.<byte value="xd" />
Für eine neue Zeile löschen Sie zuerst eine Ihrer alten Stammzahlen-Zeilen</translation>
    </message>
    <message>
        <source>You have not selected enough numbers to file-to-grid.<byte value="xd" />
Please pick at least seven numbers and try again</source>
        <translation>Sie haben nicht genug Zahlen zum Übernehmen gewählt.<byte value="xd" />
Bitte wählen Sie mindestens sieben Zahlen und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>You allready have 6 favorite numbers.<byte value="xd" />
%1 limits you to 6 numbers.<byte value="xd" />
To continue, either deselect a number or start a new favorite numbers listing.</source>
        <translation>Sie haben bereits 6 Lieblingszahlen.<byte value="xd" />
%1 erlaubt Ihnen 6 Zahlen.<byte value="xd" />
Um fortzufahren, nehmen Sie eine Zahl zurück oder beginnen Sie eine neue Favoritenzeile.</translation>
    </message>
    <message>
        <source>You have reached the limit for your Favorite numbers.<byte value="xd" />
To add a new row you must first delete one of your other listings</source>
        <translation>Sie haben die Höchstzahl Ihrer Favoriten erreicht.<byte value="xd" />
Für eine neue Zeile löschen Sie zuerst eine Ihrer anderen Zeilen</translation>
    </message>
    <message>
        <source>This row holds fewer than six different numbers.<byte value="xd" />
A row needs at least six numbers for a tip.</source>
        <translation>Diese Zeile enthält weniger als sechs verschiedene Zahlen.<byte value="xd" />
Für einen Tipp braucht eine Zeile mindestens sechs Zahlen.</translation>
    </message>
    <message>
        <source>The draws cannot be read.<byte value="xd" />
%1</source>
        <translation>Die Ziehungen können nicht gelesen werden.<byte value="xd" />
%1</translation>
    </message>
    <message>
        <source>The bookings could not be stored.<byte value="xd" />
%1</source>
        <translation>Die Buchungen konnten nicht gespeichert werden.<byte value="xd" />
%1</translation>
    </message>
    <message>
        <source>The bookings cannot be read.<byte value="xd" />
%1</source>
        <translation>Die Buchungen können nicht gelesen werden.<byte value="xd" />
%1</translation>
    </message>
</context>
</TS>
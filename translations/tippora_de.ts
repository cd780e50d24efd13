<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Accessible</name>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
</context>
<context>
    <name>BankrollBooking</name>
    <message>
        <source>: correct it in the Bankroll, then try again.</source>
        <translation>: Korrigieren Sie ihn in der Spielkasse und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Winnings</source>
        <translation>Gewinne</translation>
    </message>
    <message>
        <source>Total Amount of Bets</source>
        <translation>Einsätze insgesamt</translation>
    </message>
    <message>
        <source>Largest Win</source>
        <translation>Höchster Gewinn</translation>
    </message>
    <message>
        <source>The Bankroll&apos;s %1 holds an amount %2</source>
        <translation>Das Feld %1 der Spielkasse enthält einen Betrag %2</translation>
    </message>
    <message>
        <source>finer than a cent</source>
        <translation>feiner als ein Cent</translation>
    </message>
    <message>
        <source>too large to book into</source>
        <translation>zu groß zum Buchen</translation>
    </message>
    <message>
        <source>The Bankroll&apos;s Winnings less its Total Amount of Bets is a balance too large to hold: correct them in the Bankroll, then try again.</source>
        <translation>Die Gewinne der Spielkasse abzüglich ihrer Einsätze ergeben einen zu großen Saldo: Korrigieren Sie sie in der Spielkasse und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>BookingReport</name>
    <message>
        <source>%1 %2%3: staked %4, won %5.</source>
        <translation>%1: %2%3, Einsatz %4, Gewinn %5.</translation>
    </message>
    <message>
        <source>the draw of </source>
        <translation>die Ziehung vom </translation>
    </message>
    <message>
        <source>the draws from %1 to %2</source>
        <translation>die Ziehungen vom %1 bis %2</translation>
    </message>
    <message>
        <source>Booked</source>
        <translation>Gebucht</translation>
    </message>
    <message>
        <source>Taken back</source>
        <translation>Zurückgenommen</translation>
    </message>
    <message>
        <source>the draw of %1, tip %2</source>
        <translation>die Ziehung vom %1, Tipp %2</translation>
    </message>
    <message>
        <source>nothing was booked</source>
        <translation>nichts wurde gebucht</translation>
    </message>
    <message>
        <source>the run completes at the next start</source>
        <translation>der Lauf wird beim nächsten Start abgeschlossen</translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>Checks the Favorites rows and the tips given against the stored draws of DATE, or of FROM to TO (yyyy-MM-dd).</source>
        <translation>Prüft die Favoritenreihen und die angegebenen Tipps gegen die gespeicherten Ziehungen vom DATE, oder vom FROM bis TO (yyyy-MM-dd).</translation>
    </message>
    <message>
        <source>With --check or --add-ticket: a tip of 6 to 26 different numbers from 1 to 49 (may be repeated; a ticket takes 6, or a system of 7 to 13, 22 or 26).</source>
        <translation>Mit --check oder --add-ticket: ein Tipp aus 6 bis 26 verschiedenen Zahlen von 1 bis 49 (mehrmals möglich; ein Tipp hat 6 Zahlen, ein Systemtipp 7 bis 13, 22 oder 26).</translation>
    </message>
    <message>
        <source>With --check or --add-ticket: the ticket&apos;s Superzahl, 0 to 9 (--check: default the one last entered).</source>
        <translation>Mit --check oder --add-ticket: die Superzahl des Spielscheins, 0 bis 9 (--check: ohne Angabe die zuletzt eingegebene).</translation>
    </message>
    <message>
        <source>--check takes one date (yyyy-MM-dd) or one period FROM..TO.</source>
        <translation>--check nimmt ein Datum (yyyy-MM-dd) oder einen Zeitraum FROM..TO.</translation>
    </message>
    <message>
        <source>--check: &quot;%1&quot; is no date yyyy-MM-dd and no period FROM..TO with FROM not after TO.</source>
        <translation>--check: „%1“ ist kein Datum yyyy-MM-dd und kein Zeitraum FROM..TO mit FROM nicht nach TO.</translation>
    </message>
    <message>
        <source>--superzahl: &quot;%1&quot; is no digit from 0 to 9.</source>
        <translation>--superzahl: „%1“ ist keine Ziffer von 0 bis 9.</translation>
    </message>
    <message>
        <source>--superzahl: none given, and the ticket&apos;s Superzahl was never entered.</source>
        <translation>--superzahl: keine angegeben, und die Superzahl des Spielscheins wurde nie eingegeben.</translation>
    </message>
    <message>
        <source>No draws are stored in %1</source>
        <translation>In %1 sind keine Ziehungen gespeichert</translation>
    </message>
    <message>
        <source>No draw is stored from %1 to %2</source>
        <translation>Vom %1 bis %2 ist keine Ziehung gespeichert</translation>
    </message>
    <message>
        <source>The totals do not fit in an amount: a quote is far too large</source>
        <translation>Die Summen passen in keinen Betrag: eine Quote ist viel zu groß</translation>
    </message>
</context>
<context>
    <name>CheckModel</name>
    <message>
        <source> (no quote: %1)</source>
        <translation> (keine Quote: %1)</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>Classes</source>
        <translation>Gewinnklassen</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Gewinn</translation>
    </message>
    <message>
        <source>Booked</source>
        <translation>Gebucht</translation>
    </message>
</context>
<context>
    <name>CheckPanel</name>
    <message>
        <source>Totals</source>
        <translation>Summen</translation>
    </message>
    <message>
        <source>Please enter the Superzahl of your ticket (0 to 9).</source>
        <translation>Bitte geben Sie die Superzahl Ihres Spielscheins ein (0 bis 9).</translation>
    </message>
    <message>
        <source>Please select a draw in the list first.</source>
        <translation>Bitte wählen Sie zuerst eine Ziehung in der Liste.</translation>
    </message>
    <message>
        <source>No draw is stored for this period.</source>
        <translation>Für diesen Zeitraum ist keine Ziehung gespeichert.</translation>
    </message>
    <message>
        <source>Choose a draw in the list and press Check Draw, or a period and press Check Period.</source>
        <translation>Wählen Sie eine Ziehung in der Liste und drücken Sie „Ziehung prüfen“, oder einen Zeitraum und drücken Sie „Zeitraum prüfen“.</translation>
    </message>
    <message>
        <source>Ticket</source>
        <translation>Spielschein</translation>
    </message>
    <message>
        <source>The Superzahl of your ticket, 0 to 9</source>
        <translation>Die Superzahl Ihres Spielscheins, 0 bis 9</translation>
    </message>
    <message>
        <source>&amp;Superzahl</source>
        <translation>S&amp;uperzahl</translation>
    </message>
    <message>
        <source>The stake per row</source>
        <translation>Der Einsatz je Reihe</translation>
    </message>
    <message>
        <source>Stake per ro&amp;w</source>
        <translation>Einsatz &amp;je Reihe</translation>
    </message>
    <message>
        <source>F&amp;avorites</source>
        <translation>Favo&amp;riten</translation>
    </message>
    <message>
        <source>The tip in &quot;&amp;6 From 49&quot;</source>
        <translation>Der Tipp in „&amp;6 aus 49“</translation>
    </message>
    <message>
        <source>6 to 26 different numbers from 1 to 49, separated by blanks</source>
        <translation>6 bis 26 verschiedene Zahlen von 1 bis 49, durch Leerzeichen getrennt</translation>
    </message>
    <message>
        <source>Ti&amp;p</source>
        <translation>T&amp;ipp</translation>
    </message>
    <message>
        <source>A&amp;dd Tip</source>
        <translation>Tipp hi&amp;nzufügen</translation>
    </message>
    <message>
        <source>Remo&amp;ve Tip</source>
        <translation>Tipp ent&amp;fernen</translation>
    </message>
    <message>
        <source>Your tips</source>
        <translation>Ihre Tipps</translation>
    </message>
    <message>
        <source>&amp;Check Draw</source>
        <translation>Ziehung &amp;prüfen</translation>
    </message>
    <message>
        <source>Fro&amp;m</source>
        <translation>&amp;Von</translation>
    </message>
    <message>
        <source>U&amp;ntil</source>
        <translation>Bi&amp;s</translation>
    </message>
    <message>
        <source>Check P&amp;eriod</source>
        <translation>Zeitr&amp;aum prüfen</translation>
    </message>
    <message>
        <source>Check result</source>
        <translation>Prüfergebnis</translation>
    </message>
    <message>
        <source>&amp;Book into Bankroll</source>
        <translation>In die Spielkasse &amp;buchen</translation>
    </message>
    <message>
        <source>Bookin&amp;gs</source>
        <translation>Buchung&amp;en</translation>
    </message>
    <message>
        <source>Print Res&amp;ult</source>
        <translation>Ergebnis druc&amp;ken</translation>
    </message>
</context>
<context>
    <name>CheckPrintout</name>
    <message>
        <source>Superzahl %1, stake per row %2, printed %3</source>
        <translation>Superzahl %1, Einsatz je Reihe %2, gedruckt am %3</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>... and %1 more rows that won; the totals count them all.</source>
        <translation>... und %1 weitere Gewinnreihen; die Summen zählen sie alle.</translation>
    </message>
    <message>
        <source>Only the rows that won are listed; the totals count all %1.</source>
        <translation>Nur die Gewinnreihen sind aufgeführt; die Summen zählen alle %1.</translation>
    </message>
</context>
<context>
    <name>CheckReport</name>
    <message>
        <source>no hit</source>
        <translation>kein Treffer</translation>
    </message>
    <message>
        <source>1 hit: %1</source>
        <translation>1 Treffer: %1</translation>
    </message>
    <message>
        <source>%1 hits: %2</source>
        <translation>%1 Treffer: %2</translation>
    </message>
    <message>
        <source>, no Superzahl drawn</source>
        <translation>, keine Superzahl gezogen</translation>
    </message>
    <message>
        <source> and the Superzahl</source>
        <translation> und die Superzahl</translation>
    </message>
    <message>
        <source>Draws: %1   Tips: %2</source>
        <translation>Ziehungen: %1   Tipps: %2</translation>
    </message>
    <message>
        <source>Rows per class: </source>
        <translation>Reihen je Gewinnklasse: </translation>
    </message>
    <message>
        <source>Total cost: %1   Total win: %2   Net: %3</source>
        <translation>Einsatz gesamt: %1   Gewinn gesamt: %2   Saldo: %3</translation>
    </message>
    <message>
        <source>Total cost and win: too large to add up (a quote is far too large)</source>
        <translation>Einsatz und Gewinn gesamt: zu groß zum Addieren (eine Quote ist viel zu groß)</translation>
    </message>
    <message>
        <source>Won in draws without a quote, so not in the total win: class </source>
        <translation>Gewonnen in Ziehungen ohne Quote, daher nicht im Gesamtgewinn: Gewinnklasse </translation>
    </message>
    <message>
        <source>%1  %2 (%3): %4; %5; cost %6, win %7</source>
        <translation>%1  %2 (%3): %4; %5; Einsatz %6, Gewinn %7</translation>
    </message>
    <message>
        <source>; won but no quote: </source>
        <translation>; gewonnen, aber ohne Quote: </translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
</context>
<context>
    <name>CheckSession</name>
    <message>
        <source>6 From 49</source>
        <translation>6 aus 49</translation>
    </message>
    <message>
        <source>tip %1</source>
        <translation>Tipp %1</translation>
    </message>
    <message>
        <source>There is no tip to check.<byte value="xd"/>
Favorites rows need six numbers; the &quot;6 From 49&quot; window must be open with a tip drawn; or add a tip of your own.</source>
        <translation>Es gibt keinen Tipp zu prüfen.<byte value="xd"/>
Favoritenreihen brauchen sechs Zahlen; das Fenster „6 aus 49“ muss mit einem gezogenen Tipp offen sein; oder fügen Sie einen eigenen Tipp hinzu.</translation>
    </message>
    <message>
        <source>Draw of </source>
        <translation>Ziehung vom </translation>
    </message>
    <message>
        <source>The period ends before it begins.</source>
        <translation>Der Zeitraum endet, bevor er beginnt.</translation>
    </message>
    <message>
        <source>Draws from %1 to %2</source>
        <translation>Ziehungen vom %1 bis %2</translation>
    </message>
    <message>
        <source>Please check the draws first and select in the table the draws and tips to book.</source>
        <translation>Bitte prüfen Sie zuerst die Ziehungen und wählen Sie in der Tabelle die Ziehungen und Tipps zum Buchen.</translation>
    </message>
    <message>
        <source>The draw of %1 with the tip %2 is already booked.</source>
        <translation>Die Ziehung vom %1 mit dem Tipp %2 ist schon gebucht.</translation>
    </message>
    <message>
        <source>%1 booked into the Bankroll.<byte value="xd"/>
</source>
        <translation>%1 in die Spielkasse gebucht.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Nothing was booked: the bookings could not be stored.</source>
        <translation>Nichts wurde gebucht: Die Buchungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source> %1 booked already.</source>
        <translation> %1 schon gebucht.</translation>
    </message>
    <message>
        <source>Please check the draws first.</source>
        <translation>Bitte prüfen Sie zuerst die Ziehungen.</translation>
    </message>
    <message>
        <source>The check was sent to the default printer.</source>
        <translation>Die Prüfung wurde an den Standarddrucker geschickt.</translation>
    </message>
    <message>
        <source>favorite %1</source>
        <translation>Favorit %1</translation>
    </message>
</context>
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
        <translation>&amp;Eigene 6</translation>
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
        <translation>Ü&amp;ber Tippora</translation>
    </message>
    <message>
        <source>Drawn numbers: </source>
        <translation>Gezogene Zahlen: </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statusleiste</translation>
    </message>
</context>
<context>
    <name>CommandArguments</name>
    <message>
        <source> cannot be read</source>
        <translation> ist nicht lesbar</translation>
    </message>
    <message>
        <source>--tip &quot;%1&quot;: %2</source>
        <translation>--tip „%1“: %2</translation>
    </message>
    <message>
        <source>the booking run left unfinished cannot be completed: %1</source>
        <translation>die unvollendet gebliebene Buchung kann nicht abgeschlossen werden: %1</translation>
    </message>
    <message>
        <source>the bookings cannot be read: </source>
        <translation>die Buchungen sind nicht lesbar: </translation>
    </message>
    <message>
        <source>; the booking run left unfinished is not completed.</source>
        <translation>; die unvollendet gebliebene Buchung wird nicht abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Draws tips for the &quot;6 From 49&quot; number lottery and keeps your base rows, favourite rows and bankroll.</source>
        <translation>Zieht Tipps für die Lotterie „6 aus 49“ und verwahrt Ihre Stammreihen, Favoritenreihen und Ihre Spielkasse.</translation>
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
        <source>Speaks English (en) or German (de), whatever the desktop&apos;s language and the setting.</source>
        <translation>Spricht Englisch (en) oder Deutsch (de), gleich welche Sprache der Desktop und die Einstellung haben.</translation>
    </message>
    <message>
        <source>--language: &quot;%1&quot; is neither en nor de.</source>
        <translation>--language: „%1“ ist weder en noch de.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 ist mehr als einmal angegeben.</translation>
    </message>
    <message>
        <source>%1 cannot be given together; one command per run.</source>
        <translation>%1 können nicht zusammen angegeben werden; ein Befehl je Aufruf.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>--%1 goes with %2.</source>
        <translation>--%1 gehört zu %2.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
</context>
<context>
    <name>DrawCsv</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 gibt es nicht.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ist nicht lesbar: %2</translation>
    </message>
</context>
<context>
    <name>DrawEditor</name>
    <message>
        <source>Draw</source>
        <translation>Ziehung</translation>
    </message>
    <message>
        <source>The six numbers, typed with blanks between them or picked below</source>
        <translation>Die sechs Zahlen, mit Leerzeichen dazwischen getippt oder unten gewählt</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Zahlenfeld</translation>
    </message>
    <message>
        <source>Quotes per winning row</source>
        <translation>Quoten je Gewinnklasse</translation>
    </message>
    <message>
        <source>Class %1, in the form %2</source>
        <translation>Gewinnklasse %1, in der Form %2</translation>
    </message>
    <message>
        <source>Dat&amp;e:</source>
        <translation>Dat&amp;um:</translation>
    </message>
    <message>
        <source>&amp;Superzahl:</source>
        <translation>&amp;Superzahl:</translation>
    </message>
    <message>
        <source>N&amp;umbers:</source>
        <translation>Zahl&amp;en:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number. The numbers of a draw are whole numbers from 1 to 49.</source>
        <translation>„%1“ ist keine Zahl. Die Zahlen einer Ziehung sind ganze Zahlen von 1 bis 49.</translation>
    </message>
    <message>
        <source>A draw has six numbers; this one has %1.</source>
        <translation>Eine Ziehung hat sechs Zahlen; diese hat %1.</translation>
    </message>
    <message>
        <source>The numbers of a draw are 1 to 49; %1 is not one of them.</source>
        <translation>Die Zahlen einer Ziehung sind 1 bis 49; %1 gehört nicht dazu.</translation>
    </message>
    <message>
        <source>The number %1 is there twice; a draw has six different numbers.</source>
        <translation>Die Zahl %1 steht zweimal da; eine Ziehung hat sechs verschiedene Zahlen.</translation>
    </message>
    <message>
        <source>The Superzahl is one number from 0 to 9, or empty for a draw without one.</source>
        <translation>Die Superzahl ist eine Zahl von 0 bis 9, oder leer für eine Ziehung ohne.</translation>
    </message>
    <message>
        <source>The quote of class %1 is not an amount. Write it as %2, or leave it empty.</source>
        <translation>Die Quote der Gewinnklasse %1 ist kein Betrag. Schreiben Sie sie als %2, oder lassen Sie sie leer.</translation>
    </message>
</context>
<context>
    <name>DrawEdits</name>
    <message>
        <source>The draw of %1 is stored.</source>
        <translation>Die Ziehung vom %1 ist gespeichert.</translation>
    </message>
    <message>
        <source>A draw of %1 is already stored. Choose it in the list to change it.</source>
        <translation>Eine Ziehung vom %1 ist schon gespeichert. Wählen Sie sie in der Liste, um sie zu ändern.</translation>
    </message>
    <message>
        <source>The draw cannot be stored: </source>
        <translation>Die Ziehung kann nicht gespeichert werden: </translation>
    </message>
    <message>
        <source>The draw of %1 is changed.</source>
        <translation>Die Ziehung vom %1 ist geändert.</translation>
    </message>
    <message>
        <source>A draw of %1 is already stored.</source>
        <translation>Eine Ziehung vom %1 ist schon gespeichert.</translation>
    </message>
    <message>
        <source>The draw cannot be changed: </source>
        <translation>Die Ziehung kann nicht geändert werden: </translation>
    </message>
    <message>
        <source>The draw of %1 is deleted.</source>
        <translation>Die Ziehung vom %1 ist gelöscht.</translation>
    </message>
    <message>
        <source>The draw cannot be deleted: </source>
        <translation>Die Ziehung kann nicht gelöscht werden: </translation>
    </message>
</context>
<context>
    <name>DrawFrequencyPage</name>
    <message>
        <source>All draws</source>
        <translation>Alle Ziehungen</translation>
    </message>
    <message>
        <source>The last year</source>
        <translation>Das letzte Jahr</translation>
    </message>
    <message>
        <source>The last draws</source>
        <translation>Die letzten Ziehungen</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>Zeit&amp;raum:</translation>
    </message>
    <message>
        <source>Dra&amp;ws:</source>
        <translation>Ziehunge&amp;n:</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Gezogen</translation>
    </message>
    <message>
        <source>Frequencies</source>
        <translation>Häufigkeiten</translation>
    </message>
    <message>
        <source>Frequency chart</source>
        <translation>Häufigkeitsdiagramm</translation>
    </message>
    <message>
        <source>The counts are in the table Frequencies beside it.</source>
        <translation>Die Anzahlen stehen in der Tabelle Häufigkeiten daneben.</translation>
    </message>
    <message>
        <source>The draws cannot be read: </source>
        <translation>Die Ziehungen sind nicht lesbar: </translation>
    </message>
    <message>
        <source>Superzahl %1</source>
        <translation>Superzahl %1</translation>
    </message>
    <message>
        <source>; %1 with a Superzahl</source>
        <translation>; %1 mit Superzahl</translation>
    </message>
    <message>
        <source>No draws in this period.</source>
        <translation>Keine Ziehungen in diesem Zeitraum.</translation>
    </message>
    <message>
        <source>1 draw, on %1</source>
        <translation>1 Ziehung, am %1</translation>
    </message>
    <message>
        <source>%1 draws from %2 to %3</source>
        <translation>%1 Ziehungen vom %2 bis %3</translation>
    </message>
    <message>
        <source>Period shown</source>
        <translation>Gezeigter Zeitraum</translation>
    </message>
</context>
<context>
    <name>DrawImportSession</name>
    <message>
        <source>line %1: %2%3</source>
        <translation>Zeile %1: %2%3</translation>
    </message>
    <message>
        <source>The import was cancelled; nothing is stored.</source>
        <translation>Der Import wurde abgebrochen; nichts ist gespeichert.</translation>
    </message>
    <message>
        <source>Nothing is imported.</source>
        <translation>Nichts ist importiert.</translation>
    </message>
    <message>
        <source>Reading %1 ...</source>
        <translation>Lesen: %1 ...</translation>
    </message>
    <message>
        <source>The draws cannot be imported.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Die Ziehungen können nicht importiert werden.<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>%1 new or completed, %2 unchanged, %3, %4</source>
        <translation>%1 neu oder ergänzt, %2 unverändert, %3, %4</translation>
    </message>
    <message>
        <source>bad line</source>
        <translation>fehlerhafte Zeile</translation>
    </message>
    <message>
        <source>bad lines</source>
        <translation>fehlerhafte Zeilen</translation>
    </message>
    <message>
        <source>conflict: </source>
        <translation>Konflikt: </translation>
    </message>
    <message>
        <source>.<byte value="xd"/>
Where a date is stored with other numbers, the stored draw is kept.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>.<byte value="xd"/>
Wo ein Datum mit anderen Zahlen gespeichert ist, bleibt die gespeicherte Ziehung.<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
There is nothing to import.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Es gibt nichts zu importieren.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Import the %1?</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Die %1 importieren?</translation>
    </message>
    <message>
        <source>good line</source>
        <translation>gute Zeile</translation>
    </message>
    <message>
        <source>good lines</source>
        <translation>guten Zeilen</translation>
    </message>
    <message>
        <source>Storing %1 ...</source>
        <translation>Speichern: %1 ...</translation>
    </message>
    <message>
        <source>The draws cannot be stored; nothing is imported.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Die Ziehungen können nicht gespeichert werden; nichts ist importiert.<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Imported: </source>
        <translation>Importiert: </translation>
    </message>
    <message>
        <source>conflict</source>
        <translation>Konflikt</translation>
    </message>
    <message>
        <source>conflicts</source>
        <translation>Konflikte</translation>
    </message>
    <message>
        <source>draw</source>
        <translation>Ziehung</translation>
    </message>
    <message>
        <source>draws</source>
        <translation>Ziehungen</translation>
    </message>
</context>
<context>
    <name>DrawListModel</name>
    <message>
        <source>Superzahl</source>
        <translation>Superzahl</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>SZ</source>
        <translation>SZ</translation>
    </message>
</context>
<context>
    <name>DrawListView</name>
    <message>
        <source>Draws</source>
        <translation>Ziehungen</translation>
    </message>
</context>
<context>
    <name>DrawStoreNotice</name>
    <message>
        <source>The draw database cannot be used.<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
The file is kept as it is; the rest of the program works as before.</source>
        <translation>Die Ziehungsdatenbank ist nicht nutzbar.<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Die Datei bleibt, wie sie ist; der Rest des Programms arbeitet wie bisher.</translation>
    </message>
    <message>
        <source>Tippora.db was read through and is sound.</source>
        <translation>Tippora.db wurde ganz gelesen und ist in Ordnung.</translation>
    </message>
    <message>
        <source>The draw database is not sound.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Die Ziehungsdatenbank ist nicht in Ordnung.<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>DrawTransfer</name>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Import Draws</source>
        <translation>Ziehungen importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export Draws</source>
        <translation>Ziehungen exportieren</translation>
    </message>
    <message>
        <source>The draws cannot be exported.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Die Ziehungen können nicht exportiert werden.<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>%1 exported to %2.</source>
        <translation>%1 exportiert nach %2.</translation>
    </message>
</context>
<context>
    <name>DrawsCommand</name>
    <message>
        <source>%1 needs the name of a file.</source>
        <translation>%1 braucht den Namen einer Datei.</translation>
    </message>
    <message>
        <source>; nothing is imported</source>
        <translation>; nichts ist importiert</translation>
    </message>
    <message>
        <source>the draws cannot be stored; nothing is imported: </source>
        <translation>die Ziehungen können nicht gespeichert werden; nichts ist importiert: </translation>
    </message>
    <message>
        <source>; nothing is written.</source>
        <translation>; nichts ist geschrieben.</translation>
    </message>
    <message>
        <source>the draws cannot be exported: </source>
        <translation>die Ziehungen können nicht exportiert werden: </translation>
    </message>
    <message>
        <source>Imports the draws of a CSV file into the draw history and prints what it took.</source>
        <translation>Importiert die Ziehungen einer CSV-Datei in die Ziehungsliste und gibt aus, was übernommen wurde.</translation>
    </message>
    <message>
        <source>Writes every stored draw to a CSV file.</source>
        <translation>Schreibt alle gespeicherten Ziehungen in eine CSV-Datei.</translation>
    </message>
    <message>
        <source>conflict: </source>
        <translation>Konflikt: </translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>%1 holds no draws: every line that looks like one is bad.</source>
        <translation>%1 enthält keine Ziehungen: Jede Zeile, die wie eine aussieht, ist fehlerhaft.</translation>
    </message>
</context>
<context>
    <name>ErrorRoutine</name>
    <message>
        <source>An error has occured: </source>
        <translation>Ein Fehler ist aufgetreten: </translation>
    </message>
</context>
<context>
    <name>FrequencyChart</name>
    <message>
        <source>Numbers 1 to 49</source>
        <translation>Zahlen 1 bis 49</translation>
    </message>
    <message>
        <source>Superzahl 0 to 9</source>
        <translation>Superzahl 0 bis 9</translation>
    </message>
    <message>
        <source>Superzahl 0 to 9 (in %1 of %2 draws)</source>
        <translation>Superzahl 0 bis 9 (in %1 von %2 Ziehungen)</translation>
    </message>
    <message>
        <source>Superzahl %1</source>
        <translation>Superzahl %1</translation>
    </message>
    <message>
        <source>Number %1</source>
        <translation>Zahl %1</translation>
    </message>
    <message>
        <source>drawn once</source>
        <translation>einmal gezogen</translation>
    </message>
    <message>
        <source>drawn %1 times</source>
        <translation>%1-mal gezogen</translation>
    </message>
    <message>
        <source> in %1 draws</source>
        <translation> in %1 Ziehungen</translation>
    </message>
</context>
<context>
    <name>GridWindow</name>
    <message>
        <source>File to &amp;Grid</source>
        <translation>In die Ta&amp;belle</translation>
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
    <name>HitKeypad</name>
    <message>
        <source>Hits of the selected row</source>
        <translation>Treffer der gewählten Zeile</translation>
    </message>
    <message>
        <source>%1: hit</source>
        <translation>%1: Treffer</translation>
    </message>
    <message>
        <source>%1: drawn, not in the tip</source>
        <translation>%1: gezogen, nicht im Tipp</translation>
    </message>
    <message>
        <source>%1: in the tip</source>
        <translation>%1: im Tipp</translation>
    </message>
    <message>
        <source>%1, hit</source>
        <translation>%1, Treffer</translation>
    </message>
    <message>
        <source>%1, drawn</source>
        <translation>%1, gezogen</translation>
    </message>
    <message>
        <source>%1, %2: %3
Classes: %4</source>
        <translation>%1, %2: %3
Gewinnklassen: %4</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Treffer</translation>
    </message>
</context>
<context>
    <name>ListedLines</name>
    <message>
        <source>... and %1 more lines; all of them are in %2.</source>
        <translation>... und %1 weitere Zeilen; alle stehen in %2.</translation>
    </message>
</context>
<context>
    <name>MDIForm1</name>
    <message>
        <source>Exiting %1</source>
        <translation>Beenden von %1</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>6 from 49</source>
        <translation>6 aus 49</translation>
    </message>
    <message>
        <source>Customize Six</source>
        <translation>Eigene 6</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Bankroll</source>
        <translation>Spielkasse</translation>
    </message>
    <message>
        <source>Draws</source>
        <translation>Ziehungen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;6 from 49</source>
        <translation>&amp;6 aus 49</translation>
    </message>
    <message>
        <source>&amp;Bankroll</source>
        <translation>Spiel&amp;kasse</translation>
    </message>
    <message>
        <source>C&amp;ustomize 6</source>
        <translation>&amp;Eigene 6</translation>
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
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Tippora &amp;Website</source>
        <translation>Tippora-&amp;Website</translation>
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
        <translation>Ü&amp;ber Tippora</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>Weitere Werkzeuge</translation>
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
    <name>RegularFile</name>
    <message>
        <source>a FIFO</source>
        <translation>ein FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>no regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>%1 is not a regular file (%2)</source>
        <translation>%1 ist keine gewöhnliche Datei (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be checked: %2</source>
        <translation>%1 ist nicht prüfbar: %2</translation>
    </message>
    <message>
        <source>; nothing is written.</source>
        <translation>; nichts ist geschrieben.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 ist nicht schreibbar: %2</translation>
    </message>
</context>
<context>
    <name>RowEditor</name>
    <message>
        <source>Shift mode</source>
        <translation>Tauschmodus</translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Ungültiger Prozeduraufruf oder ungültiges Argument</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Speicher</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Index außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division durch Null</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Typen unverträglich</translation>
    </message>
    <message>
        <source>Object variable or With block variable not set</source>
        <translation>Objektvariable oder With-Blockvariable nicht festgelegt</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <source>Control array element doesn&apos;t exist</source>
        <translation>Steuerelementfeld-Element existiert nicht</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Ungültiger Eigenschaftswert</translation>
    </message>
    <message>
        <source>Printer error</source>
        <translation>Druckerfehler</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Anwendungs- oder objektdefinierter Fehler</translation>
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
    <name>Summary</name>
    <message>
        <source>%1 (deleted)</source>
        <translation>%1 (gelöscht)</translation>
    </message>
</context>
<context>
    <name>SummaryPrintout</name>
    <message>
        <source>%1  %2  draws %3  staked %4  won %5  net %6  largest %7  %8</source>
        <translation>%1  %2  Ziehungen %3  Einsatz %4  Gewinn %5  Saldo %6  Höchster Gewinn %7  %8</translation>
    </message>
    <message>
        <source>ticket </source>
        <translation>Spielschein </translation>
    </message>
    <message>
        <source>... and %1 more lines; the export holds them all.</source>
        <translation>... und %1 weitere Zeilen; der Export enthält sie alle.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Gedruckt am %1</translation>
    </message>
    <message>
        <source>Nothing is booked yet.</source>
        <translation>Noch ist nichts gebucht.</translation>
    </message>
    <message>
        <source>all</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>checks</source>
        <translation>Prüfungen</translation>
    </message>
</context>
<context>
    <name>Ticket</name>
    <message>
        <source>A ticket has 1 to %1 tips; this one has %2.</source>
        <translation>Ein Spielschein hat 1 bis %1 Tipps; dieser hat %2.</translation>
    </message>
    <message>
        <source>Tip %1 holds a number outside 1 to 49.</source>
        <translation>Tipp %1 enthält eine Zahl außerhalb von 1 bis 49.</translation>
    </message>
    <message>
        <source>Tip %1 has %2 numbers; a ticket takes 6, or a system of 7 to 13, 22 or 26.</source>
        <translation>Tipp %1 hat %2 Zahlen; ein Tipp hat 6 Zahlen, ein Systemtipp 7 bis 13, 22 oder 26.</translation>
    </message>
    <message>
        <source>The Superzahl is a digit from 0 to 9, not %1.</source>
        <translation>Die Superzahl ist eine Ziffer von 0 bis 9, nicht %1.</translation>
    </message>
    <message>
        <source>The ticket has no first draw date.</source>
        <translation>Der Spielschein hat kein Datum der ersten Ziehung.</translation>
    </message>
    <message>
        <source>The first draw date %1 is a %2, not a draw day of a ticket for %3.</source>
        <translation>Die erste Ziehung am %1 ist ein %2, kein Ziehungstag eines Spielscheins für %3.</translation>
    </message>
    <message>
        <source>Wednesdays</source>
        <translation>mittwochs</translation>
    </message>
    <message>
        <source>Saturdays</source>
        <translation>samstags</translation>
    </message>
    <message>
        <source>Wednesdays and Saturdays</source>
        <translation>mittwochs und samstags</translation>
    </message>
    <message>
        <source>A ticket runs for 1 to %1 weeks, or is open (0); not %2.</source>
        <translation>Ein Spielschein läuft 1 bis %1 Wochen, oder ist offen (0); nicht %2.</translation>
    </message>
    <message>
        <source>Only an open ticket is ended; this one runs for %1 weeks.</source>
        <translation>Nur ein offener Spielschein wird beendet; dieser läuft %1 Wochen.</translation>
    </message>
    <message>
        <source>The ticket cannot end on %1, before its first draw on %2.</source>
        <translation>Der Spielschein kann nicht am %1 enden, vor seiner ersten Ziehung am %2.</translation>
    </message>
    <message>
        <source>The stake per row cannot be below 0.</source>
        <translation>Der Einsatz je Reihe kann nicht unter 0 liegen.</translation>
    </message>
    <message>
        <source>Ticket %1 as stored makes no ticket: %2</source>
        <translation>Spielschein %1 ergibt, wie gespeichert, keinen Spielschein: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; are no draw days.</source>
        <translation>„%1“ sind keine Ziehungstage.</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
</context>
<context>
    <name>TicketForm</name>
    <message>
        <source>Ticket</source>
        <translation>Spielschein</translation>
    </message>
    <message>
        <source>6 to 26 different numbers from 1 to 49, separated by blanks</source>
        <translation>6 bis 26 verschiedene Zahlen von 1 bis 49, durch Leerzeichen getrennt</translation>
    </message>
    <message>
        <source>Tip (&amp;1 to 49)</source>
        <translation>Tipp (&amp;1 bis 49)</translation>
    </message>
    <message>
        <source>The ticket&apos;s tips</source>
        <translation>Die Tipps des Spielscheins</translation>
    </message>
    <message>
        <source>&amp;Add Tip</source>
        <translation>Tipp h&amp;inzufügen</translation>
    </message>
    <message>
        <source>Re&amp;move Tip</source>
        <translation>Tipp ent&amp;fernen</translation>
    </message>
    <message>
        <source>Fa&amp;vorites</source>
        <translation>Fa&amp;voriten</translation>
    </message>
    <message>
        <source>Adds the Favorites rows that hold six numbers</source>
        <translation>Fügt die Favoritenreihen mit sechs Zahlen hinzu</translation>
    </message>
    <message>
        <source>Adds the tip shown in the &quot;6 From 49&quot; window</source>
        <translation>Fügt den Tipp aus dem Fenster „6 aus 49“ hinzu</translation>
    </message>
    <message>
        <source>The Superzahl of the ticket, 0 to 9</source>
        <translation>Die Superzahl des Spielscheins, 0 bis 9</translation>
    </message>
    <message>
        <source>1 to 52 weeks, or open until you end the ticket</source>
        <translation>1 bis 52 Wochen, oder offen, bis Sie den Spielschein beenden</translation>
    </message>
    <message>
        <source>The stake per row</source>
        <translation>Der Einsatz je Reihe</translation>
    </message>
    <message>
        <source>Super&amp;zahl</source>
        <translation>&amp;Superzahl</translation>
    </message>
    <message>
        <source>Dra&amp;w days</source>
        <translation>Ziehungst&amp;age</translation>
    </message>
    <message>
        <source>Fir&amp;st draw</source>
        <translation>&amp;Erste Ziehung</translation>
    </message>
    <message>
        <source>Weeks (&amp;0 = open)</source>
        <translation>Wochen (&amp;0 = offen)</translation>
    </message>
    <message>
        <source>Stake &amp;per row</source>
        <translation>Einsatz &amp;je Reihe</translation>
    </message>
    <message>
        <source>Numbers of the tip</source>
        <translation>Zahlen des Tipps</translation>
    </message>
    <message>
        <source>A ticket holds at most %1 tips; this one has room for %2 more.</source>
        <translation>Ein Spielschein fasst höchstens %1 Tipps; auf diesem ist noch Platz für %2.</translation>
    </message>
    <message>
        <source>No Favorites row holds six numbers.</source>
        <translation>Keine Favoritenreihe enthält sechs Zahlen.</translation>
    </message>
    <message>
        <source>The &quot;6 From 49&quot; window must be open with a tip drawn.</source>
        <translation>Das Fenster „6 aus 49“ muss mit einem gezogenen Tipp offen sein.</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Add Ti&amp;cket</source>
        <translation>S&amp;pielschein hinzufügen</translation>
    </message>
    <message>
        <source>Chan&amp;ge</source>
        <translation>&amp;Ändern</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>L&amp;öschen</translation>
    </message>
    <message>
        <source>&quot;&amp;6 From 49&quot;</source>
        <translation>„&amp;6 aus 49“</translation>
    </message>
</context>
<context>
    <name>TicketLife</name>
    <message>
        <source>Ticket %1 runs for %2 weeks and ends by itself; only an open ticket is ended.</source>
        <translation>Spielschein %1 läuft %2 Wochen und endet von selbst; nur ein offener Spielschein wird beendet.</translation>
    </message>
    <message>
        <source>The ticket&apos;s bookings are too large to add up.</source>
        <translation>Die Buchungen des Spielscheins sind zu groß zum Addieren.</translation>
    </message>
    <message>
        <source>Ticket %1 is ended already.</source>
        <translation>Spielschein %1 ist schon beendet.</translation>
    </message>
    <message>
        <source>Ticket %1 has not begun: its first draw is on %2. Delete it instead.</source>
        <translation>Spielschein %1 hat noch nicht begonnen: Seine erste Ziehung ist am %2. Löschen Sie ihn stattdessen.</translation>
    </message>
</context>
<context>
    <name>TicketListModel</name>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Wednesday and Saturday</source>
        <translation>Mittwoch und Samstag</translation>
    </message>
    <message>
        <source>Wed, Sat</source>
        <translation>Mi, Sa</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>zu groß</translation>
    </message>
    <message>
        <source> + %1 unpriced</source>
        <translation> + %1 ohne Quote</translation>
    </message>
    <message>
        <source>Ticket</source>
        <translation>Spielschein</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Erste</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Letzte</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Reihen</translation>
    </message>
    <message>
        <source>Staked</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewinn</translation>
    </message>
    <message>
        <source>Unbooked</source>
        <translation>Ungebucht</translation>
    </message>
    <message>
        <source>What its bookings hold; choose the ticket to count its unbooked draws too</source>
        <translation>Was seine Buchungen enthalten; wählen Sie den Spielschein, um auch seine ungebuchten Ziehungen zu zählen</translation>
    </message>
    <message>
        <source>open</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
</context>
<context>
    <name>TicketPanel</name>
    <message>
        <source>Tickets</source>
        <translation>Spielscheine</translation>
    </message>
    <message>
        <source>Results of the tickets</source>
        <translation>Ergebnisse der Spielscheine</translation>
    </message>
    <message>
        <source>&amp;Book</source>
        <translation>B&amp;uchen</translation>
    </message>
    <message>
        <source>Books the checked draws of the chosen ticket, or of all tickets, into the Bankroll</source>
        <translation>Bucht die geprüften Ziehungen des gewählten Spielscheins, oder aller Spielscheine, in die Spielkasse</translation>
    </message>
    <message>
        <source>S&amp;ummary</source>
        <translation>Übe&amp;rsicht</translation>
    </message>
    <message>
        <source>The bookings&apos; totals per year and ticket</source>
        <translation>Die Summen der Buchungen je Jahr und Spielschein</translation>
    </message>
    <message>
        <source>No tickets shown: the draw database cannot be used.</source>
        <translation>Keine Spielscheine angezeigt: Die Ziehungsdatenbank ist nicht nutzbar.</translation>
    </message>
    <message>
        <source>The tickets cannot be read: </source>
        <translation>Die Spielscheine sind nicht lesbar: </translation>
    </message>
    <message>
        <source>The draws cannot be read: </source>
        <translation>Die Ziehungen sind nicht lesbar: </translation>
    </message>
    <message>
        <source>The bookings cannot be read: </source>
        <translation>Die Buchungen sind nicht lesbar: </translation>
    </message>
    <message>
        <source>Choose the ticket to %1 in the list first.</source>
        <translation>Wählen Sie zuerst in der Liste den Spielschein, den Sie %1 möchten.</translation>
    </message>
    <message>
        <source>The ticket cannot be stored: </source>
        <translation>Der Spielschein kann nicht gespeichert werden: </translation>
    </message>
    <message>
        <source>Ticket %1 is stored.</source>
        <translation>Spielschein %1 ist gespeichert.</translation>
    </message>
    <message>
        <source>The ticket cannot be changed: </source>
        <translation>Der Spielschein kann nicht geändert werden: </translation>
    </message>
    <message>
        <source>The ticket cannot be ended: </source>
        <translation>Der Spielschein kann nicht beendet werden: </translation>
    </message>
    <message>
        <source>Ticket %1 is ended: it plays no draw after %2.</source>
        <translation>Spielschein %1 ist beendet: Er spielt keine Ziehung nach dem %2.</translation>
    </message>
    <message>
        <source>Delete ticket %1, first draw %2?</source>
        <translation>Spielschein %1, erste Ziehung %2, löschen?</translation>
    </message>
    <message>
        <source>The ticket cannot be deleted: </source>
        <translation>Der Spielschein kann nicht gelöscht werden: </translation>
    </message>
    <message>
        <source>The ticket is not deleted: its bookings could not all be taken back.<byte value="xd"/>
</source>
        <translation>Der Spielschein ist nicht gelöscht: Seine Buchungen konnten nicht alle zurückgenommen werden.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source> %1 ticket draws were not booked: their amounts are too large to add up.</source>
        <translation> %1 Ziehungen von Spielscheinen wurden nicht gebucht: Ihre Beträge sind zu groß zum Addieren.</translation>
    </message>
    <message>
        <source>change</source>
        <translation>ändern</translation>
    </message>
    <message>
        <source>end</source>
        <translation>beenden</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>löschen</translation>
    </message>
    <message>
        <source>Some results cannot be read: </source>
        <translation>Einige Ergebnisse sind nicht lesbar: </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statuszeile</translation>
    </message>
    <message>
        <source>Tickets and results</source>
        <translation>Spielscheine und Ergebnisse</translation>
    </message>
    <message>
        <source>Tickets and the ticket</source>
        <translation>Spielscheine und der Spielschein</translation>
    </message>
</context>
<context>
    <name>TicketReport</name>
    <message>
        <source>1 booking</source>
        <translation>1 Buchung</translation>
    </message>
    <message>
        <source>%1 bookings</source>
        <translation>%1 Buchungen</translation>
    </message>
    <message>
        <source>Delete ticket %1, first draw %2?<byte value="xd"/>
<byte value="xd"/>
It has %3 in the Bankroll: staked %4, won %5.<byte value="xd"/>
Yes: delete it and keep them. The Bankroll stays as it is; the Bookings list shows them as of a deleted ticket.<byte value="xd"/>
No: delete it and take them back. Their stake and win leave the Bankroll.<byte value="xd"/>
Cancel: keep the ticket.</source>
        <translation>Spielschein %1, erste Ziehung %2, löschen?<byte value="xd"/>
<byte value="xd"/>
Er hat %3 in der Spielkasse: Einsatz %4, Gewinn %5.<byte value="xd"/>
Ja: Spielschein löschen und Buchungen behalten. Die Spielkasse bleibt, wie sie ist; die Buchungsliste zeigt sie als die eines gelöschten Spielscheins.<byte value="xd"/>
Nein: Spielschein löschen und Buchungen zurücknehmen. Ihr Einsatz und Gewinn verlassen die Spielkasse.<byte value="xd"/>
Abbrechen: Spielschein behalten.</translation>
    </message>
    <message>
        <source>Ticket %1 is deleted.</source>
        <translation>Spielschein %1 ist gelöscht.</translation>
    </message>
    <message>
        <source>Ticket %1 is not deleted.</source>
        <translation>Spielschein %1 ist nicht gelöscht.</translation>
    </message>
    <message>
        <source> Taken back %1: staked %2, won %3.</source>
        <translation> Zurückgenommen %1: Einsatz %2, Gewinn %3.</translation>
    </message>
    <message>
        <source> Its %1 stay in the Bankroll.</source>
        <translation> In der Spielkasse bleiben: %1.</translation>
    </message>
    <message>
        <source>Change ticket %1? Its bookings follow the change:</source>
        <translation>Spielschein %1 ändern? Seine Buchungen folgen der Änderung:</translation>
    </message>
    <message>
        <source><byte value="xd"/>
%1 of draws it still covers booked anew: the Bankroll moves by staked %2, won %3.</source>
        <translation><byte value="xd"/>
%1 von Ziehungen, die er noch abdeckt, neu gebucht: Die Spielkasse ändert sich um Einsatz %2, Gewinn %3.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
%1 of draws it no longer covers taken back: staked %2 and won %3 leave the Bankroll.</source>
        <translation><byte value="xd"/>
%1 von Ziehungen, die er nicht mehr abdeckt, zurückgenommen: Einsatz %2 und Gewinn %3 verlassen die Spielkasse.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Not booked yet: %1 of its draws and tips; Book books them.</source>
        <translation><byte value="xd"/>
Noch nicht gebucht: %1 seiner Ziehungen und Tipps; „Buchen“ bucht sie.</translation>
    </message>
    <message>
        <source>Ticket %1 is changed.</source>
        <translation>Spielschein %1 ist geändert.</translation>
    </message>
</context>
<context>
    <name>TicketResultModel</name>
    <message>
        <source>draw not stored</source>
        <translation>Ziehung nicht gespeichert</translation>
    </message>
    <message>
        <source>still to come</source>
        <translation>steht noch aus</translation>
    </message>
    <message>
        <source> + %1 unpriced</source>
        <translation> + %1 ohne Quote</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Ticket</source>
        <translation>Spielschein</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>Superzahl</source>
        <translation>Superzahl</translation>
    </message>
    <message>
        <source>Classes</source>
        <translation>Gewinnklassen</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Gewinn</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
</context>
<context>
    <name>TicketsCommand</name>
    <message>
        <source>the tickets cannot be read: </source>
        <translation>die Spielscheine sind nicht lesbar: </translation>
    </message>
    <message>
        <source>ticket %1 is not stored.</source>
        <translation>Spielschein %1 ist nicht gespeichert.</translation>
    </message>
    <message>
        <source>Tippora is running on this data folder; %1 in its window or end it first.</source>
        <translation>Tippora läuft auf diesem Datenordner; erledigen Sie „%1“ in seinem Fenster, oder beenden Sie Tippora zuerst.</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is no ticket number.</source>
        <translation>--%1: „%2“ ist keine Spielscheinnummer.</translation>
    </message>
    <message>
        <source>With --add-ticket: the ticket&apos;s first draw date.</source>
        <translation>Mit --add-ticket: das Datum der ersten Ziehung des Spielscheins.</translation>
    </message>
    <message>
        <source>With --add-ticket: the draw days.</source>
        <translation>Mit --add-ticket: die Ziehungstage.</translation>
    </message>
    <message>
        <source>With --add-ticket: the weeks it runs, 1 to 52, or 0 while open.</source>
        <translation>Mit --add-ticket: die Wochen, die er läuft, 1 bis 52, oder 0 für offen.</translation>
    </message>
    <message>
        <source>With --add-ticket: the stake per row (default: the stake setting).</source>
        <translation>Mit --add-ticket: der Einsatz je Reihe (ohne Angabe: die Einstellung des Einsatzes).</translation>
    </message>
    <message>
        <source>With --delete-ticket: takes the ticket&apos;s bookings back out of the Bankroll first.</source>
        <translation>Mit --delete-ticket: nimmt zuerst die Buchungen des Spielscheins aus der Spielkasse zurück.</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 ist mehr als einmal angegeben.</translation>
    </message>
    <message>
        <source>--add-ticket needs --%1.</source>
        <translation>--add-ticket braucht --%1.</translation>
    </message>
    <message>
        <source>--add-ticket needs at least one --tip.</source>
        <translation>--add-ticket braucht mindestens ein --tip.</translation>
    </message>
    <message>
        <source>--superzahl: &quot;%1&quot; is no digit from 0 to 9.</source>
        <translation>--superzahl: „%1“ ist keine Ziffer von 0 bis 9.</translation>
    </message>
    <message>
        <source>--first: &quot;%1&quot; is no date yyyy-MM-dd.</source>
        <translation>--first: „%1“ ist kein Datum yyyy-MM-dd.</translation>
    </message>
    <message>
        <source>--days: &quot;%1&quot; is none of wed, sat and both.</source>
        <translation>--days: „%1“ ist keines von wed, sat und both.</translation>
    </message>
    <message>
        <source>--weeks: &quot;%1&quot; is no number of weeks from 1 to 52, nor 0 for open.</source>
        <translation>--weeks: „%1“ ist keine Zahl von Wochen von 1 bis 52, noch 0 für offen.</translation>
    </message>
    <message>
        <source>--stake: &quot;%1&quot; is no amount from 0 to 1000000.00 with a point.</source>
        <translation>--stake: „%1“ ist kein Betrag von 0 bis 1000000.00 mit einem Punkt.</translation>
    </message>
    <message>
        <source>the ticket cannot be stored: </source>
        <translation>der Spielschein kann nicht gespeichert werden: </translation>
    </message>
    <message>
        <source>--check-tickets: &quot;%1&quot; is no date yyyy-MM-dd and no period FROM..TO with FROM not after TO.</source>
        <translation>--check-tickets: „%1“ ist kein Datum yyyy-MM-dd und kein Zeitraum FROM..TO mit FROM nicht nach TO.</translation>
    </message>
    <message>
        <source>No draws are stored in %1</source>
        <translation>In %1 sind keine Ziehungen gespeichert</translation>
    </message>
    <message>
        <source>No ticket is stored.</source>
        <translation>Kein Spielschein ist gespeichert.</translation>
    </message>
    <message>
        <source>the draws cannot be read: </source>
        <translation>die Ziehungen sind nicht lesbar: </translation>
    </message>
    <message>
        <source>nothing was booked.</source>
        <translation>nichts wurde gebucht.</translation>
    </message>
    <message>
        <source>the tickets cannot be booked: %1; %2.</source>
        <translation>die Spielscheine können nicht gebucht werden: %1; %2.</translation>
    </message>
    <message>
        <source>%1 ticket draws were not booked: their amounts are too large to add up.</source>
        <translation>%1 Ziehungen von Spielscheinen wurden nicht gebucht: Ihre Beträge sind zu groß zum Addieren.</translation>
    </message>
    <message>
        <source>end the ticket</source>
        <translation>Spielschein beenden</translation>
    </message>
    <message>
        <source>the ticket cannot be ended: </source>
        <translation>der Spielschein kann nicht beendet werden: </translation>
    </message>
    <message>
        <source>delete the ticket</source>
        <translation>Spielschein löschen</translation>
    </message>
    <message>
        <source>ticket %1 is not deleted: %2</source>
        <translation>Spielschein %1 ist nicht gelöscht: %2</translation>
    </message>
    <message>
        <source>; taken back before that %1, staked %2, won %3</source>
        <translation>; zuvor zurückgenommen %1, Einsatz %2, Gewinn %3</translation>
    </message>
    <message>
        <source>nothing was taken back and the ticket is kept.</source>
        <translation>nichts wurde zurückgenommen, und der Spielschein bleibt.</translation>
    </message>
    <message>
        <source>--summary: &quot;%1&quot; is no year yyyy.</source>
        <translation>--summary: „%1“ ist kein Jahr yyyy.</translation>
    </message>
    <message>
        <source>No booking is stored in %1.</source>
        <translation>Im Jahr %1 ist keine Buchung gespeichert.</translation>
    </message>
    <message>
        <source>No booking is stored.</source>
        <translation>Keine Buchung ist gespeichert.</translation>
    </message>
    <message>
        <source>the bookings cannot be read: </source>
        <translation>die Buchungen sind nicht lesbar: </translation>
    </message>
    <message>
        <source>Stores a ticket of the tips given and prints its number.</source>
        <translation>Speichert einen Spielschein mit den angegebenen Tipps und gibt seine Nummer aus.</translation>
    </message>
    <message>
        <source>Lists the stored tickets.</source>
        <translation>Listet die gespeicherten Spielscheine auf.</translation>
    </message>
    <message>
        <source>Checks the tickets against the stored draws they cover, of all of them or of [DATE|FROM..TO] given after it (yyyy-MM-dd).</source>
        <translation>Prüft die Spielscheine gegen die gespeicherten Ziehungen, die sie abdecken, alle oder die von [DATE|FROM..TO] dahinter (yyyy-MM-dd).</translation>
    </message>
    <message>
        <source>Books every checked, unbooked ticket draw into the Bankroll and re-books those whose draw changed since.</source>
        <translation>Bucht jede geprüfte, ungebuchte Ziehung eines Spielscheins in die Spielkasse und bucht die neu, deren Ziehung sich seither geändert hat.</translation>
    </message>
    <message>
        <source>Ends the open ticket T today: it plays no draw after today.</source>
        <translation>Beendet den offenen Spielschein T heute: Er spielt keine Ziehung nach heute.</translation>
    </message>
    <message>
        <source>Deletes ticket T. Its bookings stay in the Bankroll, as a deleted ticket&apos;s, unless --take-back is given.</source>
        <translation>Löscht den Spielschein T. Seine Buchungen bleiben als die eines gelöschten Spielscheins in der Spielkasse, außer mit --take-back.</translation>
    </message>
    <message>
        <source>Prints the bookings&apos; totals per year, or of [YEAR] given after it.</source>
        <translation>Gibt die Summen der Buchungen je Jahr aus, oder die des [YEAR] dahinter.</translation>
    </message>
    <message>
        <source>book</source>
        <translation>Buchen</translation>
    </message>
</context>
<context>
    <name>TipChecker</name>
    <message>
        <source>%1 is not a number from 1 to 49.</source>
        <translation>%1 ist keine Zahl von 1 bis 49.</translation>
    </message>
    <message>
        <source>%1 is given twice.</source>
        <translation>%1 ist zweimal angegeben.</translation>
    </message>
    <message>
        <source>A tip has 6 to 26 different numbers; this one has %1.</source>
        <translation>Ein Tipp hat 6 bis 26 verschiedene Zahlen; dieser hat %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>„%1“ ist keine Zahl.</translation>
    </message>
</context>
<context>
    <name>WidgetKeypad</name>
    <message>
        <source>%1, drawn</source>
        <translation>%1, gezogen</translation>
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
        <source>About Kestrow&apos;s </source>
        <translation>Über Kestrows </translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <translation>Version %1.%2</translation>
    </message>
    <message>
        <source>Kestrow logo</source>
        <translation>Kestrow-Logo</translation>
    </message>
    <message>
        <source>The logo of Kestrow</source>
        <translation>Das Logo von Kestrow</translation>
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
    <name>frmBookings</name>
    <message>
        <source> - Bookings</source>
        <translation> - Buchungen</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Ziehung</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Superzahl</source>
        <translation>Superzahl</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Gewinn</translation>
    </message>
    <message>
        <source>Booked</source>
        <translation>Gebucht</translation>
    </message>
    <message>
        <source>Ticket</source>
        <translation>Spielschein</translation>
    </message>
    <message>
        <source>&amp;Take Back</source>
        <translation>&amp;Zurücknehmen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>Please select the booking to take back.</source>
        <translation>Bitte wählen Sie die Buchung, die Sie zurücknehmen möchten.</translation>
    </message>
    <message>
        <source>Take back the booking of %1?<byte value="xd"/>
Its cost and win leave the Bankroll again.</source>
        <translation>Die Buchung vom %1 zurücknehmen?<byte value="xd"/>
Ihr Einsatz und Gewinn verlassen die Spielkasse wieder.</translation>
    </message>
    <message>
        <source>The booking could not be taken back.<byte value="xd"/>
</source>
        <translation>Die Buchung konnte nicht zurückgenommen werden.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The Take Back completes at the next start.</source>
        <translation>Die Rücknahme wird beim nächsten Start abgeschlossen.</translation>
    </message>
    <message>
        <source>Nothing was taken back.</source>
        <translation>Nichts wurde zurückgenommen.</translation>
    </message>
    <message>
        <source>The booking could not be taken back.</source>
        <translation>Die Buchung konnte nicht zurückgenommen werden.</translation>
    </message>
    <message>
        <source>Bookings</source>
        <translation>Buchungen</translation>
    </message>
</context>
<context>
    <name>frmCustomize6</name>
    <message>
        <source> - Customize 6</source>
        <translation> - Eigene 6</translation>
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
        <translation>&amp;Eigene</translation>
    </message>
    <message>
        <source>&amp;Delete Grid Row</source>
        <translation>Tabellenzeile &amp;löschen</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Number panel</source>
        <translation>Zahlenfeld der eigenen Zahlen</translation>
    </message>
    <message>
        <source>Customized numbers</source>
        <translation>Eigene Zahlen</translation>
    </message>
</context>
<context>
    <name>frmDraws</name>
    <message>
        <source> - Draws</source>
        <translation> - Ziehungen</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Hinzu&amp;fügen</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Ändern</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>L&amp;öschen</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>Imp&amp;ortieren...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Liste</translation>
    </message>
    <message>
        <source>Fre&amp;quencies</source>
        <translation>Häufi&amp;gkeiten</translation>
    </message>
    <message>
        <source>Chec&amp;k</source>
        <translation>Pr&amp;üfen</translation>
    </message>
    <message>
        <source>M&amp;y Tickets</source>
        <translation>&amp;Meine Spielscheine</translation>
    </message>
    <message>
        <source>Some draws cannot be read: </source>
        <translation>Einige Ziehungen sind nicht lesbar: </translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>D&amp;raws</source>
        <translation>&amp;Ziehungen</translation>
    </message>
    <message>
        <source>Check the data&amp;base</source>
        <translation>Datenbank &amp;prüfen</translation>
    </message>
    <message>
        <source>The draw of %1 lies in the future. Store it anyway?</source>
        <translation>Die Ziehung vom %1 liegt in der Zukunft. Trotzdem speichern?</translation>
    </message>
    <message>
        <source>The draw of %1 has no Superzahl. Store it without one?</source>
        <translation>Die Ziehung vom %1 hat keine Superzahl. Ohne speichern?</translation>
    </message>
    <message>
        <source>Choose the draw to change in the list first.</source>
        <translation>Wählen Sie zuerst in der Liste die Ziehung, die Sie ändern möchten.</translation>
    </message>
    <message>
        <source>Choose the draw to delete in the list first.</source>
        <translation>Wählen Sie zuerst in der Liste die Ziehung, die Sie löschen möchten.</translation>
    </message>
    <message>
        <source>Delete the draw of %1?</source>
        <translation>Die Ziehung vom %1 löschen?</translation>
    </message>
    <message>
        <source>No draws: the draw database cannot be used. </source>
        <translation>Keine Ziehungen: Die Ziehungsdatenbank ist nicht nutzbar. </translation>
    </message>
    <message>
        <source>The draws cannot be read.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Die Ziehungen können nicht gelesen werden.<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>No draws shown: </source>
        <translation>Keine Ziehungen angezeigt: </translation>
    </message>
    <message>
        <source>No draws are stored yet. Enter one with Add, or import a CSV file of draws with Import.</source>
        <translation>Noch sind keine Ziehungen gespeichert. Geben Sie eine mit „Hinzufügen“ ein, oder importieren Sie eine CSV-Datei mit Ziehungen mit „Importieren“.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statuszeile</translation>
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
    <message>
        <source>Favorite numbers</source>
        <translation>Favoritenzahlen</translation>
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
        <translation>Tipps erzeugen</translation>
    </message>
    <message>
        <source>&amp;Generator</source>
        <translation>Tipp&amp;generator</translation>
    </message>
    <message>
        <source>Generate &amp;Jackpot</source>
        <translation>Tipps &amp;erzeugen</translation>
    </message>
    <message>
        <source>&amp;System 49</source>
        <translation>&amp;Systemtipp 49</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Zahlenfeld</translation>
    </message>
</context>
<context>
    <name>frmSummary</name>
    <message>
        <source> - Summary</source>
        <translation> - Übersicht</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Ticket</source>
        <translation>Spielschein</translation>
    </message>
    <message>
        <source>Draws</source>
        <translation>Ziehungen</translation>
    </message>
    <message>
        <source>Staked</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewinn</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Largest</source>
        <translation>Höchster Gewinn</translation>
    </message>
    <message>
        <source>Classes won</source>
        <translation>Gewinnklassen</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>Export Summary</source>
        <translation>Übersicht exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The summary cannot be exported.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Die Übersicht kann nicht exportiert werden.<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The summary is exported to %1.</source>
        <translation>Die Übersicht ist nach %1 exportiert.</translation>
    </message>
    <message>
        <source>The summary was sent to the default printer.</source>
        <translation>Die Übersicht wurde an den Standarddrucker geschickt.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statuszeile</translation>
    </message>
    <message>
        <source>all</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>checks</source>
        <translation>Prüfungen</translation>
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
        <translation>Sie brauchen mindestens 2 Favoritenzahlen, bevor Sie sie in die Tabelle übernehmen</translation>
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
        <source>You have either not selected a row to delete or there is no data in the row you have selected.<byte value="xd"/>
Please select a data filled row to delete before continuing</source>
        <translation>Sie haben keine Zeile zum Löschen gewählt, oder die gewählte Zeile ist leer.<byte value="xd"/>
Bitte wählen Sie eine Zeile mit Zahlen, bevor Sie fortfahren</translation>
    </message>
    <message>
        <source>You have reached the limit for your Customized numbers.<byte value="xd"/>
To add a new row you must first delete one of your old Customized numbers</source>
        <translation>Sie haben die Höchstzahl Ihrer eigenen Zahlen erreicht.<byte value="xd"/>
Für eine neue Zeile löschen Sie zuerst eine Ihrer alten Zeilen</translation>
    </message>
    <message>
        <source>You have not selected enough numbers to file-to-grid.<byte value="xd"/>
Please pick at least seven numbers and try again</source>
        <translation>Sie haben nicht genug Zahlen für „In die Tabelle“ gewählt.<byte value="xd"/>
Bitte wählen Sie mindestens sieben Zahlen und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>You allready have 6 favorite numbers.<byte value="xd"/>
%1 limits you to 6 numbers.<byte value="xd"/>
To continue, either deselect a number or start a new favorite numbers listing.</source>
        <translation>Sie haben bereits 6 Favoritenzahlen.<byte value="xd"/>
%1 erlaubt Ihnen 6 Zahlen.<byte value="xd"/>
Um fortzufahren, nehmen Sie eine Zahl zurück oder beginnen Sie eine neue Favoritenreihe.</translation>
    </message>
    <message>
        <source>You have reached the limit for your Favorite numbers.<byte value="xd"/>
To add a new row you must first delete one of your other listings</source>
        <translation>Sie haben die Höchstzahl Ihrer Favoriten erreicht.<byte value="xd"/>
Für eine neue Zeile löschen Sie zuerst eine Ihrer anderen Zeilen</translation>
    </message>
    <message>
        <source>This row holds fewer than six different numbers.<byte value="xd"/>
A row needs at least six numbers for a tip.</source>
        <translation>Diese Zeile enthält weniger als sechs verschiedene Zahlen.<byte value="xd"/>
Für einen Tipp braucht eine Zeile mindestens sechs Zahlen.</translation>
    </message>
    <message>
        <source>The draws cannot be read.<byte value="xd"/>
%1</source>
        <translation>Die Ziehungen können nicht gelesen werden.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The bookings could not be stored.<byte value="xd"/>
%1</source>
        <translation>Die Buchungen konnten nicht gespeichert werden.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The bookings cannot be read.<byte value="xd"/>
%1</source>
        <translation>Die Buchungen können nicht gelesen werden.<byte value="xd"/>
%1</translation>
    </message>
</context>
</TS>

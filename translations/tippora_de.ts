<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
</TS>
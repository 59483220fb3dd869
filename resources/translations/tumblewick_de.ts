<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>Dice keypad</source>
        <translation>Würfeltasten</translation>
    </message>
    <message>
        <source>Dice Rolls</source>
        <translation>Würfeln</translation>
    </message>
    <message>
        <source>Select Dice type to Roll</source>
        <translation>Würfel wählen und werfen</translation>
    </message>
    <message>
        <source>D2</source>
        <translation>W2</translation>
    </message>
    <message>
        <source>D4</source>
        <translation>W4</translation>
    </message>
    <message>
        <source>D6</source>
        <translation>W6</translation>
    </message>
    <message>
        <source>D8</source>
        <translation>W8</translation>
    </message>
    <message>
        <source>D10</source>
        <translation>W10</translation>
    </message>
    <message>
        <source>D12</source>
        <translation>W12</translation>
    </message>
    <message>
        <source>D20</source>
        <translation>W20</translation>
    </message>
    <message>
        <source>D100</source>
        <translation>W100</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Key for D2</source>
        <translation>Taste für W2</translation>
    </message>
    <message>
        <source>Key for D4</source>
        <translation>Taste für W4</translation>
    </message>
    <message>
        <source>Key for D6</source>
        <translation>Taste für W6</translation>
    </message>
    <message>
        <source>Key for D8</source>
        <translation>Taste für W8</translation>
    </message>
    <message>
        <source>Key for D10</source>
        <translation>Taste für W10</translation>
    </message>
    <message>
        <source>Key for D12</source>
        <translation>Taste für W12</translation>
    </message>
    <message>
        <source>Key for D20</source>
        <translation>Taste für W20</translation>
    </message>
    <message>
        <source>Key for D100</source>
        <translation>Taste für W100</translation>
    </message>
    <message>
        <source>Key for Help</source>
        <translation>Taste für Hilfe</translation>
    </message>
    <message>
        <source>ESC</source>
        <translation>ESC</translation>
    </message>
    <message>
        <source>Key for Exit</source>
        <translation>Taste für Ende</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Tumblewick icon</source>
        <translation>Tumblewick-Symbol</translation>
    </message>
    <message>
        <source>Web address; click to open it in the browser</source>
        <translation>Webadresse; ein Klick öffnet sie im Browser</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Rolls, newest first</source>
        <translation>Würfe, neueste zuerst</translation>
    </message>
    <message>
        <source>No speech engines installed.</source>
        <translation>Keine Sprachausgabe installiert.</translation>
    </message>
    <message>
        <source>Could not initialize speech engine, please correct the problem and try again. (%s)</source>
        <extracomment>%s: the reason, an error message of its own.</extracomment>
        <translation>Die Sprachausgabe konnte nicht gestartet werden. Bitte behebe das Problem und versuche es noch einmal. (%s)</translation>
    </message>
    <message>
        <source>Welcome Master Zevrin. Press F1 for instructions.</source>
        <translation>Willkommen, Meister Zevrin. Drücke F1 für die Anleitung.</translation>
    </message>
    <message>
        <source>percentage dice</source>
        <extracomment>The d100, spoken after the count.</extracomment>
        <translation>Prozentwürfel</translation>
    </message>
    <message>
        <source>%1percentage dice</source>
        <extracomment>The d100s as the history line begins; %1: how many.</extracomment>
        <translation>%1W100</translation>
    </message>
    <message>
        <source>d%1</source>
        <extracomment>A die, spoken after the count; %1: its number of sides.</extracomment>
        <translation>W%1</translation>
    </message>
    <message>
        <source>%1d%2</source>
        <extracomment>The dice as the history line begins; %1: how many, %2: their number of sides.</extracomment>
        <translation>%1W%2</translation>
    </message>
    <message>
        <source>rolled a natural 20. Good job master!</source>
        <translation>Eine natürliche 20. Gut gemacht, Meister!</translation>
    </message>
    <message>
        <source>%1rolled a natural 20. Good job master!</source>
        <extracomment>%1: the dice, as &quot;%1d%2&quot; writes them.</extracomment>
        <translation>%1: eine natürliche 20. Gut gemacht, Meister!</translation>
    </message>
    <message>
        <source>rolled a natural one. Yuck.</source>
        <translation>Eine natürliche Eins. Igitt.</translation>
    </message>
    <message>
        <source>%1rolled a natural one. Yuck.</source>
        <extracomment>%1: the dice, as &quot;%1d%2&quot; writes them.</extracomment>
        <translation>%1: eine natürliche Eins. Igitt.</translation>
    </message>
    <message>
        <source> rolled %d</source>
        <extracomment>The result spoken after the die; %d: the total.</extracomment>
        <translation>ergibt %d</translation>
    </message>
    <message>
        <source>%1 rolled %2</source>
        <extracomment>The history line; %1: the dice, as &quot;%1d%2&quot; writes them; %2: the total.</extracomment>
        <translation>%1 ergibt %2</translation>
    </message>
    <message>
        <source>repeating: %1</source>
        <extracomment>%1: the last history line, or the count of the dice being stacked.</extracomment>
        <translation>Wiederholung: %1</translation>
    </message>
    <message>
        <source>We are pleased to be your magical dice, Zevrin. Roll dice by pressing the function keys.. By pressing more than once, rolls are stacked. Press enter to make me repeat the last roll.</source>
        <translation>Wir freuen uns, deine magischen Würfel zu sein, Zevrin. Würfle mit den Funktionstasten. Drückst du eine Taste mehrmals, kommen weitere Würfel dazu. Drücke Enter, und ich wiederhole den letzten Wurf.</translation>
    </message>
</context>
<context>
    <name>TVorpethSpeech</name>
    <message>
        <source>Speech Engine not initialized</source>
        <translation>Sprachausgabe nicht initialisiert</translation>
    </message>
    <message>
        <source>Specified Speech Engine not found</source>
        <translation>Angegebene Sprachausgabe nicht gefunden</translation>
    </message>
    <message>
        <source>Speech Engine not selected</source>
        <translation>Keine Sprachausgabe ausgewählt</translation>
    </message>
    <message>
        <source>Cannot open file</source>
        <translation>Datei kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>UniResources</name>
    <message>
        <source>Tumblewick</source>
        <translation>Tumblewick</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>Dice keypad</source>
        <translation>Dobbelsteentoetsen</translation>
    </message>
    <message>
        <source>Dice Rolls</source>
        <translation>Dobbelen</translation>
    </message>
    <message>
        <source>Select Dice type to Roll</source>
        <translation>Kies je dobbelsteen</translation>
    </message>
    <message>
        <source>D2</source>
        <translation>D2</translation>
    </message>
    <message>
        <source>D4</source>
        <translation>D4</translation>
    </message>
    <message>
        <source>D6</source>
        <translation>D6</translation>
    </message>
    <message>
        <source>D8</source>
        <translation>D8</translation>
    </message>
    <message>
        <source>D10</source>
        <translation>D10</translation>
    </message>
    <message>
        <source>D12</source>
        <translation>D12</translation>
    </message>
    <message>
        <source>D20</source>
        <translation>D20</translation>
    </message>
    <message>
        <source>D100</source>
        <translation>D100</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Key for D2</source>
        <translation>Toets voor D2</translation>
    </message>
    <message>
        <source>Key for D4</source>
        <translation>Toets voor D4</translation>
    </message>
    <message>
        <source>Key for D6</source>
        <translation>Toets voor D6</translation>
    </message>
    <message>
        <source>Key for D8</source>
        <translation>Toets voor D8</translation>
    </message>
    <message>
        <source>Key for D10</source>
        <translation>Toets voor D10</translation>
    </message>
    <message>
        <source>Key for D12</source>
        <translation>Toets voor D12</translation>
    </message>
    <message>
        <source>Key for D20</source>
        <translation>Toets voor D20</translation>
    </message>
    <message>
        <source>Key for D100</source>
        <translation>Toets voor D100</translation>
    </message>
    <message>
        <source>Key for Help</source>
        <translation>Toets voor help</translation>
    </message>
    <message>
        <source>ESC</source>
        <translation>ESC</translation>
    </message>
    <message>
        <source>Key for Exit</source>
        <translation>Toets voor stoppen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Tumblewick icon</source>
        <translation>Tumblewick-pictogram</translation>
    </message>
    <message>
        <source>Web address; click to open it in the browser</source>
        <translation>Webadres; klik om het in de browser te openen</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>Rolls, newest first</source>
        <translation>Worpen, nieuwste eerst</translation>
    </message>
    <message>
        <source>No speech engines installed.</source>
        <translation>Geen spraakengine geïnstalleerd.</translation>
    </message>
    <message>
        <source>Could not initialize speech engine, please correct the problem and try again. (%s)</source>
        <extracomment>%s: the reason, an error message of its own.</extracomment>
        <translation>De spraakengine kon niet worden gestart. Los het probleem op en probeer het opnieuw. (%s)</translation>
    </message>
    <message>
        <source>Welcome Master Zevrin. Press F1 for instructions.</source>
        <translation>Welkom, meester Zevrin. Druk op F1 voor de uitleg.</translation>
    </message>
    <message>
        <source>percentage dice</source>
        <extracomment>The d100, spoken after the count.</extracomment>
        <translation>procentdobbelstenen</translation>
    </message>
    <message>
        <source>%1percentage dice</source>
        <extracomment>The d100s as the history line begins; %1: how many.</extracomment>
        <translation>%1d100</translation>
    </message>
    <message>
        <source>d%1</source>
        <extracomment>A die, spoken after the count; %1: its number of sides.</extracomment>
        <translation>d%1</translation>
    </message>
    <message>
        <source>%1d%2</source>
        <extracomment>The dice as the history line begins; %1: how many, %2: their number of sides.</extracomment>
        <translation>%1d%2</translation>
    </message>
    <message>
        <source>rolled a natural 20. Good job master!</source>
        <translation>Een natuurlijke 20 gegooid. Goed gedaan, meester!</translation>
    </message>
    <message>
        <source>%1rolled a natural 20. Good job master!</source>
        <extracomment>%1: the dice, as &quot;%1d%2&quot; writes them.</extracomment>
        <translation>%1: een natuurlijke 20 gegooid. Goed gedaan, meester!</translation>
    </message>
    <message>
        <source>rolled a natural one. Yuck.</source>
        <translation>Een natuurlijke 1 gegooid. Jakkes.</translation>
    </message>
    <message>
        <source>%1rolled a natural one. Yuck.</source>
        <extracomment>%1: the dice, as &quot;%1d%2&quot; writes them.</extracomment>
        <translation>%1: een natuurlijke 1 gegooid. Jakkes.</translation>
    </message>
    <message>
        <source> rolled %d</source>
        <extracomment>The result spoken after the die; %d: the total.</extracomment>
        <translation>%d gegooid</translation>
    </message>
    <message>
        <source>%1 rolled %2</source>
        <extracomment>The history line; %1: the dice, as &quot;%1d%2&quot; writes them; %2: the total.</extracomment>
        <translation>%1: %2 gegooid</translation>
    </message>
    <message>
        <source>repeating: %1</source>
        <extracomment>%1: the last history line, or the count of the dice being stacked.</extracomment>
        <translation>Ik herhaal: %1</translation>
    </message>
    <message>
        <source>We are pleased to be your magical dice, Zevrin. Roll dice by pressing the function keys.. By pressing more than once, rolls are stacked. Press enter to make me repeat the last roll.</source>
        <translation>Het is ons een genoegen je magische dobbelstenen te zijn, Zevrin. Gooi met de functietoetsen. Druk je vaker op een toets, dan gooi je meer dobbelstenen tegelijk. Druk op Enter en ik herhaal de laatste worp.</translation>
    </message>
</context>
<context>
    <name>TVorpethSpeech</name>
    <message>
        <source>Speech Engine not initialized</source>
        <translation>Spraakengine niet geïnitialiseerd</translation>
    </message>
    <message>
        <source>Specified Speech Engine not found</source>
        <translation>Opgegeven spraakengine niet gevonden</translation>
    </message>
    <message>
        <source>Speech Engine not selected</source>
        <translation>Geen spraakengine gekozen</translation>
    </message>
    <message>
        <source>Cannot open file</source>
        <translation>Kan het bestand niet openen</translation>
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

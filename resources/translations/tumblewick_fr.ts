<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>Dice keypad</source>
        <translation>Pavé des dés</translation>
    </message>
    <message>
        <source>Dice Rolls</source>
        <translation>Lancers de dés</translation>
    </message>
    <message>
        <source>Select Dice type to Roll</source>
        <translation>Choisissez le type de dé</translation>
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
        <translation>Aide</translation>
    </message>
    <message>
        <source>Key for D2</source>
        <translation>Touche pour D2</translation>
    </message>
    <message>
        <source>Key for D4</source>
        <translation>Touche pour D4</translation>
    </message>
    <message>
        <source>Key for D6</source>
        <translation>Touche pour D6</translation>
    </message>
    <message>
        <source>Key for D8</source>
        <translation>Touche pour D8</translation>
    </message>
    <message>
        <source>Key for D10</source>
        <translation>Touche pour D10</translation>
    </message>
    <message>
        <source>Key for D12</source>
        <translation>Touche pour D12</translation>
    </message>
    <message>
        <source>Key for D20</source>
        <translation>Touche pour D20</translation>
    </message>
    <message>
        <source>Key for D100</source>
        <translation>Touche pour D100</translation>
    </message>
    <message>
        <source>Key for Help</source>
        <translation>Touche pour l'aide</translation>
    </message>
    <message>
        <source>ESC</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Key for Exit</source>
        <translation>Touche pour sortir</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sortir</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Tumblewick icon</source>
        <translation>Icône de Tumblewick</translation>
    </message>
    <message>
        <source>Web address; click to open it in the browser</source>
        <translation>Adresse web ; cliquez pour l'ouvrir dans le navigateur</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Rolls, newest first</source>
        <translation>Lancers, du plus récent au plus ancien</translation>
    </message>
    <message>
        <source>No speech engines installed.</source>
        <translation>Aucun moteur de synthèse vocale installé.</translation>
    </message>
    <message>
        <source>Could not initialize speech engine, please correct the problem and try again. (%s)</source>
        <extracomment>%s: the reason, an error message of its own.</extracomment>
        <translation>Impossible de démarrer la synthèse vocale. Corrigez le problème et réessayez. (%s)</translation>
    </message>
    <message>
        <source>Welcome Master Zevrin. Press F1 for instructions.</source>
        <translation>Bienvenue, Maître Zevrin. Appuyez sur F1 pour les instructions.</translation>
    </message>
    <message>
        <source>percentage dice</source>
        <extracomment>The d100, spoken after the count.</extracomment>
        <translation>dés de pourcentage</translation>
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
        <translation>Un 20 naturel. Bien joué, maître !</translation>
    </message>
    <message>
        <source>%1rolled a natural 20. Good job master!</source>
        <extracomment>%1: the dice, as &quot;%1d%2&quot; writes them.</extracomment>
        <translation>%1 : un 20 naturel. Bien joué, maître !</translation>
    </message>
    <message>
        <source>rolled a natural one. Yuck.</source>
        <translation>Un 1 naturel. Beurk.</translation>
    </message>
    <message>
        <source>%1rolled a natural one. Yuck.</source>
        <extracomment>%1: the dice, as &quot;%1d%2&quot; writes them.</extracomment>
        <translation>%1 : un 1 naturel. Beurk.</translation>
    </message>
    <message>
        <source> rolled %d</source>
        <extracomment>The result spoken after the die; %d: the total.</extracomment>
        <translation>Résultat : %d</translation>
    </message>
    <message>
        <source>%1 rolled %2</source>
        <extracomment>The history line; %1: the dice, as &quot;%1d%2&quot; writes them; %2: the total.</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>repeating: %1</source>
        <extracomment>%1: the last history line, or the count of the dice being stacked.</extracomment>
        <translation>Je répète : %1</translation>
    </message>
    <message>
        <source>We are pleased to be your magical dice, Zevrin. Roll dice by pressing the function keys.. By pressing more than once, rolls are stacked. Press enter to make me repeat the last roll.</source>
        <translation>Nous sommes ravis d'être vos dés magiques, Zevrin. Lancez les dés avec les touches de fonction. Appuyez plusieurs fois sur une touche pour ajouter des dés au lancer. Appuyez sur Entrée pour que je répète le dernier lancer.</translation>
    </message>
</context>
<context>
    <name>TVorpethSpeech</name>
    <message>
        <source>Speech Engine not initialized</source>
        <translation>Moteur de synthèse vocale non initialisé</translation>
    </message>
    <message>
        <source>Specified Speech Engine not found</source>
        <translation>Moteur de synthèse vocale indiqué introuvable</translation>
    </message>
    <message>
        <source>Speech Engine not selected</source>
        <translation>Aucun moteur de synthèse vocale sélectionné</translation>
    </message>
    <message>
        <source>Cannot open file</source>
        <translation>Impossible d'ouvrir le fichier</translation>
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

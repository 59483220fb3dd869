<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>Dice keypad</source>
        <translation>Teclado de dados</translation>
    </message>
    <message>
        <source>Dice Rolls</source>
        <translation>Tiradas de dados</translation>
    </message>
    <message>
        <source>Select Dice type to Roll</source>
        <translation>Elige el tipo de dado</translation>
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
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Key for D2</source>
        <translation>Tecla para D2</translation>
    </message>
    <message>
        <source>Key for D4</source>
        <translation>Tecla para D4</translation>
    </message>
    <message>
        <source>Key for D6</source>
        <translation>Tecla para D6</translation>
    </message>
    <message>
        <source>Key for D8</source>
        <translation>Tecla para D8</translation>
    </message>
    <message>
        <source>Key for D10</source>
        <translation>Tecla para D10</translation>
    </message>
    <message>
        <source>Key for D12</source>
        <translation>Tecla para D12</translation>
    </message>
    <message>
        <source>Key for D20</source>
        <translation>Tecla para D20</translation>
    </message>
    <message>
        <source>Key for D100</source>
        <translation>Tecla para D100</translation>
    </message>
    <message>
        <source>Key for Help</source>
        <translation>Tecla para la ayuda</translation>
    </message>
    <message>
        <source>ESC</source>
        <translation>ESC</translation>
    </message>
    <message>
        <source>Key for Exit</source>
        <translation>Tecla para salir</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Tumblewick icon</source>
        <translation>Icono de Tumblewick</translation>
    </message>
    <message>
        <source>Web address; click to open it in the browser</source>
        <translation>Dirección web; haz clic para abrirla en el navegador</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Rolls, newest first</source>
        <translation>Tiradas, la más reciente primero</translation>
    </message>
    <message>
        <source>No speech engines installed.</source>
        <translation>No hay ningún motor de voz instalado.</translation>
    </message>
    <message>
        <source>Could not initialize speech engine, please correct the problem and try again. (%s)</source>
        <extracomment>%s: the reason, an error message of its own.</extracomment>
        <translation>No se pudo iniciar el motor de voz. Corrige el problema y vuelve a intentarlo. (%s)</translation>
    </message>
    <message>
        <source>Welcome Master Zevrin. Press F1 for instructions.</source>
        <translation>Bienvenido, máster Zevrin. Pulsa F1 para oír las instrucciones.</translation>
    </message>
    <message>
        <source>percentage dice</source>
        <extracomment>The d100, spoken after the count.</extracomment>
        <translation>dados de porcentaje</translation>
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
        <translation>¡Un 20 natural! ¡Buen trabajo, máster!</translation>
    </message>
    <message>
        <source>%1rolled a natural 20. Good job master!</source>
        <extracomment>%1: the dice, as &quot;%1d%2&quot; writes them.</extracomment>
        <translation>%1: ¡un 20 natural! ¡Buen trabajo, máster!</translation>
    </message>
    <message>
        <source>rolled a natural one. Yuck.</source>
        <translation>Un 1 natural. Puaj.</translation>
    </message>
    <message>
        <source>%1rolled a natural one. Yuck.</source>
        <extracomment>%1: the dice, as &quot;%1d%2&quot; writes them.</extracomment>
        <translation>%1: un 1 natural. Puaj.</translation>
    </message>
    <message>
        <source> rolled %d</source>
        <extracomment>The result spoken after the die; %d: the total.</extracomment>
        <translation>Sale %d</translation>
    </message>
    <message>
        <source>%1 rolled %2</source>
        <extracomment>The history line; %1: the dice, as &quot;%1d%2&quot; writes them; %2: the total.</extracomment>
        <translation>%1: sale %2</translation>
    </message>
    <message>
        <source>repeating: %1</source>
        <extracomment>%1: the last history line, or the count of the dice being stacked.</extracomment>
        <translation>Repito: %1</translation>
    </message>
    <message>
        <source>We are pleased to be your magical dice, Zevrin. Roll dice by pressing the function keys.. By pressing more than once, rolls are stacked. Press enter to make me repeat the last roll.</source>
        <translation>Es un placer ser tus dados mágicos, Zevrin. Tira los dados con las teclas de función. Si pulsas una tecla varias veces, se suman más dados a la tirada. Pulsa Intro para que repita la última tirada.</translation>
    </message>
</context>
<context>
    <name>TVorpethSpeech</name>
    <message>
        <source>Speech Engine not initialized</source>
        <translation>Motor de voz no inicializado</translation>
    </message>
    <message>
        <source>Specified Speech Engine not found</source>
        <translation>No se encuentra el motor de voz indicado</translation>
    </message>
    <message>
        <source>Speech Engine not selected</source>
        <translation>Ningún motor de voz seleccionado</translation>
    </message>
    <message>
        <source>Cannot open file</source>
        <translation>No se puede abrir el archivo</translation>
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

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
    <name>CommandLine</name>
    <message>
        <source>Show these options and quit.</source>
        <translation>Mostrar estas opciones y salir.</translation>
    </message>
    <message>
        <source>Show the version and quit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>List the voices, the one used by default first, and quit.</source>
        <translation>Listar las voces, primero la que se usa por defecto, y salir.</translation>
    </message>
    <message>
        <source>Speak with the voice named &lt;name&gt;, as listed.</source>
        <translation>Hablar con la voz &lt;nombre&gt;, tal como aparece en la lista.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>wpm</source>
        <translation>wpm</translation>
    </message>
    <message>
        <source>Tumblewick, a talking dice roller.
The voice and the rate can also be set in the settings file %1.
The command line overrides the file.</source>
        <translation>Tumblewick, un lanzador de dados que habla.
La voz y la velocidad también se pueden fijar en el archivo de configuración %1.
La línea de órdenes tiene prioridad sobre el archivo.</translation>
    </message>
    <message>
        <source>(tumblewick --help lists the options.)</source>
        <translation>(tumblewick --help muestra las opciones.)</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado '%1'.</translation>
    </message>
    <message>
        <source>--voice needs a name.</source>
        <translation>--voice necesita un nombre.</translation>
    </message>
    <message>
        <source>--rate needs a whole number of words a minute, not &apos;%1&apos;.</source>
        <translation>--rate necesita un número entero de palabras por minuto, no '%1'.</translation>
    </message>
    <message>
        <source>There is no voice named &apos;%1&apos;. (tumblewick --list-voices lists them.)</source>
        <translation>No hay ninguna voz llamada '%1'. (tumblewick --list-voices las muestra.)</translation>
    </message>
    <message>
        <source>There is no voice named &apos;%1&apos; (voice in %2); the first voice is used.</source>
        <translation>No hay ninguna voz llamada '%1' (voice en %2); se usa la primera voz.</translation>
    </message>
    <message>
        <source>The rate %1 is out of range: the voice speaks from %2 to %3 words a minute.</source>
        <translation>La velocidad %1 está fuera de rango: la voz habla de %2 a %3 palabras por minuto.</translation>
    </message>
    <message>
        <source>The rate %1 is out of range.</source>
        <translation>La velocidad %1 está fuera de rango.</translation>
    </message>
    <message>
        <source>The rate &apos;%1&apos; (rate in %2) is not a whole number from %3 to %4; the default rate is used.</source>
        <translation>La velocidad '%1' (rate en %2) no es un número entero del %3 al %4; se usa la velocidad por defecto.</translation>
    </message>
    <message>
        <source>The rate &apos;%1&apos; (rate in %2) is not a whole number; the default rate is used.</source>
        <translation>La velocidad '%1' (rate en %2) no es un número entero; se usa la velocidad por defecto.</translation>
    </message>
    <message>
        <source>No speech engines installed.</source>
        <translation>No hay ningún motor de voz instalado.</translation>
    </message>
    <message>
        <source>brief in %1 (line %2) is &apos;%3&apos;, not true or false; brief speech stays off.</source>
        <translation>brief en %1 (línea %2) es &apos;%3&apos;, ni true ni false; el habla breve sigue desactivada.</translation>
    </message>
    <message>
        <source>%1:%2: %3</source>
        <extracomment>A line of the settings file that is not used; %1: the file, %2: the line&apos;s number, %3: why.</extracomment>
        <translation>%1:%2: %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no section of Tumblewick&apos;s ([rolls] and [share] are); what follows it is skipped up to the next section.</source>
        <translation>&apos;%1&apos; no es una sección de Tumblewick ([rolls] y [share] sí lo son); lo que sigue se omite hasta la siguiente sección.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not &apos;key = value&apos;; skipped.</source>
        <translation>&apos;%1&apos; no es &apos;clave = valor&apos;; omitido.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a saved roll before any [rolls] line; skipped.</source>
        <translation>&apos;%1&apos; es una tirada guardada antes de cualquier línea [rolls]; omitida.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a setting (voice, rate, brief and zoom are); skipped.</source>
        <translation>&apos;%1&apos; no es un ajuste (voice, rate, brief y zoom sí lo son); omitido.</translation>
    </message>
    <message>
        <source>zoom in %1 (line %2) is &apos;%3&apos;, not a whole number from 50 to 400; the zoom stays at 100 percent.</source>
        <translation>zoom en %1 (línea %2) es &apos;%3&apos;, no un número entero de 50 a 400; el zoom se queda en 100 por ciento.</translation>
    </message>
    <message>
        <source>%1 has no value; its default is used.</source>
        <translation>%1 no tiene valor; se usa el valor por defecto.</translation>
    </message>
    <message>
        <source>%1: and %2 more lines skipped.</source>
        <extracomment>After the reports of the settings file&apos;s lines; %1: the file, %2: how many more there are.</extracomment>
        <translation>%1: y %2 líneas más omitidas.</translation>
    </message>
    <message>
        <source>The settings file %1 is not a UTF-8 text file; the defaults are used.</source>
        <translation>El archivo de configuración %1 no es un archivo de texto UTF-8; se usan los valores por defecto.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than %2 MB; only its first %2 MB are read.</source>
        <translation>El archivo de configuración %1 ocupa más de %2 MB; solo se leen sus primeros %2 MB.</translation>
    </message>
    <message>
        <source>Speak &lt;wpm&gt; words a minute, %1 to %2.</source>
        <translation>Decir &lt;wpm&gt; palabras por minuto, de %1 a %2.</translation>
    </message>
    <message>
        <source>Could not write to standard output: %1.</source>
        <extracomment>%1: the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>No se pudo escribir en la salida estándar: %1.</translation>
    </message>
    <message>
        <source>No display could be opened (%1): the window needs a desktop session, X11 or Wayland.</source>
        <extracomment>%1: why, as the windowing system&apos;s library said it.</extracomment>
        <translation>No se pudo abrir ninguna pantalla (%1): la ventana necesita una sesión de escritorio, X11 o Wayland.</translation>
    </message>
    <message>
        <source>The settings file %1 is not read: %2; the defaults are used.</source>
        <extracomment>%1: the settings file, %2: why it is not read, such as &quot;the settings file is not a regular file&quot;.</extracomment>
        <translation>El archivo de configuración %1 no se lee: %2; se usan los valores por defecto.</translation>
    </message>
    <message>
        <source>The settings file %1 was not written: %2.</source>
        <extracomment>On standard error when a change from the keyboard is not kept; %1: the file, %2: why.</extracomment>
        <translation>El archivo de configuración %1 no se ha escrito: %2.</translation>
    </message>
    <message>
        <source>a line of [share] that is not &apos;key = value&apos; is skipped (it is not quoted, since it may hold the chat&apos;s address).</source>
        <translation>se omite una línea de [share] que no es &apos;clave = valor&apos; (no se cita, porque puede contener la dirección del chat).</translation>
    </message>
</context>
<context>
    <name>DiceNotation</name>
    <message>
        <source>expected a name, a comma and the roll, such as &apos;Longsword, 1d8+3&apos;</source>
        <translation>se esperaba un nombre, una coma y la tirada, como &apos;Espada larga, 1d8+3&apos;</translation>
    </message>
    <message>
        <source>the roll needs a name before the comma</source>
        <translation>la tirada necesita un nombre antes de la coma</translation>
    </message>
    <message>
        <source>roll %1 is already given on line %2</source>
        <translation>la tirada %1 ya está en la línea %2</translation>
    </message>
    <message>
        <source>%1:%2: saved roll skipped: %3: %4</source>
        <translation>%1:%2: tirada guardada omitida: %3: %4</translation>
    </message>
    <message>
        <source>expected a number from 1 to 99, &apos;=&apos;, a name, a comma and the roll</source>
        <translation>se esperaba un número del 1 al 99, &apos;=&apos;, un nombre, una coma y la tirada</translation>
    </message>
    <message>
        <source>saved rolls are numbered 1 to 99, not &apos;%1&apos;</source>
        <translation>las tiradas guardadas van numeradas del 1 al 99, no &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <source>the history file is a link that cannot be followed (%1)</source>
        <translation>el archivo del historial es un enlace que no se puede seguir (%1)</translation>
    </message>
    <message>
        <source>the history file cannot be read (%1)</source>
        <translation>no se puede leer el archivo del historial (%1)</translation>
    </message>
    <message>
        <source>the history file is not a regular file</source>
        <translation>el archivo del historial no es un archivo normal</translation>
    </message>
    <message>
        <source>the history file belongs to another user</source>
        <translation>el archivo del historial pertenece a otro usuario</translation>
    </message>
    <message>
        <source>the history folder %1 cannot be made (%2)</source>
        <translation>no se puede crear la carpeta del historial %1 (%2)</translation>
    </message>
    <message>
        <source>the history file cannot be written (%1)</source>
        <translation>no se puede escribir el archivo del historial (%1)</translation>
    </message>
    <message>
        <source>%1: the rolls of earlier sessions: %2</source>
        <extracomment>On standard error; %1: the history file, %2: why.</extracomment>
        <translation>%1: las tiradas de sesiones anteriores: %2</translation>
    </message>
    <message>
        <source>%1: damaged lines skipped: %2</source>
        <extracomment>On standard error; %1: the history file, %2: how many of its lines could not be read.</extracomment>
        <translation>%1: líneas dañadas omitidas: %2</translation>
    </message>
</context>
<context>
    <name>Odds</name>
    <message>
        <source>after the &apos;?&apos; comes a number, such as ?15 or ?&lt;=3, or nothing</source>
        <extracomment>The text after the roll&apos;s question mark is not a question. Keep ?15 and ?&lt;=3 as they are.</extracomment>
        <translation>después del '?' va un número, como ?15 o ?&lt;=3, o nada</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <extracomment>A chance; %1: the percentage, with its decimal when it has one.</extracomment>
        <translation>%1 por ciento</translation>
    </message>
    <message>
        <source>less than %1 percent</source>
        <extracomment>A chance below 0.05 percent that is not nil; %1: 0.1 in the language&apos;s digits.</extracomment>
        <translation>menos del %1 por ciento</translation>
    </message>
    <message>
        <source>more than %1 percent</source>
        <extracomment>A chance above 99.95 percent that is not certain; %1: 99.9 in the language&apos;s digits.</extracomment>
        <translation>más del %1 por ciento</translation>
    </message>
    <message>
        <source>about %1 percent</source>
        <extracomment>A chance from a simulation of the roll; %1: the percentage.</extracomment>
        <translation>alrededor del %1 por ciento</translation>
    </message>
    <message>
        <source>%1: average about %2, from %3 to %4, most often about %5</source>
        <extracomment>A roll&apos;s summary from a simulation; %1: the roll, %2: its average, %3 and %4: its lowest and highest total, %5: the most likely total.</extracomment>
        <translation>%1: media de unos %2, de %3 a %4, lo más frecuente alrededor de %5</translation>
    </message>
    <message>
        <source>%1: average %2, from %3 to %4, every total as likely</source>
        <extracomment>A roll whose every total is equally likely; %1: the roll, %2: its average, %3 and %4: its lowest and highest total.</extracomment>
        <translation>%1: media de %2, de %3 a %4, todos los totales igual de probables</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>most likely totals</comment>
        <extracomment>Several totals, next to each other, equally the most likely; %1: the lowest, %2: the highest.</extracomment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>most likely totals</comment>
        <extracomment>Totals equally the most likely, not next to each other; %1: those so far, %2: one more.</extracomment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1: average %2, from %3 to %4, most often %5</source>
        <extracomment>A roll&apos;s summary; %1: the roll, %2: its average, %3 and %4: its lowest and highest total, %5: the most likely total (or totals).</extracomment>
        <translation>%1: media de %2, de %3 a %4, lo más frecuente %5</translation>
    </message>
    <message>
        <source>%1: %2 or more successes, %3</source>
        <extracomment>%1: the roll, %2: a number of successes, %3: the chance.</extracomment>
        <translation>%1: %2 éxitos o más, %3</translation>
    </message>
    <message>
        <source>%1: %2 or fewer successes, %3</source>
        <extracomment>%1: the roll, %2: a number of successes, %3: the chance.</extracomment>
        <translation>%1: %2 éxitos o menos, %3</translation>
    </message>
    <message>
        <source>%1: %2 or more, %3</source>
        <extracomment>%1: the roll, %2: a total, %3: the chance of at least that total.</extracomment>
        <translation>%1: %2 o más, %3</translation>
    </message>
    <message>
        <source>%1: %2 or less, %3</source>
        <extracomment>%1: the roll, %2: a total, %3: the chance of at most that total.</extracomment>
        <translation>%1: %2 o menos, %3</translation>
    </message>
    <message>
        <source>Cannot answer: %1.</source>
        <extracomment>A question of odds that cannot be answered; %1: why, such as &quot;unexpected &apos;x&apos; at column 4&quot;.</extracomment>
        <translation>Sin respuesta: %1.</translation>
    </message>
</context>
<context>
    <name>RollParser</name>
    <message>
        <source>the roll is empty</source>
        <translation>la tirada está vacía</translation>
    </message>
    <message>
        <source>the roll ends with &apos;%1&apos;</source>
        <translation>la tirada termina en &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is for a single d20 only</source>
        <translation>&apos;%1&apos; solo vale para un único d20</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at column %2 needs a + or - before it</source>
        <translation>falta un + o un - antes de &apos;%1&apos; en la columna %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at column %2 belongs to the dice before it: write it without the space</source>
        <translation>&apos;%1&apos; en la columna %2 pertenece a los dados anteriores: escríbelo sin el espacio</translation>
    </message>
    <message>
        <source>only one of adv and dis may end a roll</source>
        <translation>solo uno de adv y dis puede cerrar una tirada</translation>
    </message>
    <message>
        <source>the roll has no dice</source>
        <translation>la tirada no tiene dados</translation>
    </message>
    <message>
        <source>the modifier %1 is outside %2 to %3</source>
        <translation>el modificador %1 está fuera de %2 a %3</translation>
    </message>
    <message>
        <source>a roll of no dice at column %1</source>
        <translation>una tirada sin dados en la columna %1</translation>
    </message>
    <message>
        <source>a die needs its sides after the &apos;d&apos; at column %1, such as d6, d% or dF</source>
        <translation>un dado necesita sus caras tras la &apos;d&apos; de la columna %1, como d6, d% o dF</translation>
    </message>
    <message>
        <source>a die has %1 to %2 sides, not %3</source>
        <translation>un dado tiene de %1 a %2 caras, no %3</translation>
    </message>
    <message>
        <source>a roll counts successes with all of its dice or with none (column %1)</source>
        <translation>una tirada cuenta éxitos con todos sus dados o con ninguno (columna %1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at column %2: these dice already have a rule of that kind</source>
        <translation>&apos;%1&apos; en la columna %2: estos dados ya tienen una regla de ese tipo</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at column %2 needs a number</source>
        <translation>&apos;%1&apos; en la columna %2 necesita un número</translation>
    </message>
    <message>
        <source>Fate dice cannot explode, reroll or count successes (column %1)</source>
        <translation>los dados Fate no pueden explotar, repetirse ni contar éxitos (columna %1)</translation>
    </message>
    <message>
        <source>failures count only beside successes, such as 8d10&gt;=7f1 (column %1)</source>
        <translation>los fallos solo cuentan junto a los éxitos, como 8d10&gt;=7f1 (columna %1)</translation>
    </message>
    <message>
        <source>the dice at column %1 would be rerolled on every face, for ever</source>
        <translation>los dados de la columna %1 se repetirían con cada cara, sin fin</translation>
    </message>
    <message>
        <source>the dice at column %1 would explode on every face, for ever</source>
        <translation>los dados de la columna %1 explotarían con cada cara, sin fin</translation>
    </message>
    <message>
        <source>cannot keep %1 of %2 dice (column %3)</source>
        <translation>no se pueden conservar %1 de %2 dados (columna %3)</translation>
    </message>
    <message>
        <source>cannot drop %1 of %2 dice (column %3)</source>
        <translation>no se pueden descartar %1 de %2 dados (columna %3)</translation>
    </message>
    <message>
        <source>more than %1 dice in one roll</source>
        <translation>más de %1 dados en una tirada</translation>
    </message>
    <message>
        <source>the number at column %1 is larger than %2</source>
        <translation>el número de la columna %1 es mayor que %2</translation>
    </message>
    <message>
        <source>unexpected &apos;%1&apos; at column %2</source>
        <translation>&apos;%1&apos; inesperado en la columna %2</translation>
    </message>
    <message>
        <source>unexpected &apos;%1&apos; at column %2; expected dice such as 2d6 or a number</source>
        <translation>&apos;%1&apos; inesperado en la columna %2; se esperaban dados como 2d6 o un número</translation>
    </message>
    <message>
        <source>did you mean &apos;%1&apos; for &apos;%2&apos; (column %3)</source>
        <translation>¿querías decir &apos;%1&apos; en lugar de &apos;%2&apos;? (columna %3)</translation>
    </message>
    <message>
        <source>a repeat makes 2 to %2 rolls, not %1</source>
        <extracomment>%1: the count written before a roll, %2: the most rolls one repeat makes.</extracomment>
        <translation>una repetición hace de 2 a %2 tiradas, no %1</translation>
    </message>
    <message>
        <source>roll %1: %2</source>
        <extracomment>A roll of several that cannot be rolled; %1: its place in the line, %2: why.</extracomment>
        <translation>tirada %1: %2</translation>
    </message>
</context>
<context>
    <name>RollPhrases</name>
    <message>
        <source>%1 or more</source>
        <extracomment>A condition on a die&apos;s face; %1: a number.</extracomment>
        <translation>%1 o más</translation>
    </message>
    <message>
        <source>%1 or less</source>
        <translation>%1 o menos</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>más de %1</translation>
    </message>
    <message>
        <source>less than %1</source>
        <translation>menos de %1</translation>
    </message>
    <message>
        <source>a Fate die</source>
        <translation>un dado Fate</translation>
    </message>
    <message>
        <source>%1 Fate dice</source>
        <translation>%1 dados Fate</translation>
    </message>
    <message>
        <source>%1 rerolling %2</source>
        <extracomment>Dice rerolled while they show these faces; %1: the dice, %2: the faces (&apos;1&apos;, &apos;2 or less&apos;).</extracomment>
        <translation>%1, repetir con %2</translation>
    </message>
    <message>
        <source>%1 rerolling %2 once</source>
        <translation>%1, repetir una vez con %2</translation>
    </message>
    <message>
        <source>%1 exploding</source>
        <translation>%1, con explosión</translation>
    </message>
    <message>
        <source>%1 exploding on %2</source>
        <translation>%1, con explosión en %2</translation>
    </message>
    <message>
        <source>%1 keep highest %2</source>
        <translation>%1, quedarse con los %2 más altos</translation>
    </message>
    <message>
        <source>%1 keep lowest %2</source>
        <translation>%1, quedarse con los %2 más bajos</translation>
    </message>
    <message>
        <source>%1 drop highest %2</source>
        <translation>%1, descartar los %2 más altos</translation>
    </message>
    <message>
        <source>%1 drop lowest %2</source>
        <translation>%1, descartar los %2 más bajos</translation>
    </message>
    <message>
        <source>%1, successes on %2</source>
        <translation>%1, éxitos con %2</translation>
    </message>
    <message>
        <source>%1, failures on %2</source>
        <translation>%1, fallos con %2</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>en blanco</translation>
    </message>
    <message>
        <source>%1 rerolled</source>
        <extracomment>A die set aside and drawn again; %1: its face.</extracomment>
        <translation>%1 repetido</translation>
    </message>
    <message>
        <source>%1 exploded</source>
        <extracomment>A die that added another; %1: its face.</extracomment>
        <translation>%1 explotado</translation>
    </message>
    <message>
        <source>%1 dropped</source>
        <extracomment>A die the roll does not count; %1: its face.</extracomment>
        <translation>%1 descartado</translation>
    </message>
    <message>
        <source>minus %1</source>
        <extracomment>A roll&apos;s first dice taken away; %1: the dice.</extracomment>
        <translation>menos %1</translation>
    </message>
    <message>
        <source>%1 success</source>
        <extracomment>A count of successes, also the result of a success roll; %1: 1 or -1.</extracomment>
        <translation>%1 éxito</translation>
    </message>
    <message>
        <source>%1 successes</source>
        <extracomment>A count of successes, also the result of a success roll; %1: the count.</extracomment>
        <translation>%1 éxitos</translation>
    </message>
    <message>
        <source>%1 failure</source>
        <extracomment>A count of failures; %1: 1.</extracomment>
        <translation>%1 fallo</translation>
    </message>
    <message>
        <source>%1 failures</source>
        <extracomment>A count of failures; %1: the count.</extracomment>
        <translation>%1 fallos</translation>
    </message>
    <message>
        <source>%1 (%2 less %3)</source>
        <extracomment>The successes left, then the successes and failures counted.</extracomment>
        <translation>%1 (%2 menos %3)</translation>
    </message>
    <message>
        <source>plus %1</source>
        <extracomment>A Fate roll&apos;s result; %1: the total above zero.</extracomment>
        <translation>más %1</translation>
    </message>
    <message>
        <source>zero</source>
        <extracomment>A Fate roll&apos;s result of 0.</extracomment>
        <translation>cero</translation>
    </message>
    <message>
        <source>Explosions and rerolls stopped at a limit: %1 draws of a die, %2 of a roll.</source>
        <extracomment>After a roll whose explosions or rerolls reached a limit; %1: the most draws of one die, %2: the most draws of a roll.</extracomment>
        <translation>Las explosiones y repeticiones se detuvieron en un límite: %1 tiradas de un dado, %2 de una tirada.</translation>
    </message>
    <message>
        <source>Cannot roll: %1.</source>
        <extracomment>A typed line that is no roll; %1: why, such as &quot;unexpected &apos;x&apos; at column 4&quot;.</extracomment>
        <translation>No se puede tirar: %1.</translation>
    </message>
    <message>
        <source>Roll</source>
        <extracomment>The typed roll line&apos;s name, read by a screen reader and said when it opens.</extracomment>
        <translation>Tirada</translation>
    </message>
    <message>
        <source>Roll closed.</source>
        <translation>Tirada cerrada.</translation>
    </message>
    <message>
        <source>bang</source>
        <extracomment>The character &apos;!&apos; (explode) as typed.</extracomment>
        <translation>exclamación</translation>
    </message>
    <message>
        <source>greater</source>
        <translation>mayor</translation>
    </message>
    <message>
        <source>less</source>
        <translation>menor</translation>
    </message>
    <message>
        <source>greater or equal</source>
        <extracomment>&apos;=&apos; typed after &apos;&gt;&apos;.</extracomment>
        <translation>mayor o igual</translation>
    </message>
    <message>
        <source>less or equal</source>
        <extracomment>&apos;=&apos; typed after &apos;&lt;&apos;.</extracomment>
        <translation>menor o igual</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>igual</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>por ciento</translation>
    </message>
    <message>
        <source>space</source>
        <translation>espacio</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>interrogación</translation>
    </message>
    <message>
        <source>%1 deleted</source>
        <extracomment>What Backspace removed; %1: the character as typed (&apos;4&apos;, &apos;plus&apos;), or the text.</extracomment>
        <translation>%1 borrado</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>No earlier rolls.</source>
        <translation>No hay tiradas anteriores.</translation>
    </message>
</context>
<context>
    <name>SettingsWriter</name>
    <message>
        <source>the settings file is not a UTF-8 text file</source>
        <translation>el archivo de configuración no es un archivo de texto UTF-8</translation>
    </message>
    <message>
        <source>the setting %1 cannot be written on one line</source>
        <translation>el ajuste %1 no cabe en una línea</translation>
    </message>
    <message>
        <source>the settings file cannot be written (%1)</source>
        <translation>no se puede escribir el archivo de configuración (%1)</translation>
    </message>
    <message>
        <source>the settings file is a link that cannot be followed (%1)</source>
        <translation>el archivo de configuración es un enlace que no se puede seguir (%1)</translation>
    </message>
    <message>
        <source>the settings file is not a regular file</source>
        <translation>el archivo de configuración no es un archivo normal</translation>
    </message>
    <message>
        <source>the settings file belongs to another user</source>
        <translation>el archivo de configuración pertenece a otro usuario</translation>
    </message>
    <message>
        <source>the settings file cannot be read (%1)</source>
        <translation>no se puede leer el archivo de configuración (%1)</translation>
    </message>
    <message>
        <source>the settings file changed while it was read</source>
        <translation>el archivo de configuración cambió mientras se leía</translation>
    </message>
    <message>
        <source>the settings file is larger than %1 MB</source>
        <translation>el archivo de configuración ocupa más de %1 MB</translation>
    </message>
    <message>
        <source>the settings folder %1 cannot be made</source>
        <translation>no se puede crear la carpeta de configuración %1</translation>
    </message>
    <message>
        <source>the settings file is reached through a link that leads outside your home folder</source>
        <translation>al archivo de configuración se llega por un enlace que sale de tu carpeta personal</translation>
    </message>
    <message>
        <source>the settings file is reached through a link to another user&apos;s file</source>
        <translation>al archivo de configuración se llega por un enlace al archivo de otro usuario</translation>
    </message>
    <message>
        <source>the settings file is reached through a link to another user&apos;s folder</source>
        <translation>al archivo de configuración se llega por un enlace a la carpeta de otro usuario</translation>
    </message>
</context>
<context>
    <name>Share</name>
    <message>
        <source>%1:%2: %3</source>
        <extracomment>A line of the settings file&apos;s [share] section that is not used; %1: the file, %2: the line, %3: why.</extracomment>
        <translation>%1:%2: %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a setting of [share] (url, name, format and post are); skipped.</source>
        <translation>&apos;%1&apos; no es un ajuste de [share] (url, name, format y post sí lo son); se omite.</translation>
    </message>
    <message>
        <source>the chat&apos;s address is not used: %1.</source>
        <extracomment>%1: why the address is not used.</extracomment>
        <translation>la dirección del chat no se usa: %1.</translation>
    </message>
    <message>
        <source>format is &apos;%1&apos;, not discord, slack or json; %2 is used.</source>
        <extracomment>%1: the value written; %2: the form used instead (discord or slack).</extracomment>
        <translation>format es &apos;%1&apos;, no discord, slack ni json; se usa %2.</translation>
    </message>
    <message>
        <source>post is &apos;%1&apos;, not &apos;every roll&apos; or &apos;on key&apos;; every roll is posted.</source>
        <translation>post es &apos;%1&apos;, no &apos;every roll&apos; ni &apos;on key&apos;; se envía cada tirada.</translation>
    </message>
    <message>
        <source>not shared: too many rolls are waiting for the chat</source>
        <translation>no compartida: demasiadas tiradas esperan al chat</translation>
    </message>
    <message>
        <source>Sharing with the table…</source>
        <translation>Compartiendo con la mesa…</translation>
    </message>
    <message>
        <source>not shared: no chat is set up in the settings file</source>
        <translation>no compartida: no hay ningún chat en el archivo de ajustes</translation>
    </message>
    <message>
        <source>not shared: %1</source>
        <extracomment>%1: why the chat&apos;s address in the settings file is not used.</extracomment>
        <translation>no compartida: %1</translation>
    </message>
    <message>
        <source>no roll yet</source>
        <translation>aún no hay tirada</translation>
    </message>
    <message>
        <source>already shared</source>
        <translation>ya compartida</translation>
    </message>
    <message>
        <source>being shared</source>
        <translation>compartiéndose</translation>
    </message>
    <message>
        <source>shared</source>
        <translation>compartida</translation>
    </message>
    <message>
        <source>the chat at %1: %2</source>
        <extracomment>On standard error; %1: the chat&apos;s host (never its whole address), %2: what happened.</extracomment>
        <translation>el chat en %1: %2</translation>
    </message>
    <message>
        <source>Shared with the table.</source>
        <translation>Compartida con la mesa.</translation>
    </message>
    <message>
        <source>not shared: the chat did not answer</source>
        <translation>no compartida: el chat no respondió</translation>
    </message>
    <message>
        <source>no answer within %1 seconds; a roll was not shared</source>
        <extracomment>On standard error, after the chat&apos;s host; %1: the seconds waited.</extracomment>
        <translation>sin respuesta en %1 segundos; una tirada no se compartió</translation>
    </message>
    <message>
        <source>not shared: the chat refused it (HTTP %1)</source>
        <extracomment>%1: the chat&apos;s answer, an HTTP status such as 404.</extracomment>
        <translation>no compartida: el chat la rechazó (HTTP %1)</translation>
    </message>
    <message>
        <source>not shared: the chat&apos;s address cannot be used</source>
        <translation>no compartida: la dirección del chat no se puede usar</translation>
    </message>
    <message>
        <source>not shared: the chat&apos;s certificate could not be verified</source>
        <translation>no compartida: no se pudo verificar el certificado del chat</translation>
    </message>
    <message>
        <source>the chat&apos;s address is not a web address (https://…)</source>
        <translation>la dirección del chat no es una dirección web (https://…)</translation>
    </message>
    <message>
        <source>the chat&apos;s address is plain http, which is only for this computer&apos;s own address; use https</source>
        <translation>la dirección del chat es http simple, que solo vale para la dirección de este ordenador; use https</translation>
    </message>
    <message>
        <source>%1 holds the chat&apos;s address and others may read it, but it belongs to another user; its mode stays as it is.</source>
        <extracomment>%1: the settings file.</extracomment>
        <translation>%1 contiene la dirección del chat y otros pueden leerla, pero pertenece a otro usuario; sus permisos no cambian.</translation>
    </message>
    <message>
        <source>%1 holds the chat&apos;s address: it is now readable by you alone (mode 0600).</source>
        <translation>%1 contiene la dirección del chat: ahora solo usted puede leerlo (modo 0600).</translation>
    </message>
    <message>
        <source>%1 holds the chat&apos;s address and others may read it; its mode could not be set to 0600 (%2).</source>
        <extracomment>%1: the settings file; %2: the system&apos;s reason.</extracomment>
        <translation>%1 contiene la dirección del chat y otros pueden leerla; no se pudo poner su modo en 0600 (%2).</translation>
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
    <message>
        <source>%1 %2</source>
        <comment>a number and a kind of dice</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <translation>%1 más %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 menos %2</translation>
    </message>
    <message>
        <source>%1 with advantage</source>
        <translation>%1 con ventaja</translation>
    </message>
    <message>
        <source>%1 with disadvantage</source>
        <translation>%1 con desventaja</translation>
    </message>
    <message>
        <source>%1 advantage</source>
        <translation>%1 ventaja</translation>
    </message>
    <message>
        <source>%1 disadvantage</source>
        <translation>%1 desventaja</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the dice of a roll</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two dice of a roll</comment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>más</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>menos</translation>
    </message>
    <message>
        <source>Press plus or minus before the digits.</source>
        <translation>Pulsa más o menos antes de las cifras.</translation>
    </message>
    <message>
        <source>Three digits at most.</source>
        <translation>Tres cifras como máximo.</translation>
    </message>
    <message>
        <extracomment>Said when a die key would make the roll larger than it may be; %1: the most dice in one roll.</extracomment>
        <source>%1 dice at most.</source>
        <translation>%1 dados como máximo.</translation>
    </message>
    <message>
        <source>advantage</source>
        <translation>ventaja</translation>
    </message>
    <message>
        <source>disadvantage</source>
        <translation>desventaja</translation>
    </message>
    <message>
        <source>Advantage and disadvantage are for a single d20 only.</source>
        <translation>La ventaja y la desventaja solo valen para un único d20.</translation>
    </message>
    <message>
        <source>No saved roll on Control %1.</source>
        <translation>No hay ninguna tirada guardada en Control %1.</translation>
    </message>
    <message>
        <source>Control %1: %2, %3.</source>
        <translation>Control %1: %2, %3.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a saved roll spoken</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1,</source>
        <comment>a roll with advantage before its result</comment>
        <translation>%1,</translation>
    </message>
    <message>
        <source>%1 rolled a natural 20. Good job master!</source>
        <extracomment>%1: the roll as written, such as &quot;1d20 advantage&quot;.</extracomment>
        <translation>%1: ¡un 20 natural! ¡Buen trabajo, máster!</translation>
    </message>
    <message>
        <source>rolled a natural 20. Good job master! Total %1.</source>
        <extracomment>%1: the total with the modifier.</extracomment>
        <translation>¡Un 20 natural! ¡Buen trabajo, máster! Total: %1.</translation>
    </message>
    <message>
        <source>%1 rolled a natural 20. Good job master! Total %2.</source>
        <extracomment>%1: the roll as written, such as &quot;1d20+5&quot;; %2: the total with the modifier.</extracomment>
        <translation>%1: ¡un 20 natural! ¡Buen trabajo, máster! Total: %2.</translation>
    </message>
    <message>
        <source>%1 rolled a natural one. Yuck.</source>
        <extracomment>%1: the roll as written, such as &quot;1d20 advantage&quot;.</extracomment>
        <translation>%1: un 1 natural. Puaj.</translation>
    </message>
    <message>
        <source>rolled a natural one. Yuck. Total %1.</source>
        <extracomment>%1: the total with the modifier.</extracomment>
        <translation>Un 1 natural. Puaj. Total: %1.</translation>
    </message>
    <message>
        <source>%1 rolled a natural one. Yuck. Total %2.</source>
        <extracomment>%1: the roll as written, such as &quot;1d20+5&quot;; %2: the total with the modifier.</extracomment>
        <translation>%1: un 1 natural. Puaj. Total: %2.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a saved roll in the history</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>fastest, %1</source>
        <extracomment>Said at the top of the voice&apos;s rate; %1: the rate in words a minute.</extracomment>
        <translation>lo más rápido, %1</translation>
    </message>
    <message>
        <source>slowest, %1</source>
        <translation>lo más lento, %1</translation>
    </message>
    <message>
        <source>faster, %1</source>
        <extracomment>Said at the new rate; %1: the rate in words a minute.</extracomment>
        <translation>más rápido, %1</translation>
    </message>
    <message>
        <source>slower, %1</source>
        <translation>más lento, %1</translation>
    </message>
    <message>
        <source>zoom %1 percent</source>
        <extracomment>Said when the window&apos;s text is zoomed; %1: the zoom in percent.</extracomment>
        <translation>zoom %1 por ciento</translation>
    </message>
    <message>
        <source>largest, zoom %1 percent</source>
        <extracomment>Said at the largest or smallest zoom; %1: the zoom in percent.</extracomment>
        <translation>lo más grande, zoom %1 por ciento</translation>
    </message>
    <message>
        <source>smallest, zoom %1 percent</source>
        <translation>lo más pequeño, zoom %1 por ciento</translation>
    </message>
    <message>
        <source>%1 cannot be used.</source>
        <extracomment>Said when voices that could not speak were passed over; %1: their names.</extracomment>
        <translation>No se puede usar %1.</translation>
    </message>
    <message>
        <source>There is no other voice.</source>
        <extracomment>Said when no other voice can speak.</extracomment>
        <translation>No hay otra voz.</translation>
    </message>
    <message>
        <source>could not save: %1</source>
        <extracomment>Said after a change that holds for this session only; %1: why the settings file was not changed.</extracomment>
        <translation>no se pudo guardar: %1</translation>
    </message>
    <message>
        <source>natural 20</source>
        <extracomment>Brief speech: a single d20 showing 20.</extracomment>
        <translation>20 natural</translation>
    </message>
    <message>
        <source>natural 20, total %1</source>
        <extracomment>Brief speech: a single d20 showing 20, and the total with the modifier.</extracomment>
        <translation>20 natural, total %1</translation>
    </message>
    <message>
        <source>natural one</source>
        <extracomment>Brief speech: a single d20 showing 1.</extracomment>
        <translation>1 natural</translation>
    </message>
    <message>
        <source>natural one, total %1</source>
        <extracomment>Brief speech: a single d20 showing 1, and the total with the modifier.</extracomment>
        <translation>1 natural, total %1</translation>
    </message>
    <message>
        <source>%1 of %2: %3</source>
        <extracomment>A history entry reviewed by ear; %1: its place counted from the oldest, %2: the number of entries, %3: the entry as the history writes it.</extracomment>
        <translation>%1 de %2: %3</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>Said when the review of the history would go past its oldest entry.</extracomment>
        <translation>primera</translation>
    </message>
    <message>
        <source>last</source>
        <extracomment>Said when the review of the history would go past its newest entry.</extracomment>
        <translation>última</translation>
    </message>
    <message>
        <source>no roll yet</source>
        <translation>todavía no hay tiradas</translation>
    </message>
    <message>
        <source>copied</source>
        <extracomment>Said when a history entry was copied to the clipboard.</extracomment>
        <translation>copiada</translation>
    </message>
    <message>
        <source>brief</source>
        <extracomment>Brief speech turned on: rolls say their result alone.</extracomment>
        <translation>breve</translation>
    </message>
    <message>
        <source>full</source>
        <extracomment>Brief speech turned off: rolls say their dice, then the result.</extracomment>
        <translation>completo</translation>
    </message>
    <message>
        <source>saved on Control %1</source>
        <extracomment>The last roll was saved; %1: the digit that rolls it with Control.</extracomment>
        <translation>guardada en Control %1</translation>
    </message>
    <message>
        <source>Rolls are saved on Control 1 to 9.</source>
        <translation>Las tiradas se guardan en Control 1 a 9.</translation>
    </message>
    <message>
        <source>Control %1 holds %2; press again to replace</source>
        <extracomment>Saving on a slot that holds a roll; %1: the digit, %2: the saved roll&apos;s name.</extracomment>
        <translation>Control %1 tiene %2; pulsa otra vez para sustituirla</translation>
    </message>
    <message>
        <source>Type a roll such as 4d6kh3, then Enter; Esc leaves</source>
        <translation>Escribe una tirada como 4d6kh3 y pulsa Intro; Esc sale</translation>
    </message>
    <message>
        <source>How the speech is heard</source>
        <translation>Cómo se oye la voz</translation>
    </message>
    <message>
        <source>Speech: none, since no voice is installed.</source>
        <translation>Voz: ninguna, porque no hay ninguna voz instalada.</translation>
    </message>
    <message>
        <source>Speech: through the screen reader&apos;s speech server.</source>
        <translation>Voz: a través del servidor de voz del lector de pantalla.</translation>
    </message>
    <message>
        <source>Speech: silent, since the screen reader&apos;s speech server cannot speak and no voice of Tumblewick&apos;s own is installed.</source>
        <translation>Voz: muda, porque el servidor de voz del lector de pantalla no puede hablar y Tumblewick no tiene ninguna voz propia instalada.</translation>
    </message>
    <message>
        <source>Speech: silent, since no sound server answers. The next key is heard once one does.</source>
        <translation>Voz: muda, porque no responde ningún servidor de sonido. La próxima tecla se oirá en cuanto responda uno.</translation>
    </message>
    <message>
        <source>Speech: Tumblewick&apos;s own voice.</source>
        <translation>Voz: la voz propia de Tumblewick.</translation>
    </message>
    <message>
        <source>Speech: Tumblewick&apos;s own voice, since the screen reader&apos;s speech server cannot be started.</source>
        <translation>Voz: la voz propia de Tumblewick, porque el servidor de voz del lector de pantalla no se puede iniciar.</translation>
    </message>
    <message>
        <source>Speech: Tumblewick&apos;s own voice, since the screen reader&apos;s speech server does not answer.</source>
        <translation>Voz: la voz propia de Tumblewick, porque el servidor de voz del lector de pantalla no responde.</translation>
    </message>
    <message>
        <source>Speech: Tumblewick&apos;s own voice, since the screen reader&apos;s speech server has no voice.</source>
        <translation>Voz: la voz propia de Tumblewick, porque el servidor de voz del lector de pantalla no tiene voz.</translation>
    </message>
    <message>
        <source>Speech: Tumblewick&apos;s own voice, since the screen reader&apos;s speech server stopped speaking.</source>
        <translation>Voz: la voz propia de Tumblewick, porque el servidor de voz del lector de pantalla dejó de hablar.</translation>
    </message>
    <message>
        <source>Speech: not started yet.</source>
        <translation>Voz: todavía sin iniciar.</translation>
    </message>
    <message>
        <source>Press a die key first.</source>
        <translation>Pulsa primero una tecla de dado.</translation>
    </message>
    <message>
        <source>The roll has been made; press a die key to start a new one.</source>
        <extracomment>A key for a pending roll after the roll has happened.</extracomment>
        <translation>La tirada ya se ha hecho; pulsa una tecla de dado para empezar otra.</translation>
    </message>
    <message>
        <source>%1, advantage dropped</source>
        <extracomment>%1: what the die key says, its count or its dice.</extracomment>
        <translation>%1, sin ventaja</translation>
    </message>
    <message>
        <source>Nothing to delete.</source>
        <translation>No hay nada que borrar.</translation>
    </message>
    <message>
        <source>Shift F1 tells the other keys, one part at each press: the roll line and its odds, the history, the voice and the saved rolls.</source>
        <extracomment>Follows the instructions of F1: the key for the rest of the help.</extracomment>
        <translation>Mayúsculas F1 dice las demás teclas, una parte en cada pulsación: la línea de tirada y sus probabilidades, el historial, la voz y las tiradas guardadas.</translation>
    </message>
    <message>
        <source>Part 1 of 5, the dice keys. F2 to F9 pick a die, again to stack, Shift for another kind. Then plus or minus with digits; A advantage, D disadvantage; Backspace takes back.</source>
        <extracomment>The first part of Shift+F1&apos;s help.</extracomment>
        <translation>Parte 1 de 5, las teclas de dados. F2 a F9 eligen un dado, otra vez para apilar, Mayúsculas para otro tipo. Luego más o menos con cifras; A ventaja, D desventaja; Retroceso deshace.</translation>
    </message>
    <message>
        <source>Part 2 of 5, the roll line. Slash opens it: type a roll such as 4d6kh3, then Enter. A question mark and a number after it asks the odds instead. Escape leaves it.</source>
        <translation>Parte 2 de 5, la línea de tirada. La barra la abre: escribe una tirada como 4d6kh3 y luego Intro. Un signo de interrogación y un número detrás preguntan las probabilidades. Escape la cierra.</translation>
    </message>
    <message>
        <source>Part 3 of 5, the history. Page Up and Down read it, Home and End its ends. Space reads the dice, R rolls again, Enter repeats, Control C copies, Control T shares, Control Shift Delete clears it.</source>
        <translation>Parte 3 de 5, el historial. Re Pág y Av Pág lo leen, Inicio y Fin sus extremos. Espacio lee los dados, R vuelve a tirar, Intro repite, Control C copia, Control T comparte, Control Mayúsculas Supr lo borra.</translation>
    </message>
    <message>
        <source>No use here; F1 for help.</source>
        <extracomment>A key that does nothing in the window.</extracomment>
        <translation>Sin uso aquí; F1 para ayuda.</translation>
    </message>
    <message>
        <source>No saved rolls.</source>
        <translation>No hay tiradas guardadas.</translation>
    </message>
    <message>
        <source>Earlier session</source>
        <extracomment>The history pane&apos;s line above the rolls of a session before this one.</extracomment>
        <translation>Sesión anterior</translation>
    </message>
    <message>
        <source>Earlier session, %1</source>
        <extracomment>The history pane&apos;s line above the rolls of a session before this one; %1: its start.</extracomment>
        <translation>Sesión anterior, %1</translation>
    </message>
    <message>
        <source>%1 of %2, earlier session: %3</source>
        <extracomment>A history entry of an earlier session reviewed by ear; %1: its place counted from the oldest, %2: the number of entries, %3: the entry as the history writes it.</extracomment>
        <translation>%1 de %2, sesión anterior: %3</translation>
    </message>
    <message>
        <source>again</source>
        <extracomment>Said before a roll made again with the R key.</extracomment>
        <translation>otra vez</translation>
    </message>
    <message>
        <source>again, %1</source>
        <extracomment>Said before a roll of one kind of dice made again; %1: how many, which the die follows.</extracomment>
        <translation>otra vez, %1</translation>
    </message>
    <message>
        <source>Roll cancelled.</source>
        <extracomment>Backspace took the last die of the waiting roll away.</extracomment>
        <translation>Tirada cancelada.</translation>
    </message>
    <message>
        <source>Clear the whole history, %1 in all? Press again to clear.</source>
        <extracomment>The first press of Control Shift Delete; %1: how many rolls the history holds, this session&apos;s and the earlier ones&apos;.</extracomment>
        <translation>¿Borrar todo el historial, %1 en total? Pulsa otra vez para borrar.</translation>
    </message>
    <message>
        <source>history cleared</source>
        <translation>historial borrado</translation>
    </message>
    <message>
        <source>The kept history could not be cleared: %1</source>
        <extracomment>%1: why the history file could not be emptied.</extracomment>
        <translation>No se pudo borrar el historial guardado: %1</translation>
    </message>
    <message>
        <source>The history is not kept: %1</source>
        <extracomment>Said once a session, after a roll that could not be kept for the next session; %1: why.</extracomment>
        <translation>El historial no se guarda: %1</translation>
    </message>
    <message>
        <source>%1 rolls of %2: %3</source>
        <extracomment>Several rolls of one kind; %1: how many, %2: the roll in words, %3: their totals.</extracomment>
        <translation>%1 tiradas de %2: %3</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <extracomment>%1: the name a roll was saved under in the roll book.</extracomment>
        <translation>%1 guardada</translation>
    </message>
    <message>
        <source>%1 replaced</source>
        <extracomment>%1: the saved roll whose roll was replaced.</extracomment>
        <translation>%1 sustituida</translation>
    </message>
    <message>
        <source>%1 deleted</source>
        <extracomment>%1: the saved roll deleted.</extracomment>
        <translation>%1 borrada</translation>
    </message>
    <message>
        <source>%1 renamed %2</source>
        <extracomment>%1: the saved roll&apos;s name before, %2: after.</extracomment>
        <translation>%1 renombrada %2</translation>
    </message>
    <message>
        <source>No saved roll named %1.</source>
        <extracomment>%1: the name typed, which no saved roll has (or more than one begins with).</extracomment>
        <translation>No hay ninguna tirada guardada llamada %1.</translation>
    </message>
    <message>
        <source>The roll book is full: %1 rolls at most.</source>
        <extracomment>%1: the most saved rolls the settings file holds.</extracomment>
        <translation>El libro de tiradas está lleno: %1 tiradas como máximo.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <comment>a saved roll of the roll book</comment>
        <extracomment>A saved roll of the roll book, rolled by its name; %1: its name, %2: the roll in words.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Part 4 of 5, the voice. Control Up and Down, faster or slower; with Shift, another voice; Control B, brief speech. Control alone stops the speech. Control plus and minus zoom. Escape quits.</source>
        <translation>Parte 4 de 5, la voz. Control flecha arriba y abajo, más rápido o más lento; con Mayúsculas, otra voz; Control B, habla breve. Control solo detiene el habla. Control más y menos hacen zoom. Escape sale.</translation>
    </message>
    <message>
        <source>Part 5 of 5, the roll book. Control 1 to 9 rolls a saved roll, with Shift saves the last roll there; Control Shift 0 reads them. On the roll line: a name rolls it, name equals roll saves, name equals deletes.</source>
        <translation>Parte 5 de 5, el libro de tiradas. Control 1 a 9 lanza una guardada, con Mayúsculas guarda ahí la última; Control Mayúsculas 0 las lee. En la línea: un nombre la lanza, nombre igual tirada la guarda, nombre igual la borra.</translation>
    </message>
    <message>
        <source>Another saved roll is named %1.</source>
        <extracomment>A rename to the name of another saved roll; %1: that name.</extracomment>
        <translation>Otra tirada guardada ya se llama %1.</translation>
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

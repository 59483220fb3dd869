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
    <name>CommandLine</name>
    <message>
        <source>Show these options and quit.</source>
        <translation>Diese Optionen zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and quit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>List the voices, the one used by default first, and quit.</source>
        <translation>Die Stimmen auflisten, die voreingestellte zuerst, und beenden.</translation>
    </message>
    <message>
        <source>Speak with the voice named &lt;name&gt;, as listed.</source>
        <translation>Mit der Stimme &lt;Name&gt; sprechen, wie aufgelistet.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>wpm</source>
        <translation>wpm</translation>
    </message>
    <message>
        <source>Tumblewick, a talking dice roller.
The voice and the rate can also be set in the settings file %1.
The command line overrides the file.</source>
        <translation>Tumblewick, ein sprechender Würfelbecher.
Stimme und Sprechtempo lassen sich auch in der Einstellungsdatei %1 festlegen.
Die Befehlszeile hat Vorrang vor der Datei.</translation>
    </message>
    <message>
        <source>(tumblewick --help lists the options.)</source>
        <translation>(tumblewick --help listet die Optionen auf.)</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument '%1'.</translation>
    </message>
    <message>
        <source>--voice needs a name.</source>
        <translation>--voice braucht einen Namen.</translation>
    </message>
    <message>
        <source>--rate needs a whole number of words a minute, not &apos;%1&apos;.</source>
        <translation>--rate braucht eine ganze Zahl von Wörtern pro Minute, nicht '%1'.</translation>
    </message>
    <message>
        <source>There is no voice named &apos;%1&apos;. (tumblewick --list-voices lists them.)</source>
        <translation>Es gibt keine Stimme namens '%1'. (tumblewick --list-voices listet sie auf.)</translation>
    </message>
    <message>
        <source>There is no voice named &apos;%1&apos; (voice in %2); the first voice is used.</source>
        <translation>Es gibt keine Stimme namens '%1' (voice in %2); die erste Stimme wird verwendet.</translation>
    </message>
    <message>
        <source>The rate %1 is out of range: the voice speaks from %2 to %3 words a minute.</source>
        <translation>Das Tempo %1 liegt außerhalb des Bereichs: Die Stimme spricht %2 bis %3 Wörter pro Minute.</translation>
    </message>
    <message>
        <source>The rate %1 is out of range.</source>
        <translation>Das Tempo %1 liegt außerhalb des Bereichs.</translation>
    </message>
    <message>
        <source>The rate &apos;%1&apos; (rate in %2) is not a whole number from %3 to %4; the default rate is used.</source>
        <translation>Das Tempo '%1' (rate in %2) ist keine ganze Zahl von %3 bis %4; das voreingestellte Tempo gilt.</translation>
    </message>
    <message>
        <source>The rate &apos;%1&apos; (rate in %2) is not a whole number; the default rate is used.</source>
        <translation>Das Tempo '%1' (rate in %2) ist keine ganze Zahl; das voreingestellte Tempo gilt.</translation>
    </message>
    <message>
        <source>No speech engines installed.</source>
        <translation>Keine Sprachausgabe installiert.</translation>
    </message>
    <message>
        <source>brief in %1 (line %2) is &apos;%3&apos;, not true or false; brief speech stays off.</source>
        <translation>brief in %1 (Zeile %2) ist &apos;%3&apos;, weder true noch false; die kurze Ansage bleibt aus.</translation>
    </message>
    <message>
        <source>%1:%2: %3</source>
        <extracomment>A line of the settings file that is not used; %1: the file, %2: the line&apos;s number, %3: why.</extracomment>
        <translation>%1:%2: %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no section of Tumblewick&apos;s ([rolls] and [share] are); what follows it is skipped up to the next section.</source>
        <translation>&apos;%1&apos; ist kein Abschnitt von Tumblewick ([rolls] und [share] sind es); was folgt, wird bis zum nächsten Abschnitt übersprungen.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not &apos;key = value&apos;; skipped.</source>
        <translation>&apos;%1&apos; ist nicht &apos;Schlüssel = Wert&apos;; übersprungen.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a saved roll before any [rolls] line; skipped.</source>
        <translation>&apos;%1&apos; ist ein gespeicherter Wurf vor jeder [rolls]-Zeile; übersprungen.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a setting (voice, rate, brief and zoom are); skipped.</source>
        <translation>&apos;%1&apos; ist keine Einstellung (voice, rate, brief und zoom sind es); übersprungen.</translation>
    </message>
    <message>
        <source>zoom in %1 (line %2) is &apos;%3&apos;, not a whole number from 50 to 400; the zoom stays at 100 percent.</source>
        <translation>zoom in %1 (Zeile %2) ist &apos;%3&apos;, keine ganze Zahl von 50 bis 400; der Zoom bleibt bei 100 Prozent.</translation>
    </message>
    <message>
        <source>%1 has no value; its default is used.</source>
        <translation>%1 hat keinen Wert; die Voreinstellung gilt.</translation>
    </message>
    <message>
        <source>%1: and %2 more lines skipped.</source>
        <extracomment>After the reports of the settings file&apos;s lines; %1: the file, %2: how many more there are.</extracomment>
        <translation>%1: und %2 weitere Zeilen übersprungen.</translation>
    </message>
    <message>
        <source>The settings file %1 is not a UTF-8 text file; the defaults are used.</source>
        <translation>Die Einstellungsdatei %1 ist keine UTF-8-Textdatei; die Voreinstellungen gelten.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than %2 MB; only its first %2 MB are read.</source>
        <translation>Die Einstellungsdatei %1 ist größer als %2 MB; nur die ersten %2 MB werden gelesen.</translation>
    </message>
    <message>
        <source>Speak &lt;wpm&gt; words a minute, %1 to %2.</source>
        <translation>&lt;wpm&gt; Wörter pro Minute sprechen, %1 bis %2.</translation>
    </message>
    <message>
        <source>Could not write to standard output: %1.</source>
        <extracomment>%1: the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>Die Standardausgabe konnte nicht geschrieben werden: %1.</translation>
    </message>
    <message>
        <source>No display could be opened (%1): the window needs a desktop session, X11 or Wayland.</source>
        <extracomment>%1: why, as the windowing system&apos;s library said it.</extracomment>
        <translation>Es konnte keine Anzeige geöffnet werden (%1): Das Fenster braucht eine Desktop-Sitzung, X11 oder Wayland.</translation>
    </message>
    <message>
        <source>The settings file %1 is not read: %2; the defaults are used.</source>
        <extracomment>%1: the settings file, %2: why it is not read, such as &quot;the settings file is not a regular file&quot;.</extracomment>
        <translation>Die Einstellungsdatei %1 wird nicht gelesen: %2; es gelten die Voreinstellungen.</translation>
    </message>
    <message>
        <source>The settings file %1 was not written: %2.</source>
        <extracomment>On standard error when a change from the keyboard is not kept; %1: the file, %2: why.</extracomment>
        <translation>Die Einstellungsdatei %1 wurde nicht geschrieben: %2.</translation>
    </message>
    <message>
        <source>a line of [share] that is not &apos;key = value&apos; is skipped (it is not quoted, since it may hold the chat&apos;s address).</source>
        <translation>eine Zeile von [share], die nicht &apos;Schlüssel = Wert&apos; ist, wird übersprungen (sie wird nicht zitiert, da sie die Adresse des Chats enthalten kann).</translation>
    </message>
</context>
<context>
    <name>DiceNotation</name>
    <message>
        <source>expected a name, a comma and the roll, such as &apos;Longsword, 1d8+3&apos;</source>
        <translation>erwartet: ein Name, ein Komma und der Wurf, etwa &apos;Langschwert, 1d8+3&apos;</translation>
    </message>
    <message>
        <source>the roll needs a name before the comma</source>
        <translation>der Wurf braucht einen Namen vor dem Komma</translation>
    </message>
    <message>
        <source>roll %1 is already given on line %2</source>
        <translation>Wurf %1 steht schon in Zeile %2</translation>
    </message>
    <message>
        <source>%1:%2: saved roll skipped: %3: %4</source>
        <translation>%1:%2: gespeicherter Wurf übersprungen: %3: %4</translation>
    </message>
    <message>
        <source>expected a number from 1 to 99, &apos;=&apos;, a name, a comma and the roll</source>
        <translation>erwartet: eine Zahl von 1 bis 99, &apos;=&apos;, ein Name, ein Komma und der Wurf</translation>
    </message>
    <message>
        <source>saved rolls are numbered 1 to 99, not &apos;%1&apos;</source>
        <translation>gespeicherte Würfe haben die Nummern 1 bis 99, nicht &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <source>the history file is a link that cannot be followed (%1)</source>
        <translation>die Verlaufsdatei ist ein Verweis, dem nicht gefolgt werden kann (%1)</translation>
    </message>
    <message>
        <source>the history file cannot be read (%1)</source>
        <translation>die Verlaufsdatei kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>the history file is not a regular file</source>
        <translation>die Verlaufsdatei ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the history file belongs to another user</source>
        <translation>die Verlaufsdatei gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>the history folder %1 cannot be made (%2)</source>
        <translation>der Verlaufsordner %1 kann nicht angelegt werden (%2)</translation>
    </message>
    <message>
        <source>the history file cannot be written (%1)</source>
        <translation>die Verlaufsdatei kann nicht geschrieben werden (%1)</translation>
    </message>
    <message>
        <source>%1: the rolls of earlier sessions: %2</source>
        <extracomment>On standard error; %1: the history file, %2: why.</extracomment>
        <translation>%1: die Würfe früherer Sitzungen: %2</translation>
    </message>
    <message>
        <source>%1: damaged lines skipped: %2</source>
        <extracomment>On standard error; %1: the history file, %2: how many of its lines could not be read.</extracomment>
        <translation>%1: beschädigte Zeilen übersprungen: %2</translation>
    </message>
</context>
<context>
    <name>Odds</name>
    <message>
        <source>after the &apos;?&apos; comes a number, such as ?15 or ?&lt;=3, or nothing</source>
        <extracomment>The text after the roll&apos;s question mark is not a question. Keep ?15 and ?&lt;=3 as they are.</extracomment>
        <translation>nach dem '?' kommt eine Zahl, etwa ?15 oder ?&lt;=3, oder nichts</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <extracomment>A chance; %1: the percentage, with its decimal when it has one.</extracomment>
        <translation>%1 Prozent</translation>
    </message>
    <message>
        <source>less than %1 percent</source>
        <extracomment>A chance below 0.05 percent that is not nil; %1: 0.1 in the language&apos;s digits.</extracomment>
        <translation>weniger als %1 Prozent</translation>
    </message>
    <message>
        <source>more than %1 percent</source>
        <extracomment>A chance above 99.95 percent that is not certain; %1: 99.9 in the language&apos;s digits.</extracomment>
        <translation>mehr als %1 Prozent</translation>
    </message>
    <message>
        <source>about %1 percent</source>
        <extracomment>A chance from a simulation of the roll; %1: the percentage.</extracomment>
        <translation>etwa %1 Prozent</translation>
    </message>
    <message>
        <source>%1: average about %2, from %3 to %4, most often about %5</source>
        <extracomment>A roll&apos;s summary from a simulation; %1: the roll, %2: its average, %3 and %4: its lowest and highest total, %5: the most likely total.</extracomment>
        <translation>%1: im Schnitt etwa %2, von %3 bis %4, am häufigsten etwa %5</translation>
    </message>
    <message>
        <source>%1: average %2, from %3 to %4, every total as likely</source>
        <extracomment>A roll whose every total is equally likely; %1: the roll, %2: its average, %3 and %4: its lowest and highest total.</extracomment>
        <translation>%1: im Schnitt %2, von %3 bis %4, jede Summe gleich wahrscheinlich</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>most likely totals</comment>
        <extracomment>Several totals, next to each other, equally the most likely; %1: the lowest, %2: the highest.</extracomment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>most likely totals</comment>
        <extracomment>Totals equally the most likely, not next to each other; %1: those so far, %2: one more.</extracomment>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1: average %2, from %3 to %4, most often %5</source>
        <extracomment>A roll&apos;s summary; %1: the roll, %2: its average, %3 and %4: its lowest and highest total, %5: the most likely total (or totals).</extracomment>
        <translation>%1: im Schnitt %2, von %3 bis %4, am häufigsten %5</translation>
    </message>
    <message>
        <source>%1: %2 or more successes, %3</source>
        <extracomment>%1: the roll, %2: a number of successes, %3: the chance.</extracomment>
        <translation>%1: %2 oder mehr Erfolge, %3</translation>
    </message>
    <message>
        <source>%1: %2 or fewer successes, %3</source>
        <extracomment>%1: the roll, %2: a number of successes, %3: the chance.</extracomment>
        <translation>%1: %2 oder weniger Erfolge, %3</translation>
    </message>
    <message>
        <source>%1: %2 or more, %3</source>
        <extracomment>%1: the roll, %2: a total, %3: the chance of at least that total.</extracomment>
        <translation>%1: %2 oder mehr, %3</translation>
    </message>
    <message>
        <source>%1: %2 or less, %3</source>
        <extracomment>%1: the roll, %2: a total, %3: the chance of at most that total.</extracomment>
        <translation>%1: %2 oder weniger, %3</translation>
    </message>
    <message>
        <source>Cannot answer: %1.</source>
        <extracomment>A question of odds that cannot be answered; %1: why, such as &quot;unexpected &apos;x&apos; at column 4&quot;.</extracomment>
        <translation>Keine Antwort: %1.</translation>
    </message>
</context>
<context>
    <name>RollParser</name>
    <message>
        <source>the roll is empty</source>
        <translation>der Wurf ist leer</translation>
    </message>
    <message>
        <source>the roll ends with &apos;%1&apos;</source>
        <translation>der Wurf endet mit &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is for a single d20 only</source>
        <translation>&apos;%1&apos; gilt nur für einen einzelnen W20</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at column %2 needs a + or - before it</source>
        <translation>vor &apos;%1&apos; in Spalte %2 fehlt ein + oder -</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at column %2 belongs to the dice before it: write it without the space</source>
        <translation>&apos;%1&apos; in Spalte %2 gehört zu den Würfeln davor: ohne Leerzeichen schreiben</translation>
    </message>
    <message>
        <source>only one of adv and dis may end a roll</source>
        <translation>nur eines von adv und dis darf einen Wurf beenden</translation>
    </message>
    <message>
        <source>the roll has no dice</source>
        <translation>der Wurf hat keine Würfel</translation>
    </message>
    <message>
        <source>the modifier %1 is outside %2 to %3</source>
        <translation>der Modifikator %1 liegt außerhalb von %2 bis %3</translation>
    </message>
    <message>
        <source>a roll of no dice at column %1</source>
        <translation>ein Wurf ohne Würfel in Spalte %1</translation>
    </message>
    <message>
        <source>a die needs its sides after the &apos;d&apos; at column %1, such as d6, d% or dF</source>
        <translation>ein Würfel braucht seine Seiten nach dem &apos;d&apos; in Spalte %1, etwa d6, d% oder dF</translation>
    </message>
    <message>
        <source>a die has %1 to %2 sides, not %3</source>
        <translation>ein Würfel hat %1 bis %2 Seiten, nicht %3</translation>
    </message>
    <message>
        <source>a roll counts successes with all of its dice or with none (column %1)</source>
        <translation>ein Wurf zählt Erfolge mit allen seinen Würfeln oder mit keinem (Spalte %1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at column %2: these dice already have a rule of that kind</source>
        <translation>&apos;%1&apos; in Spalte %2: diese Würfel haben schon eine Regel dieser Art</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at column %2 needs a number</source>
        <translation>&apos;%1&apos; in Spalte %2 braucht eine Zahl</translation>
    </message>
    <message>
        <source>Fate dice cannot explode, reroll or count successes (column %1)</source>
        <translation>Fate-Würfel können nicht explodieren, neu gewürfelt werden oder Erfolge zählen (Spalte %1)</translation>
    </message>
    <message>
        <source>failures count only beside successes, such as 8d10&gt;=7f1 (column %1)</source>
        <translation>Fehlschläge zählen nur neben Erfolgen, etwa 8d10&gt;=7f1 (Spalte %1)</translation>
    </message>
    <message>
        <source>the dice at column %1 would be rerolled on every face, for ever</source>
        <translation>die Würfel in Spalte %1 würden bei jeder Seite neu gewürfelt, ohne Ende</translation>
    </message>
    <message>
        <source>the dice at column %1 would explode on every face, for ever</source>
        <translation>die Würfel in Spalte %1 würden bei jeder Seite explodieren, ohne Ende</translation>
    </message>
    <message>
        <source>cannot keep %1 of %2 dice (column %3)</source>
        <translation>%1 von %2 Würfeln behalten geht nicht (Spalte %3)</translation>
    </message>
    <message>
        <source>cannot drop %1 of %2 dice (column %3)</source>
        <translation>%1 von %2 Würfeln streichen geht nicht (Spalte %3)</translation>
    </message>
    <message>
        <source>more than %1 dice in one roll</source>
        <translation>mehr als %1 Würfel in einem Wurf</translation>
    </message>
    <message>
        <source>the number at column %1 is larger than %2</source>
        <translation>die Zahl in Spalte %1 ist größer als %2</translation>
    </message>
    <message>
        <source>unexpected &apos;%1&apos; at column %2</source>
        <translation>unerwartetes &apos;%1&apos; in Spalte %2</translation>
    </message>
    <message>
        <source>unexpected &apos;%1&apos; at column %2; expected dice such as 2d6 or a number</source>
        <translation>unerwartetes &apos;%1&apos; in Spalte %2; erwartet werden Würfel wie 2d6 oder eine Zahl</translation>
    </message>
    <message>
        <source>did you mean &apos;%1&apos; for &apos;%2&apos; (column %3)</source>
        <translation>meintest du &apos;%1&apos; statt &apos;%2&apos; (Spalte %3)</translation>
    </message>
    <message>
        <source>a repeat makes 2 to %2 rolls, not %1</source>
        <extracomment>%1: the count written before a roll, %2: the most rolls one repeat makes.</extracomment>
        <translation>eine Wiederholung macht 2 bis %2 Würfe, nicht %1</translation>
    </message>
    <message>
        <source>roll %1: %2</source>
        <extracomment>A roll of several that cannot be rolled; %1: its place in the line, %2: why.</extracomment>
        <translation>Wurf %1: %2</translation>
    </message>
</context>
<context>
    <name>RollPhrases</name>
    <message>
        <source>%1 or more</source>
        <extracomment>A condition on a die&apos;s face; %1: a number.</extracomment>
        <translation>%1 oder mehr</translation>
    </message>
    <message>
        <source>%1 or less</source>
        <translation>%1 oder weniger</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>mehr als %1</translation>
    </message>
    <message>
        <source>less than %1</source>
        <translation>weniger als %1</translation>
    </message>
    <message>
        <source>a Fate die</source>
        <translation>ein Fate-Würfel</translation>
    </message>
    <message>
        <source>%1 Fate dice</source>
        <translation>%1 Fate-Würfel</translation>
    </message>
    <message>
        <source>%1 rerolling %2</source>
        <extracomment>Dice rerolled while they show these faces; %1: the dice, %2: the faces (&apos;1&apos;, &apos;2 or less&apos;).</extracomment>
        <translation>%1, neu würfeln bei %2</translation>
    </message>
    <message>
        <source>%1 rerolling %2 once</source>
        <translation>%1, einmal neu würfeln bei %2</translation>
    </message>
    <message>
        <source>%1 exploding</source>
        <translation>%1, explodierend</translation>
    </message>
    <message>
        <source>%1 exploding on %2</source>
        <translation>%1, explodierend bei %2</translation>
    </message>
    <message>
        <source>%1 keep highest %2</source>
        <translation>%1, die höchsten %2 behalten</translation>
    </message>
    <message>
        <source>%1 keep lowest %2</source>
        <translation>%1, die niedrigsten %2 behalten</translation>
    </message>
    <message>
        <source>%1 drop highest %2</source>
        <translation>%1, die höchsten %2 streichen</translation>
    </message>
    <message>
        <source>%1 drop lowest %2</source>
        <translation>%1, die niedrigsten %2 streichen</translation>
    </message>
    <message>
        <source>%1, successes on %2</source>
        <translation>%1, Erfolge bei %2</translation>
    </message>
    <message>
        <source>%1, failures on %2</source>
        <translation>%1, Fehlschläge bei %2</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1 rerolled</source>
        <extracomment>A die set aside and drawn again; %1: its face.</extracomment>
        <translation>%1 neu gewürfelt</translation>
    </message>
    <message>
        <source>%1 exploded</source>
        <extracomment>A die that added another; %1: its face.</extracomment>
        <translation>%1 explodiert</translation>
    </message>
    <message>
        <source>%1 dropped</source>
        <extracomment>A die the roll does not count; %1: its face.</extracomment>
        <translation>%1 gestrichen</translation>
    </message>
    <message>
        <source>minus %1</source>
        <extracomment>A roll&apos;s first dice taken away; %1: the dice.</extracomment>
        <translation>minus %1</translation>
    </message>
    <message>
        <source>%1 success</source>
        <extracomment>A count of successes, also the result of a success roll; %1: 1 or -1.</extracomment>
        <translation>%1 Erfolg</translation>
    </message>
    <message>
        <source>%1 successes</source>
        <extracomment>A count of successes, also the result of a success roll; %1: the count.</extracomment>
        <translation>%1 Erfolge</translation>
    </message>
    <message>
        <source>%1 failure</source>
        <extracomment>A count of failures; %1: 1.</extracomment>
        <translation>%1 Fehlschlag</translation>
    </message>
    <message>
        <source>%1 failures</source>
        <extracomment>A count of failures; %1: the count.</extracomment>
        <translation>%1 Fehlschläge</translation>
    </message>
    <message>
        <source>%1 (%2 less %3)</source>
        <extracomment>The successes left, then the successes and failures counted.</extracomment>
        <translation>%1 (%2 weniger %3)</translation>
    </message>
    <message>
        <source>plus %1</source>
        <extracomment>A Fate roll&apos;s result; %1: the total above zero.</extracomment>
        <translation>plus %1</translation>
    </message>
    <message>
        <source>zero</source>
        <extracomment>A Fate roll&apos;s result of 0.</extracomment>
        <translation>null</translation>
    </message>
    <message>
        <source>Explosions and rerolls stopped at a limit: %1 draws of a die, %2 of a roll.</source>
        <extracomment>After a roll whose explosions or rerolls reached a limit; %1: the most draws of one die, %2: the most draws of a roll.</extracomment>
        <translation>Explosionen und Neuwürfe endeten an einer Grenze: %1 Würfe eines Würfels, %2 eines Wurfs.</translation>
    </message>
    <message>
        <source>Cannot roll: %1.</source>
        <extracomment>A typed line that is no roll; %1: why, such as &quot;unexpected &apos;x&apos; at column 4&quot;.</extracomment>
        <translation>Kein Wurf: %1.</translation>
    </message>
    <message>
        <source>Roll</source>
        <extracomment>The typed roll line&apos;s name, read by a screen reader and said when it opens.</extracomment>
        <translation>Wurf</translation>
    </message>
    <message>
        <source>Roll closed.</source>
        <translation>Wurf geschlossen.</translation>
    </message>
    <message>
        <source>bang</source>
        <extracomment>The character &apos;!&apos; (explode) as typed.</extracomment>
        <translation>Ausrufezeichen</translation>
    </message>
    <message>
        <source>greater</source>
        <translation>größer</translation>
    </message>
    <message>
        <source>less</source>
        <translation>kleiner</translation>
    </message>
    <message>
        <source>greater or equal</source>
        <extracomment>&apos;=&apos; typed after &apos;&gt;&apos;.</extracomment>
        <translation>größer gleich</translation>
    </message>
    <message>
        <source>less or equal</source>
        <extracomment>&apos;=&apos; typed after &apos;&lt;&apos;.</extracomment>
        <translation>kleiner gleich</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>gleich</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>Fragezeichen</translation>
    </message>
    <message>
        <source>%1 deleted</source>
        <extracomment>What Backspace removed; %1: the character as typed (&apos;4&apos;, &apos;plus&apos;), or the text.</extracomment>
        <translation>%1 gelöscht</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>No earlier rolls.</source>
        <translation>Keine früheren Würfe.</translation>
    </message>
</context>
<context>
    <name>SettingsWriter</name>
    <message>
        <source>the settings file is not a UTF-8 text file</source>
        <translation>die Einstellungsdatei ist keine UTF-8-Textdatei</translation>
    </message>
    <message>
        <source>the setting %1 cannot be written on one line</source>
        <translation>die Einstellung %1 passt nicht auf eine Zeile</translation>
    </message>
    <message>
        <source>the settings file cannot be written (%1)</source>
        <translation>die Einstellungsdatei kann nicht geschrieben werden (%1)</translation>
    </message>
    <message>
        <source>the settings file is a link that cannot be followed (%1)</source>
        <translation>die Einstellungsdatei ist ein Verweis, dem nicht gefolgt werden kann (%1)</translation>
    </message>
    <message>
        <source>the settings file is not a regular file</source>
        <translation>die Einstellungsdatei ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the settings file belongs to another user</source>
        <translation>die Einstellungsdatei gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>the settings file cannot be read (%1)</source>
        <translation>die Einstellungsdatei kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>the settings file changed while it was read</source>
        <translation>die Einstellungsdatei hat sich beim Lesen geändert</translation>
    </message>
    <message>
        <source>the settings file is larger than %1 MB</source>
        <translation>die Einstellungsdatei ist größer als %1 MB</translation>
    </message>
    <message>
        <source>the settings folder %1 cannot be made</source>
        <translation>der Einstellungsordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the settings file is reached through a link that leads outside your home folder</source>
        <translation>die Einstellungsdatei wird über einen Verweis erreicht, der aus deinem Benutzerordner hinausführt</translation>
    </message>
    <message>
        <source>the settings file is reached through a link to another user&apos;s file</source>
        <translation>die Einstellungsdatei wird über einen Verweis auf die Datei eines anderen Benutzers erreicht</translation>
    </message>
    <message>
        <source>the settings file is reached through a link to another user&apos;s folder</source>
        <translation>die Einstellungsdatei wird über einen Verweis auf den Ordner eines anderen Benutzers erreicht</translation>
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
        <translation>&apos;%1&apos; ist keine Einstellung von [share] (url, name, format und post sind es); übersprungen.</translation>
    </message>
    <message>
        <source>the chat&apos;s address is not used: %1.</source>
        <extracomment>%1: why the address is not used.</extracomment>
        <translation>die Adresse des Chats wird nicht verwendet: %1.</translation>
    </message>
    <message>
        <source>format is &apos;%1&apos;, not discord, slack or json; %2 is used.</source>
        <extracomment>%1: the value written; %2: the form used instead (discord or slack).</extracomment>
        <translation>format ist &apos;%1&apos;, nicht discord, slack oder json; %2 wird verwendet.</translation>
    </message>
    <message>
        <source>post is &apos;%1&apos;, not &apos;every roll&apos; or &apos;on key&apos;; every roll is posted.</source>
        <translation>post ist &apos;%1&apos;, nicht &apos;every roll&apos; oder &apos;on key&apos;; jeder Wurf wird gesendet.</translation>
    </message>
    <message>
        <source>not shared: too many rolls are waiting for the chat</source>
        <translation>nicht geteilt: zu viele Würfe warten auf den Chat</translation>
    </message>
    <message>
        <source>Sharing with the table…</source>
        <translation>Wird mit dem Tisch geteilt …</translation>
    </message>
    <message>
        <source>not shared: no chat is set up in the settings file</source>
        <translation>nicht geteilt: in der Einstellungsdatei ist kein Chat eingerichtet</translation>
    </message>
    <message>
        <source>not shared: %1</source>
        <extracomment>%1: why the chat&apos;s address in the settings file is not used.</extracomment>
        <translation>nicht geteilt: %1</translation>
    </message>
    <message>
        <source>no roll yet</source>
        <translation>noch kein Wurf</translation>
    </message>
    <message>
        <source>already shared</source>
        <translation>schon geteilt</translation>
    </message>
    <message>
        <source>being shared</source>
        <translation>wird gerade geteilt</translation>
    </message>
    <message>
        <source>shared</source>
        <translation>geteilt</translation>
    </message>
    <message>
        <source>the chat at %1: %2</source>
        <extracomment>On standard error; %1: the chat&apos;s host (never its whole address), %2: what happened.</extracomment>
        <translation>der Chat auf %1: %2</translation>
    </message>
    <message>
        <source>Shared with the table.</source>
        <translation>Mit dem Tisch geteilt.</translation>
    </message>
    <message>
        <source>not shared: the chat did not answer</source>
        <translation>nicht geteilt: der Chat hat nicht geantwortet</translation>
    </message>
    <message>
        <source>no answer within %1 seconds; a roll was not shared</source>
        <extracomment>On standard error, after the chat&apos;s host; %1: the seconds waited.</extracomment>
        <translation>keine Antwort innerhalb von %1 Sekunden; ein Wurf wurde nicht geteilt</translation>
    </message>
    <message>
        <source>not shared: the chat refused it (HTTP %1)</source>
        <extracomment>%1: the chat&apos;s answer, an HTTP status such as 404.</extracomment>
        <translation>nicht geteilt: der Chat hat ihn abgelehnt (HTTP %1)</translation>
    </message>
    <message>
        <source>not shared: the chat&apos;s address cannot be used</source>
        <translation>nicht geteilt: die Adresse des Chats ist nicht verwendbar</translation>
    </message>
    <message>
        <source>not shared: the chat&apos;s certificate could not be verified</source>
        <translation>nicht geteilt: das Zertifikat des Chats ließ sich nicht prüfen</translation>
    </message>
    <message>
        <source>the chat&apos;s address is not a web address (https://…)</source>
        <translation>die Adresse des Chats ist keine Webadresse (https://…)</translation>
    </message>
    <message>
        <source>the chat&apos;s address is plain http, which is only for this computer&apos;s own address; use https</source>
        <translation>die Adresse des Chats ist einfaches http, das nur für die eigene Adresse dieses Computers gilt; https verwenden</translation>
    </message>
    <message>
        <source>%1 holds the chat&apos;s address and others may read it, but it belongs to another user; its mode stays as it is.</source>
        <extracomment>%1: the settings file.</extracomment>
        <translation>%1 enthält die Adresse des Chats und andere dürfen sie lesen, aber die Datei gehört einem anderen Benutzer; ihre Rechte bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>%1 holds the chat&apos;s address: it is now readable by you alone (mode 0600).</source>
        <translation>%1 enthält die Adresse des Chats: nur Sie können die Datei jetzt lesen (Modus 0600).</translation>
    </message>
    <message>
        <source>%1 holds the chat&apos;s address and others may read it; its mode could not be set to 0600 (%2).</source>
        <extracomment>%1: the settings file; %2: the system&apos;s reason.</extracomment>
        <translation>%1 enthält die Adresse des Chats und andere dürfen sie lesen; der Modus ließ sich nicht auf 0600 setzen (%2).</translation>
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
    <message>
        <source>%1 %2</source>
        <comment>a number and a kind of dice</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <translation>%1 plus %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 minus %2</translation>
    </message>
    <message>
        <source>%1 with advantage</source>
        <translation>%1 mit Vorteil</translation>
    </message>
    <message>
        <source>%1 with disadvantage</source>
        <translation>%1 mit Nachteil</translation>
    </message>
    <message>
        <source>%1 advantage</source>
        <translation>%1 Vorteil</translation>
    </message>
    <message>
        <source>%1 disadvantage</source>
        <translation>%1 Nachteil</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the dice of a roll</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two dice of a roll</comment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>Press plus or minus before the digits.</source>
        <translation>Drücke erst Plus oder Minus, dann die Ziffern.</translation>
    </message>
    <message>
        <source>Three digits at most.</source>
        <translation>Höchstens drei Ziffern.</translation>
    </message>
    <message>
        <extracomment>Said when a die key would make the roll larger than it may be; %1: the most dice in one roll.</extracomment>
        <source>%1 dice at most.</source>
        <translation>Höchstens %1 Würfel.</translation>
    </message>
    <message>
        <source>advantage</source>
        <translation>Vorteil</translation>
    </message>
    <message>
        <source>disadvantage</source>
        <translation>Nachteil</translation>
    </message>
    <message>
        <source>Advantage and disadvantage are for a single d20 only.</source>
        <translation>Vorteil und Nachteil gibt es nur für einen einzelnen W20.</translation>
    </message>
    <message>
        <source>No saved roll on Control %1.</source>
        <translation>Auf Steuerung %1 liegt kein gespeicherter Wurf.</translation>
    </message>
    <message>
        <source>Control %1: %2, %3.</source>
        <translation>Steuerung %1: %2, %3.</translation>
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
        <translation>%1: eine natürliche 20. Gut gemacht, Meister!</translation>
    </message>
    <message>
        <source>rolled a natural 20. Good job master! Total %1.</source>
        <extracomment>%1: the total with the modifier.</extracomment>
        <translation>Eine natürliche 20. Gut gemacht, Meister! Insgesamt %1.</translation>
    </message>
    <message>
        <source>%1 rolled a natural 20. Good job master! Total %2.</source>
        <extracomment>%1: the roll as written, such as &quot;1d20+5&quot;; %2: the total with the modifier.</extracomment>
        <translation>%1: eine natürliche 20. Gut gemacht, Meister! Insgesamt %2.</translation>
    </message>
    <message>
        <source>%1 rolled a natural one. Yuck.</source>
        <extracomment>%1: the roll as written, such as &quot;1d20 advantage&quot;.</extracomment>
        <translation>%1: eine natürliche Eins. Igitt.</translation>
    </message>
    <message>
        <source>rolled a natural one. Yuck. Total %1.</source>
        <extracomment>%1: the total with the modifier.</extracomment>
        <translation>Eine natürliche Eins. Igitt. Insgesamt %1.</translation>
    </message>
    <message>
        <source>%1 rolled a natural one. Yuck. Total %2.</source>
        <extracomment>%1: the roll as written, such as &quot;1d20+5&quot;; %2: the total with the modifier.</extracomment>
        <translation>%1: eine natürliche Eins. Igitt. Insgesamt %2.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a saved roll in the history</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>fastest, %1</source>
        <extracomment>Said at the top of the voice&apos;s rate; %1: the rate in words a minute.</extracomment>
        <translation>am schnellsten, %1</translation>
    </message>
    <message>
        <source>slowest, %1</source>
        <translation>am langsamsten, %1</translation>
    </message>
    <message>
        <source>faster, %1</source>
        <extracomment>Said at the new rate; %1: the rate in words a minute.</extracomment>
        <translation>schneller, %1</translation>
    </message>
    <message>
        <source>slower, %1</source>
        <translation>langsamer, %1</translation>
    </message>
    <message>
        <source>zoom %1 percent</source>
        <extracomment>Said when the window&apos;s text is zoomed; %1: the zoom in percent.</extracomment>
        <translation>Zoom %1 Prozent</translation>
    </message>
    <message>
        <source>largest, zoom %1 percent</source>
        <extracomment>Said at the largest or smallest zoom; %1: the zoom in percent.</extracomment>
        <translation>am größten, Zoom %1 Prozent</translation>
    </message>
    <message>
        <source>smallest, zoom %1 percent</source>
        <translation>am kleinsten, Zoom %1 Prozent</translation>
    </message>
    <message>
        <source>%1 cannot be used.</source>
        <extracomment>Said when voices that could not speak were passed over; %1: their names.</extracomment>
        <translation>%1 kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>There is no other voice.</source>
        <extracomment>Said when no other voice can speak.</extracomment>
        <translation>Es gibt keine andere Stimme.</translation>
    </message>
    <message>
        <source>could not save: %1</source>
        <extracomment>Said after a change that holds for this session only; %1: why the settings file was not changed.</extracomment>
        <translation>nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>natural 20</source>
        <extracomment>Brief speech: a single d20 showing 20.</extracomment>
        <translation>natürliche 20</translation>
    </message>
    <message>
        <source>natural 20, total %1</source>
        <extracomment>Brief speech: a single d20 showing 20, and the total with the modifier.</extracomment>
        <translation>natürliche 20, insgesamt %1</translation>
    </message>
    <message>
        <source>natural one</source>
        <extracomment>Brief speech: a single d20 showing 1.</extracomment>
        <translation>natürliche Eins</translation>
    </message>
    <message>
        <source>natural one, total %1</source>
        <extracomment>Brief speech: a single d20 showing 1, and the total with the modifier.</extracomment>
        <translation>natürliche Eins, insgesamt %1</translation>
    </message>
    <message>
        <source>%1 of %2: %3</source>
        <extracomment>A history entry reviewed by ear; %1: its place counted from the oldest, %2: the number of entries, %3: the entry as the history writes it.</extracomment>
        <translation>%1 von %2: %3</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>Said when the review of the history would go past its oldest entry.</extracomment>
        <translation>erster</translation>
    </message>
    <message>
        <source>last</source>
        <extracomment>Said when the review of the history would go past its newest entry.</extracomment>
        <translation>letzter</translation>
    </message>
    <message>
        <source>no roll yet</source>
        <translation>noch kein Wurf</translation>
    </message>
    <message>
        <source>copied</source>
        <extracomment>Said when a history entry was copied to the clipboard.</extracomment>
        <translation>kopiert</translation>
    </message>
    <message>
        <source>brief</source>
        <extracomment>Brief speech turned on: rolls say their result alone.</extracomment>
        <translation>kurz</translation>
    </message>
    <message>
        <source>full</source>
        <extracomment>Brief speech turned off: rolls say their dice, then the result.</extracomment>
        <translation>ausführlich</translation>
    </message>
    <message>
        <source>saved on Control %1</source>
        <extracomment>The last roll was saved; %1: the digit that rolls it with Control.</extracomment>
        <translation>auf Steuerung %1 gespeichert</translation>
    </message>
    <message>
        <source>Rolls are saved on Control 1 to 9.</source>
        <translation>Würfe werden auf Steuerung 1 bis 9 gespeichert.</translation>
    </message>
    <message>
        <source>Control %1 holds %2; press again to replace</source>
        <extracomment>Saving on a slot that holds a roll; %1: the digit, %2: the saved roll&apos;s name.</extracomment>
        <translation>Auf Steuerung %1 liegt %2; noch einmal drücken zum Ersetzen</translation>
    </message>
    <message>
        <source>Type a roll such as 4d6kh3, then Enter; Esc leaves</source>
        <translation>Einen Wurf wie 4d6kh3 eingeben, dann Eingabe; Esc verlässt</translation>
    </message>
    <message>
        <source>How the speech is heard</source>
        <translation>Wie die Sprache zu hören ist</translation>
    </message>
    <message>
        <source>Speech: none, since no voice is installed.</source>
        <translation>Sprache: keine, denn es ist keine Stimme installiert.</translation>
    </message>
    <message>
        <source>Speech: through the screen reader&apos;s speech server.</source>
        <translation>Sprache: über den Sprachserver des Bildschirmlesers.</translation>
    </message>
    <message>
        <source>Speech: silent, since the screen reader&apos;s speech server cannot speak and no voice of Tumblewick&apos;s own is installed.</source>
        <translation>Sprache: stumm, denn der Sprachserver des Bildschirmlesers kann nicht sprechen, und Tumblewick hat keine eigene Stimme installiert.</translation>
    </message>
    <message>
        <source>Speech: silent, since no sound server answers. The next key is heard once one does.</source>
        <translation>Sprache: stumm, denn kein Soundserver antwortet. Die nächste Taste ist zu hören, sobald einer antwortet.</translation>
    </message>
    <message>
        <source>Speech: Tumblewick&apos;s own voice.</source>
        <translation>Sprache: Tumblewicks eigene Stimme.</translation>
    </message>
    <message>
        <source>Speech: Tumblewick&apos;s own voice, since the screen reader&apos;s speech server cannot be started.</source>
        <translation>Sprache: Tumblewicks eigene Stimme, denn der Sprachserver des Bildschirmlesers lässt sich nicht starten.</translation>
    </message>
    <message>
        <source>Speech: Tumblewick&apos;s own voice, since the screen reader&apos;s speech server does not answer.</source>
        <translation>Sprache: Tumblewicks eigene Stimme, denn der Sprachserver des Bildschirmlesers antwortet nicht.</translation>
    </message>
    <message>
        <source>Speech: Tumblewick&apos;s own voice, since the screen reader&apos;s speech server has no voice.</source>
        <translation>Sprache: Tumblewicks eigene Stimme, denn der Sprachserver des Bildschirmlesers hat keine Stimme.</translation>
    </message>
    <message>
        <source>Speech: Tumblewick&apos;s own voice, since the screen reader&apos;s speech server stopped speaking.</source>
        <translation>Sprache: Tumblewicks eigene Stimme, denn der Sprachserver des Bildschirmlesers spricht nicht mehr.</translation>
    </message>
    <message>
        <source>Speech: not started yet.</source>
        <translation>Sprache: noch nicht gestartet.</translation>
    </message>
    <message>
        <source>Press a die key first.</source>
        <translation>Zuerst eine Würfeltaste drücken.</translation>
    </message>
    <message>
        <source>The roll has been made; press a die key to start a new one.</source>
        <extracomment>A key for a pending roll after the roll has happened.</extracomment>
        <translation>Der Wurf ist schon gemacht; eine Würfeltaste beginnt einen neuen.</translation>
    </message>
    <message>
        <source>%1, advantage dropped</source>
        <extracomment>%1: what the die key says, its count or its dice.</extracomment>
        <translation>%1, Vorteil entfällt</translation>
    </message>
    <message>
        <source>Nothing to delete.</source>
        <translation>Nichts zu löschen.</translation>
    </message>
    <message>
        <source>Shift F1 tells the other keys, one part at each press: the roll line and its odds, the history, the voice and the saved rolls.</source>
        <extracomment>Follows the instructions of F1: the key for the rest of the help.</extracomment>
        <translation>Umschalt F1 nennt die anderen Tasten, einen Teil bei jedem Druck: die Wurfzeile und ihre Chancen, den Verlauf, die Stimme und die gespeicherten Würfe.</translation>
    </message>
    <message>
        <source>Part 1 of 5, the dice keys. F2 to F9 pick a die, again to stack, Shift for another kind. Then plus or minus with digits; A advantage, D disadvantage; Backspace takes back.</source>
        <extracomment>The first part of Shift+F1&apos;s help.</extracomment>
        <translation>Teil 1 von 5, die Würfeltasten. F2 bis F9 wählen einen Würfel, nochmals zum Stapeln, Umschalt für eine andere Art. Dann Plus oder Minus mit Ziffern; A Vorteil, D Nachteil; Rücktaste nimmt zurück.</translation>
    </message>
    <message>
        <source>Part 2 of 5, the roll line. Slash opens it: type a roll such as 4d6kh3, then Enter. A question mark and a number after it asks the odds instead. Escape leaves it.</source>
        <translation>Teil 2 von 5, die Wurfzeile. Schrägstrich öffnet sie: tippe einen Wurf wie 4W6kh3, dann Eingabe. Ein Fragezeichen und eine Zahl danach fragen stattdessen die Chancen. Escape verlässt sie.</translation>
    </message>
    <message>
        <source>Part 3 of 5, the history. Page Up and Down read it, Home and End its ends. Space reads the dice, R rolls again, Enter repeats, Control C copies, Control T shares, Control Shift Delete clears it.</source>
        <translation>Teil 3 von 5, der Verlauf. Bild auf und ab lesen ihn, Pos1 und Ende seine Enden. Leertaste liest die Würfel, R würfelt erneut, Eingabe wiederholt, Steuerung C kopiert, Steuerung T teilt, Steuerung Umschalt Entf löscht.</translation>
    </message>
    <message>
        <source>No use here; F1 for help.</source>
        <extracomment>A key that does nothing in the window.</extracomment>
        <translation>Hier ohne Funktion; F1 für Hilfe.</translation>
    </message>
    <message>
        <source>No saved rolls.</source>
        <translation>Keine gespeicherten Würfe.</translation>
    </message>
    <message>
        <source>Earlier session</source>
        <extracomment>The history pane&apos;s line above the rolls of a session before this one.</extracomment>
        <translation>Frühere Sitzung</translation>
    </message>
    <message>
        <source>Earlier session, %1</source>
        <extracomment>The history pane&apos;s line above the rolls of a session before this one; %1: its start.</extracomment>
        <translation>Frühere Sitzung, %1</translation>
    </message>
    <message>
        <source>%1 of %2, earlier session: %3</source>
        <extracomment>A history entry of an earlier session reviewed by ear; %1: its place counted from the oldest, %2: the number of entries, %3: the entry as the history writes it.</extracomment>
        <translation>%1 von %2, frühere Sitzung: %3</translation>
    </message>
    <message>
        <source>again</source>
        <extracomment>Said before a roll made again with the R key.</extracomment>
        <translation>noch einmal</translation>
    </message>
    <message>
        <source>again, %1</source>
        <extracomment>Said before a roll of one kind of dice made again; %1: how many, which the die follows.</extracomment>
        <translation>noch einmal, %1</translation>
    </message>
    <message>
        <source>Roll cancelled.</source>
        <extracomment>Backspace took the last die of the waiting roll away.</extracomment>
        <translation>Wurf abgebrochen.</translation>
    </message>
    <message>
        <source>Clear the whole history, %1 in all? Press again to clear.</source>
        <extracomment>The first press of Control Shift Delete; %1: how many rolls the history holds, this session&apos;s and the earlier ones&apos;.</extracomment>
        <translation>Den ganzen Verlauf löschen, %1 insgesamt? Zum Löschen noch einmal drücken.</translation>
    </message>
    <message>
        <source>history cleared</source>
        <translation>Verlauf gelöscht</translation>
    </message>
    <message>
        <source>The kept history could not be cleared: %1</source>
        <extracomment>%1: why the history file could not be emptied.</extracomment>
        <translation>Der gespeicherte Verlauf konnte nicht gelöscht werden: %1</translation>
    </message>
    <message>
        <source>The history is not kept: %1</source>
        <extracomment>Said once a session, after a roll that could not be kept for the next session; %1: why.</extracomment>
        <translation>Der Verlauf wird nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>%1 rolls of %2: %3</source>
        <extracomment>Several rolls of one kind; %1: how many, %2: the roll in words, %3: their totals.</extracomment>
        <translation>%1 Würfe mit %2: %3</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <extracomment>%1: the name a roll was saved under in the roll book.</extracomment>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>%1 replaced</source>
        <extracomment>%1: the saved roll whose roll was replaced.</extracomment>
        <translation>%1 ersetzt</translation>
    </message>
    <message>
        <source>%1 deleted</source>
        <extracomment>%1: the saved roll deleted.</extracomment>
        <translation>%1 gelöscht</translation>
    </message>
    <message>
        <source>%1 renamed %2</source>
        <extracomment>%1: the saved roll&apos;s name before, %2: after.</extracomment>
        <translation>%1 umbenannt in %2</translation>
    </message>
    <message>
        <source>No saved roll named %1.</source>
        <extracomment>%1: the name typed, which no saved roll has (or more than one begins with).</extracomment>
        <translation>Kein gespeicherter Wurf namens %1.</translation>
    </message>
    <message>
        <source>The roll book is full: %1 rolls at most.</source>
        <extracomment>%1: the most saved rolls the settings file holds.</extracomment>
        <translation>Das Wurfbuch ist voll: höchstens %1 Würfe.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <comment>a saved roll of the roll book</comment>
        <extracomment>A saved roll of the roll book, rolled by its name; %1: its name, %2: the roll in words.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Part 4 of 5, the voice. Control Up and Down, faster or slower; with Shift, another voice; Control B, brief speech. Control alone stops the speech. Control plus and minus zoom. Escape quits.</source>
        <translation>Teil 4 von 5, die Stimme. Steuerung Pfeil auf und ab, schneller oder langsamer; mit Umschalt, eine andere Stimme; Steuerung B, kurze Ansage. Steuerung allein bricht die Ansage ab. Steuerung Plus und Minus zoomen. Escape beendet.</translation>
    </message>
    <message>
        <source>Part 5 of 5, the roll book. Control 1 to 9 rolls a saved roll, with Shift saves the last roll there; Control Shift 0 reads them. On the roll line: a name rolls it, name equals roll saves, name equals deletes.</source>
        <translation>Teil 5 von 5, das Wurfbuch. Steuerung 1 bis 9 würfelt einen Wurf, mit Umschalt speichert es den letzten; Steuerung Umschalt 0 liest sie. In der Zeile: ein Name würfelt ihn, Name gleich Wurf speichert, Name gleich löscht.</translation>
    </message>
    <message>
        <source>Another saved roll is named %1.</source>
        <extracomment>A rename to the name of another saved roll; %1: that name.</extracomment>
        <translation>Ein anderer gespeicherter Wurf heißt schon %1.</translation>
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

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show these options and quit.</source>
        <translation>Show these options and quit.</translation>
    </message>
    <message>
        <source>Show the version and quit.</source>
        <translation>Show the version and quit.</translation>
    </message>
    <message>
        <source>List the voices, the one used by default first, and quit.</source>
        <translation>List the voices, the one used by default first, and quit.</translation>
    </message>
    <message>
        <source>Speak with the voice named &lt;name&gt;, as listed.</source>
        <translation>Speak with the voice named &lt;name&gt;, as listed.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>name</translation>
    </message>
    <message>
        <source>wpm</source>
        <translation>wpm</translation>
    </message>
    <message>
        <source>Tumblewick, a talking dice roller.
The voice and the rate can also be set in the settings file %1.
The command line overrides the file.</source>
        <translation>Tumblewick, a talking dice roller.
The voice and the rate can also be set in the settings file %1.
The command line overrides the file.</translation>
    </message>
    <message>
        <source>(tumblewick --help lists the options.)</source>
        <translation>(tumblewick --help lists the options.)</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unexpected argument '%1'.</translation>
    </message>
    <message>
        <source>--voice needs a name.</source>
        <translation>--voice needs a name.</translation>
    </message>
    <message>
        <source>--rate needs a whole number of words a minute, not &apos;%1&apos;.</source>
        <translation>--rate needs a whole number of words a minute, not '%1'.</translation>
    </message>
    <message>
        <source>There is no voice named &apos;%1&apos;. (tumblewick --list-voices lists them.)</source>
        <translation>There is no voice named '%1'. (tumblewick --list-voices lists them.)</translation>
    </message>
    <message>
        <source>There is no voice named &apos;%1&apos; (voice in %2); the first voice is used.</source>
        <translation>There is no voice named '%1' (voice in %2); the first voice is used.</translation>
    </message>
    <message>
        <source>The rate %1 is out of range: the voice speaks from %2 to %3 words a minute.</source>
        <translation>The rate %1 is out of range: the voice speaks from %2 to %3 words a minute.</translation>
    </message>
    <message>
        <source>The rate %1 is out of range.</source>
        <translation>The rate %1 is out of range.</translation>
    </message>
    <message>
        <source>The rate &apos;%1&apos; (rate in %2) is not a whole number from %3 to %4; the default rate is used.</source>
        <translation>The rate '%1' (rate in %2) is not a whole number from %3 to %4; the default rate is used.</translation>
    </message>
    <message>
        <source>The rate &apos;%1&apos; (rate in %2) is not a whole number; the default rate is used.</source>
        <translation>The rate '%1' (rate in %2) is not a whole number; the default rate is used.</translation>
    </message>
    <message>
        <source>No speech engines installed.</source>
        <translation>No speech engines installed.</translation>
    </message>
    <message>
        <source>brief in %1 (line %2) is &apos;%3&apos;, not true or false; brief speech stays off.</source>
        <translation>brief in %1 (line %2) is &apos;%3&apos;, not true or false; brief speech stays off.</translation>
    </message>
    <message>
        <source>%1:%2: %3</source>
        <extracomment>A line of the settings file that is not used; %1: the file, %2: the line&apos;s number, %3: why.</extracomment>
        <translation>%1:%2: %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no section of Tumblewick&apos;s ([rolls] and [share] are); what follows it is skipped up to the next section.</source>
        <translation>&apos;%1&apos; is no section of Tumblewick&apos;s ([rolls] and [share] are); what follows it is skipped up to the next section.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not &apos;key = value&apos;; skipped.</source>
        <translation>&apos;%1&apos; is not &apos;key = value&apos;; skipped.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a saved roll before any [rolls] line; skipped.</source>
        <translation>&apos;%1&apos; is a saved roll before any [rolls] line; skipped.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a setting (voice, rate, brief and zoom are); skipped.</source>
        <translation>&apos;%1&apos; is not a setting (voice, rate, brief and zoom are); skipped.</translation>
    </message>
    <message>
        <source>zoom in %1 (line %2) is &apos;%3&apos;, not a whole number from 50 to 400; the zoom stays at 100 percent.</source>
        <translation>zoom in %1 (line %2) is &apos;%3&apos;, not a whole number from 50 to 400; the zoom stays at 100 percent.</translation>
    </message>
    <message>
        <source>%1 has no value; its default is used.</source>
        <translation>%1 has no value; its default is used.</translation>
    </message>
    <message>
        <source>%1: and %2 more lines skipped.</source>
        <extracomment>After the reports of the settings file&apos;s lines; %1: the file, %2: how many more there are.</extracomment>
        <translation>%1: and %2 more lines skipped.</translation>
    </message>
    <message>
        <source>The settings file %1 is not a UTF-8 text file; the defaults are used.</source>
        <translation>The settings file %1 is not a UTF-8 text file; the defaults are used.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than %2 MB; only its first %2 MB are read.</source>
        <translation>The settings file %1 is larger than %2 MB; only its first %2 MB are read.</translation>
    </message>
    <message>
        <source>Speak &lt;wpm&gt; words a minute, %1 to %2.</source>
        <translation>Speak &lt;wpm&gt; words a minute, %1 to %2.</translation>
    </message>
    <message>
        <source>Could not write to standard output: %1.</source>
        <extracomment>%1: the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>Could not write to standard output: %1.</translation>
    </message>
    <message>
        <source>No display could be opened (%1): the window needs a desktop session, X11 or Wayland.</source>
        <extracomment>%1: why, as the windowing system&apos;s library said it.</extracomment>
        <translation>No display could be opened (%1): the window needs a desktop session, X11 or Wayland.</translation>
    </message>
    <message>
        <source>The settings file %1 is not read: %2; the defaults are used.</source>
        <extracomment>%1: the settings file, %2: why it is not read, such as &quot;the settings file is not a regular file&quot;.</extracomment>
        <translation>The settings file %1 is not read: %2; the defaults are used.</translation>
    </message>
    <message>
        <source>The settings file %1 was not written: %2.</source>
        <extracomment>On standard error when a change from the keyboard is not kept; %1: the file, %2: why.</extracomment>
        <translation>The settings file %1 was not written: %2.</translation>
    </message>
    <message>
        <source>a line of [share] that is not &apos;key = value&apos; is skipped (it is not quoted, since it may hold the chat&apos;s address).</source>
        <translation>a line of [share] that is not &apos;key = value&apos; is skipped (it is not quoted, since it may hold the chat&apos;s address).</translation>
    </message>
</context>
<context>
    <name>DiceNotation</name>
    <message>
        <source>expected a name, a comma and the roll, such as &apos;Longsword, 1d8+3&apos;</source>
        <translation>expected a name, a comma and the roll, such as &apos;Longsword, 1d8+3&apos;</translation>
    </message>
    <message>
        <source>the roll needs a name before the comma</source>
        <translation>the roll needs a name before the comma</translation>
    </message>
    <message>
        <source>roll %1 is already given on line %2</source>
        <translation>roll %1 is already given on line %2</translation>
    </message>
    <message>
        <source>%1:%2: saved roll skipped: %3: %4</source>
        <translation>%1:%2: saved roll skipped: %3: %4</translation>
    </message>
    <message>
        <source>expected a number from 1 to 99, &apos;=&apos;, a name, a comma and the roll</source>
        <translation>expected a number from 1 to 99, &apos;=&apos;, a name, a comma and the roll</translation>
    </message>
    <message>
        <source>saved rolls are numbered 1 to 99, not &apos;%1&apos;</source>
        <translation>saved rolls are numbered 1 to 99, not &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <source>the history file is a link that cannot be followed (%1)</source>
        <translation>the history file is a link that cannot be followed (%1)</translation>
    </message>
    <message>
        <source>the history file cannot be read (%1)</source>
        <translation>the history file cannot be read (%1)</translation>
    </message>
    <message>
        <source>the history file is not a regular file</source>
        <translation>the history file is not a regular file</translation>
    </message>
    <message>
        <source>the history file belongs to another user</source>
        <translation>the history file belongs to another user</translation>
    </message>
    <message>
        <source>the history folder %1 cannot be made (%2)</source>
        <translation>the history folder %1 cannot be made (%2)</translation>
    </message>
    <message>
        <source>the history file cannot be written (%1)</source>
        <translation>the history file cannot be written (%1)</translation>
    </message>
    <message>
        <source>%1: the rolls of earlier sessions: %2</source>
        <extracomment>On standard error; %1: the history file, %2: why.</extracomment>
        <translation>%1: the rolls of earlier sessions: %2</translation>
    </message>
    <message>
        <source>%1: damaged lines skipped: %2</source>
        <extracomment>On standard error; %1: the history file, %2: how many of its lines could not be read.</extracomment>
        <translation>%1: damaged lines skipped: %2</translation>
    </message>
</context>
<context>
    <name>Odds</name>
    <message>
        <source>after the &apos;?&apos; comes a number, such as ?15 or ?&lt;=3, or nothing</source>
        <extracomment>The text after the roll&apos;s question mark is not a question. Keep ?15 and ?&lt;=3 as they are.</extracomment>
        <translation>after the '?' comes a number, such as ?15 or ?&lt;=3, or nothing</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <extracomment>A chance; %1: the percentage, with its decimal when it has one.</extracomment>
        <translation>%1 percent</translation>
    </message>
    <message>
        <source>less than %1 percent</source>
        <extracomment>A chance below 0.05 percent that is not nil; %1: 0.1 in the language&apos;s digits.</extracomment>
        <translation>less than %1 percent</translation>
    </message>
    <message>
        <source>more than %1 percent</source>
        <extracomment>A chance above 99.95 percent that is not certain; %1: 99.9 in the language&apos;s digits.</extracomment>
        <translation>more than %1 percent</translation>
    </message>
    <message>
        <source>about %1 percent</source>
        <extracomment>A chance from a simulation of the roll; %1: the percentage.</extracomment>
        <translation>about %1 percent</translation>
    </message>
    <message>
        <source>%1: average about %2, from %3 to %4, most often about %5</source>
        <extracomment>A roll&apos;s summary from a simulation; %1: the roll, %2: its average, %3 and %4: its lowest and highest total, %5: the most likely total.</extracomment>
        <translation>%1: average about %2, from %3 to %4, most often about %5</translation>
    </message>
    <message>
        <source>%1: average %2, from %3 to %4, every total as likely</source>
        <extracomment>A roll whose every total is equally likely; %1: the roll, %2: its average, %3 and %4: its lowest and highest total.</extracomment>
        <translation>%1: average %2, from %3 to %4, every total as likely</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>most likely totals</comment>
        <extracomment>Several totals, next to each other, equally the most likely; %1: the lowest, %2: the highest.</extracomment>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>most likely totals</comment>
        <extracomment>Totals equally the most likely, not next to each other; %1: those so far, %2: one more.</extracomment>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>%1: average %2, from %3 to %4, most often %5</source>
        <extracomment>A roll&apos;s summary; %1: the roll, %2: its average, %3 and %4: its lowest and highest total, %5: the most likely total (or totals).</extracomment>
        <translation>%1: average %2, from %3 to %4, most often %5</translation>
    </message>
    <message>
        <source>%1: %2 or more successes, %3</source>
        <extracomment>%1: the roll, %2: a number of successes, %3: the chance.</extracomment>
        <translation>%1: %2 or more successes, %3</translation>
    </message>
    <message>
        <source>%1: %2 or fewer successes, %3</source>
        <extracomment>%1: the roll, %2: a number of successes, %3: the chance.</extracomment>
        <translation>%1: %2 or fewer successes, %3</translation>
    </message>
    <message>
        <source>%1: %2 or more, %3</source>
        <extracomment>%1: the roll, %2: a total, %3: the chance of at least that total.</extracomment>
        <translation>%1: %2 or more, %3</translation>
    </message>
    <message>
        <source>%1: %2 or less, %3</source>
        <extracomment>%1: the roll, %2: a total, %3: the chance of at most that total.</extracomment>
        <translation>%1: %2 or less, %3</translation>
    </message>
    <message>
        <source>Cannot answer: %1.</source>
        <extracomment>A question of odds that cannot be answered; %1: why, such as &quot;unexpected &apos;x&apos; at column 4&quot;.</extracomment>
        <translation>Cannot answer: %1.</translation>
    </message>
</context>
<context>
    <name>RollParser</name>
    <message>
        <source>the roll is empty</source>
        <translation>the roll is empty</translation>
    </message>
    <message>
        <source>the roll ends with &apos;%1&apos;</source>
        <translation>the roll ends with &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is for a single d20 only</source>
        <translation>&apos;%1&apos; is for a single d20 only</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at column %2 needs a + or - before it</source>
        <translation>&apos;%1&apos; at column %2 needs a + or - before it</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at column %2 belongs to the dice before it: write it without the space</source>
        <translation>&apos;%1&apos; at column %2 belongs to the dice before it: write it without the space</translation>
    </message>
    <message>
        <source>only one of adv and dis may end a roll</source>
        <translation>only one of adv and dis may end a roll</translation>
    </message>
    <message>
        <source>the roll has no dice</source>
        <translation>the roll has no dice</translation>
    </message>
    <message>
        <source>the modifier %1 is outside %2 to %3</source>
        <translation>the modifier %1 is outside %2 to %3</translation>
    </message>
    <message>
        <source>a roll of no dice at column %1</source>
        <translation>a roll of no dice at column %1</translation>
    </message>
    <message>
        <source>a die needs its sides after the &apos;d&apos; at column %1, such as d6, d% or dF</source>
        <translation>a die needs its sides after the &apos;d&apos; at column %1, such as d6, d% or dF</translation>
    </message>
    <message>
        <source>a die has %1 to %2 sides, not %3</source>
        <translation>a die has %1 to %2 sides, not %3</translation>
    </message>
    <message>
        <source>a roll counts successes with all of its dice or with none (column %1)</source>
        <translation>a roll counts successes with all of its dice or with none (column %1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at column %2: these dice already have a rule of that kind</source>
        <translation>&apos;%1&apos; at column %2: these dice already have a rule of that kind</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at column %2 needs a number</source>
        <translation>&apos;%1&apos; at column %2 needs a number</translation>
    </message>
    <message>
        <source>Fate dice cannot explode, reroll or count successes (column %1)</source>
        <translation>Fate dice cannot explode, reroll or count successes (column %1)</translation>
    </message>
    <message>
        <source>failures count only beside successes, such as 8d10&gt;=7f1 (column %1)</source>
        <translation>failures count only beside successes, such as 8d10&gt;=7f1 (column %1)</translation>
    </message>
    <message>
        <source>the dice at column %1 would be rerolled on every face, for ever</source>
        <translation>the dice at column %1 would be rerolled on every face, for ever</translation>
    </message>
    <message>
        <source>the dice at column %1 would explode on every face, for ever</source>
        <translation>the dice at column %1 would explode on every face, for ever</translation>
    </message>
    <message>
        <source>cannot keep %1 of %2 dice (column %3)</source>
        <translation>cannot keep %1 of %2 dice (column %3)</translation>
    </message>
    <message>
        <source>cannot drop %1 of %2 dice (column %3)</source>
        <translation>cannot drop %1 of %2 dice (column %3)</translation>
    </message>
    <message>
        <source>more than %1 dice in one roll</source>
        <translation>more than %1 dice in one roll</translation>
    </message>
    <message>
        <source>the number at column %1 is larger than %2</source>
        <translation>the number at column %1 is larger than %2</translation>
    </message>
    <message>
        <source>unexpected &apos;%1&apos; at column %2</source>
        <translation>unexpected &apos;%1&apos; at column %2</translation>
    </message>
    <message>
        <source>unexpected &apos;%1&apos; at column %2; expected dice such as 2d6 or a number</source>
        <translation>unexpected &apos;%1&apos; at column %2; expected dice such as 2d6 or a number</translation>
    </message>
    <message>
        <source>did you mean &apos;%1&apos; for &apos;%2&apos; (column %3)</source>
        <translation>did you mean &apos;%1&apos; for &apos;%2&apos; (column %3)</translation>
    </message>
    <message>
        <source>a repeat makes 2 to %2 rolls, not %1</source>
        <extracomment>%1: the count written before a roll, %2: the most rolls one repeat makes.</extracomment>
        <translation>a repeat makes 2 to %2 rolls, not %1</translation>
    </message>
    <message>
        <source>roll %1: %2</source>
        <extracomment>A roll of several that cannot be rolled; %1: its place in the line, %2: why.</extracomment>
        <translation>roll %1: %2</translation>
    </message>
</context>
<context>
    <name>RollPhrases</name>
    <message>
        <source>%1 or more</source>
        <extracomment>A condition on a die&apos;s face; %1: a number.</extracomment>
        <translation>%1 or more</translation>
    </message>
    <message>
        <source>%1 or less</source>
        <translation>%1 or less</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>more than %1</translation>
    </message>
    <message>
        <source>less than %1</source>
        <translation>less than %1</translation>
    </message>
    <message>
        <source>a Fate die</source>
        <translation>a Fate die</translation>
    </message>
    <message>
        <source>%1 Fate dice</source>
        <translation>%1 Fate dice</translation>
    </message>
    <message>
        <source>%1 rerolling %2</source>
        <extracomment>Dice rerolled while they show these faces; %1: the dice, %2: the faces (&apos;1&apos;, &apos;2 or less&apos;).</extracomment>
        <translation>%1 rerolling %2</translation>
    </message>
    <message>
        <source>%1 rerolling %2 once</source>
        <translation>%1 rerolling %2 once</translation>
    </message>
    <message>
        <source>%1 exploding</source>
        <translation>%1 exploding</translation>
    </message>
    <message>
        <source>%1 exploding on %2</source>
        <translation>%1 exploding on %2</translation>
    </message>
    <message>
        <source>%1 keep highest %2</source>
        <translation>%1 keep highest %2</translation>
    </message>
    <message>
        <source>%1 keep lowest %2</source>
        <translation>%1 keep lowest %2</translation>
    </message>
    <message>
        <source>%1 drop highest %2</source>
        <translation>%1 drop highest %2</translation>
    </message>
    <message>
        <source>%1 drop lowest %2</source>
        <translation>%1 drop lowest %2</translation>
    </message>
    <message>
        <source>%1, successes on %2</source>
        <translation>%1, successes on %2</translation>
    </message>
    <message>
        <source>%1, failures on %2</source>
        <translation>%1, failures on %2</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>blank</translation>
    </message>
    <message>
        <source>%1 rerolled</source>
        <extracomment>A die set aside and drawn again; %1: its face.</extracomment>
        <translation>%1 rerolled</translation>
    </message>
    <message>
        <source>%1 exploded</source>
        <extracomment>A die that added another; %1: its face.</extracomment>
        <translation>%1 exploded</translation>
    </message>
    <message>
        <source>%1 dropped</source>
        <extracomment>A die the roll does not count; %1: its face.</extracomment>
        <translation>%1 dropped</translation>
    </message>
    <message>
        <source>minus %1</source>
        <extracomment>A roll&apos;s first dice taken away; %1: the dice.</extracomment>
        <translation>minus %1</translation>
    </message>
    <message>
        <source>%1 success</source>
        <extracomment>A count of successes, also the result of a success roll; %1: 1 or -1.</extracomment>
        <translation>%1 success</translation>
    </message>
    <message>
        <source>%1 successes</source>
        <extracomment>A count of successes, also the result of a success roll; %1: the count.</extracomment>
        <translation>%1 successes</translation>
    </message>
    <message>
        <source>%1 failure</source>
        <extracomment>A count of failures; %1: 1.</extracomment>
        <translation>%1 failure</translation>
    </message>
    <message>
        <source>%1 failures</source>
        <extracomment>A count of failures; %1: the count.</extracomment>
        <translation>%1 failures</translation>
    </message>
    <message>
        <source>%1 (%2 less %3)</source>
        <extracomment>The successes left, then the successes and failures counted.</extracomment>
        <translation>%1 (%2 less %3)</translation>
    </message>
    <message>
        <source>plus %1</source>
        <extracomment>A Fate roll&apos;s result; %1: the total above zero.</extracomment>
        <translation>plus %1</translation>
    </message>
    <message>
        <source>zero</source>
        <extracomment>A Fate roll&apos;s result of 0.</extracomment>
        <translation>zero</translation>
    </message>
    <message>
        <source>Explosions and rerolls stopped at a limit: %1 draws of a die, %2 of a roll.</source>
        <extracomment>After a roll whose explosions or rerolls reached a limit; %1: the most draws of one die, %2: the most draws of a roll.</extracomment>
        <translation>Explosions and rerolls stopped at a limit: %1 draws of a die, %2 of a roll.</translation>
    </message>
    <message>
        <source>Cannot roll: %1.</source>
        <extracomment>A typed line that is no roll; %1: why, such as &quot;unexpected &apos;x&apos; at column 4&quot;.</extracomment>
        <translation>Cannot roll: %1.</translation>
    </message>
    <message>
        <source>Roll</source>
        <extracomment>The typed roll line&apos;s name, read by a screen reader and said when it opens.</extracomment>
        <translation>Roll</translation>
    </message>
    <message>
        <source>Roll closed.</source>
        <translation>Roll closed.</translation>
    </message>
    <message>
        <source>bang</source>
        <extracomment>The character &apos;!&apos; (explode) as typed.</extracomment>
        <translation>bang</translation>
    </message>
    <message>
        <source>greater</source>
        <translation>greater</translation>
    </message>
    <message>
        <source>less</source>
        <translation>less</translation>
    </message>
    <message>
        <source>greater or equal</source>
        <extracomment>&apos;=&apos; typed after &apos;&gt;&apos;.</extracomment>
        <translation>greater or equal</translation>
    </message>
    <message>
        <source>less or equal</source>
        <extracomment>&apos;=&apos; typed after &apos;&lt;&apos;.</extracomment>
        <translation>less or equal</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>equals</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>percent</translation>
    </message>
    <message>
        <source>space</source>
        <translation>space</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>question mark</translation>
    </message>
    <message>
        <source>%1 deleted</source>
        <extracomment>What Backspace removed; %1: the character as typed (&apos;4&apos;, &apos;plus&apos;), or the text.</extracomment>
        <translation>%1 deleted</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>No earlier rolls.</source>
        <translation>No earlier rolls.</translation>
    </message>
</context>
<context>
    <name>SettingsWriter</name>
    <message>
        <source>the settings file is not a UTF-8 text file</source>
        <translation>the settings file is not a UTF-8 text file</translation>
    </message>
    <message>
        <source>the setting %1 cannot be written on one line</source>
        <translation>the setting %1 cannot be written on one line</translation>
    </message>
    <message>
        <source>the settings file cannot be written (%1)</source>
        <translation>the settings file cannot be written (%1)</translation>
    </message>
    <message>
        <source>the settings file is a link that cannot be followed (%1)</source>
        <translation>the settings file is a link that cannot be followed (%1)</translation>
    </message>
    <message>
        <source>the settings file is not a regular file</source>
        <translation>the settings file is not a regular file</translation>
    </message>
    <message>
        <source>the settings file belongs to another user</source>
        <translation>the settings file belongs to another user</translation>
    </message>
    <message>
        <source>the settings file cannot be read (%1)</source>
        <translation>the settings file cannot be read (%1)</translation>
    </message>
    <message>
        <source>the settings file changed while it was read</source>
        <translation>the settings file changed while it was read</translation>
    </message>
    <message>
        <source>the settings file is larger than %1 MB</source>
        <translation>the settings file is larger than %1 MB</translation>
    </message>
    <message>
        <source>the settings folder %1 cannot be made</source>
        <translation>the settings folder %1 cannot be made</translation>
    </message>
    <message>
        <source>the settings file is reached through a link that leads outside your home folder</source>
        <translation>the settings file is reached through a link that leads outside your home folder</translation>
    </message>
    <message>
        <source>the settings file is reached through a link to another user&apos;s file</source>
        <translation>the settings file is reached through a link to another user's file</translation>
    </message>
    <message>
        <source>the settings file is reached through a link to another user&apos;s folder</source>
        <translation>the settings file is reached through a link to another user's folder</translation>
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
        <translation>&apos;%1&apos; is not a setting of [share] (url, name, format and post are); skipped.</translation>
    </message>
    <message>
        <source>the chat&apos;s address is not used: %1.</source>
        <extracomment>%1: why the address is not used.</extracomment>
        <translation>the chat&apos;s address is not used: %1.</translation>
    </message>
    <message>
        <source>format is &apos;%1&apos;, not discord, slack or json; %2 is used.</source>
        <extracomment>%1: the value written; %2: the form used instead (discord or slack).</extracomment>
        <translation>format is &apos;%1&apos;, not discord, slack or json; %2 is used.</translation>
    </message>
    <message>
        <source>post is &apos;%1&apos;, not &apos;every roll&apos; or &apos;on key&apos;; every roll is posted.</source>
        <translation>post is &apos;%1&apos;, not &apos;every roll&apos; or &apos;on key&apos;; every roll is posted.</translation>
    </message>
    <message>
        <source>not shared: too many rolls are waiting for the chat</source>
        <translation>not shared: too many rolls are waiting for the chat</translation>
    </message>
    <message>
        <source>Sharing with the table…</source>
        <translation>Sharing with the table…</translation>
    </message>
    <message>
        <source>not shared: no chat is set up in the settings file</source>
        <translation>not shared: no chat is set up in the settings file</translation>
    </message>
    <message>
        <source>not shared: %1</source>
        <extracomment>%1: why the chat&apos;s address in the settings file is not used.</extracomment>
        <translation>not shared: %1</translation>
    </message>
    <message>
        <source>no roll yet</source>
        <translation>no roll yet</translation>
    </message>
    <message>
        <source>already shared</source>
        <translation>already shared</translation>
    </message>
    <message>
        <source>being shared</source>
        <translation>being shared</translation>
    </message>
    <message>
        <source>shared</source>
        <translation>shared</translation>
    </message>
    <message>
        <source>the chat at %1: %2</source>
        <extracomment>On standard error; %1: the chat&apos;s host (never its whole address), %2: what happened.</extracomment>
        <translation>the chat at %1: %2</translation>
    </message>
    <message>
        <source>Shared with the table.</source>
        <translation>Shared with the table.</translation>
    </message>
    <message>
        <source>not shared: the chat did not answer</source>
        <translation>not shared: the chat did not answer</translation>
    </message>
    <message>
        <source>no answer within %1 seconds; a roll was not shared</source>
        <extracomment>On standard error, after the chat&apos;s host; %1: the seconds waited.</extracomment>
        <translation>no answer within %1 seconds; a roll was not shared</translation>
    </message>
    <message>
        <source>not shared: the chat refused it (HTTP %1)</source>
        <extracomment>%1: the chat&apos;s answer, an HTTP status such as 404.</extracomment>
        <translation>not shared: the chat refused it (HTTP %1)</translation>
    </message>
    <message>
        <source>not shared: the chat&apos;s address cannot be used</source>
        <translation>not shared: the chat&apos;s address cannot be used</translation>
    </message>
    <message>
        <source>not shared: the chat&apos;s certificate could not be verified</source>
        <translation>not shared: the chat&apos;s certificate could not be verified</translation>
    </message>
    <message>
        <source>the chat&apos;s address is not a web address (https://…)</source>
        <translation>the chat&apos;s address is not a web address (https://…)</translation>
    </message>
    <message>
        <source>the chat&apos;s address is plain http, which is only for this computer&apos;s own address; use https</source>
        <translation>the chat&apos;s address is plain http, which is only for this computer&apos;s own address; use https</translation>
    </message>
    <message>
        <source>%1 holds the chat&apos;s address and others may read it, but it belongs to another user; its mode stays as it is.</source>
        <extracomment>%1: the settings file.</extracomment>
        <translation>%1 holds the chat&apos;s address and others may read it, but it belongs to another user; its mode stays as it is.</translation>
    </message>
    <message>
        <source>%1 holds the chat&apos;s address: it is now readable by you alone (mode 0600).</source>
        <translation>%1 holds the chat&apos;s address: it is now readable by you alone (mode 0600).</translation>
    </message>
    <message>
        <source>%1 holds the chat&apos;s address and others may read it; its mode could not be set to 0600 (%2).</source>
        <extracomment>%1: the settings file; %2: the system&apos;s reason.</extracomment>
        <translation>%1 holds the chat&apos;s address and others may read it; its mode could not be set to 0600 (%2).</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>Welcome Master Zevrin. Press F1 for instructions.</source>
        <translation>Welcome Master Zevrin. Press F1 for instructions.</translation>
    </message>
    <message>
        <source>We are pleased to be your magical dice, Zevrin. Roll dice by pressing the function keys.. By pressing more than once, rolls are stacked. Press enter to make me repeat the last roll.</source>
        <translation>We are pleased to be your magical dice, Zevrin. Roll dice by pressing the function keys.. By pressing more than once, rolls are stacked. Press enter to make me repeat the last roll.</translation>
    </message>
    <message>
        <source>Could not initialize speech engine, please correct the problem and try again. (%s)</source>
        <extracomment>%s: the reason, an error message of its own.</extracomment>
        <translation>Could not initialize speech engine, please correct the problem and try again. (%s)</translation>
    </message>
    <message>
        <source>Dice keypad</source>
        <translation>Dice keypad</translation>
    </message>
    <message>
        <source>Dice Rolls</source>
        <translation>Dice Rolls</translation>
    </message>
    <message>
        <source>Select Dice type to Roll</source>
        <translation>Select Dice type to Roll</translation>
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
        <translation>Key for D2</translation>
    </message>
    <message>
        <source>Key for D4</source>
        <translation>Key for D4</translation>
    </message>
    <message>
        <source>Key for D6</source>
        <translation>Key for D6</translation>
    </message>
    <message>
        <source>Key for D8</source>
        <translation>Key for D8</translation>
    </message>
    <message>
        <source>Key for D10</source>
        <translation>Key for D10</translation>
    </message>
    <message>
        <source>Key for D12</source>
        <translation>Key for D12</translation>
    </message>
    <message>
        <source>Key for D20</source>
        <translation>Key for D20</translation>
    </message>
    <message>
        <source>Key for D100</source>
        <translation>Key for D100</translation>
    </message>
    <message>
        <source>Key for Help</source>
        <translation>Key for Help</translation>
    </message>
    <message>
        <source>ESC</source>
        <translation>ESC</translation>
    </message>
    <message>
        <source>Key for Exit</source>
        <translation>Key for Exit</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Tumblewick icon</source>
        <translation>Tumblewick icon</translation>
    </message>
    <message>
        <source>Web address; click to open it in the browser</source>
        <translation>Web address; click to open it in the browser</translation>
    </message>
    <message>
        <source>History</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Rolls, newest first</source>
        <translation>Rolls, newest first</translation>
    </message>
    <message>
        <source>No speech engines installed.</source>
        <translation>No speech engines installed.</translation>
    </message>
    <message>
        <source>percentage dice</source>
        <extracomment>The d100, spoken after the count.</extracomment>
        <translation>percentage dice</translation>
    </message>
    <message>
        <source>%1percentage dice</source>
        <extracomment>The d100s as the history line begins; %1: how many.</extracomment>
        <translation>%1percentage dice</translation>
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
        <translation>rolled a natural 20. Good job master!</translation>
    </message>
    <message>
        <source>%1rolled a natural 20. Good job master!</source>
        <extracomment>%1: the dice, as &quot;%1d%2&quot; writes them.</extracomment>
        <translation>%1rolled a natural 20. Good job master!</translation>
    </message>
    <message>
        <source>rolled a natural one. Yuck.</source>
        <translation>rolled a natural one. Yuck.</translation>
    </message>
    <message>
        <source>%1rolled a natural one. Yuck.</source>
        <extracomment>%1: the dice, as &quot;%1d%2&quot; writes them.</extracomment>
        <translation>%1rolled a natural one. Yuck.</translation>
    </message>
    <message>
        <source> rolled %d</source>
        <extracomment>The result spoken after the die; %d: the total.</extracomment>
        <translation> rolled %d</translation>
    </message>
    <message>
        <source>%1 rolled %2</source>
        <extracomment>The history line; %1: the dice, as &quot;%1d%2&quot; writes them; %2: the total.</extracomment>
        <translation>%1 rolled %2</translation>
    </message>
    <message>
        <source>repeating: %1</source>
        <extracomment>%1: the last history line, or the count of the dice being stacked.</extracomment>
        <translation>repeating: %1</translation>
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
        <translation>%1 with advantage</translation>
    </message>
    <message>
        <source>%1 with disadvantage</source>
        <translation>%1 with disadvantage</translation>
    </message>
    <message>
        <source>%1 advantage</source>
        <translation>%1 advantage</translation>
    </message>
    <message>
        <source>%1 disadvantage</source>
        <translation>%1 disadvantage</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the dice of a roll</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two dice of a roll</comment>
        <translation>%1 and %2</translation>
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
        <translation>Press plus or minus before the digits.</translation>
    </message>
    <message>
        <source>Three digits at most.</source>
        <translation>Three digits at most.</translation>
    </message>
    <message>
        <extracomment>Said when a die key would make the roll larger than it may be; %1: the most dice in one roll.</extracomment>
        <source>%1 dice at most.</source>
        <translation>%1 dice at most.</translation>
    </message>
    <message>
        <source>advantage</source>
        <translation>advantage</translation>
    </message>
    <message>
        <source>disadvantage</source>
        <translation>disadvantage</translation>
    </message>
    <message>
        <source>Advantage and disadvantage are for a single d20 only.</source>
        <translation>Advantage and disadvantage are for a single d20 only.</translation>
    </message>
    <message>
        <source>No saved roll on Control %1.</source>
        <translation>No saved roll on Control %1.</translation>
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
        <translation>%1 rolled a natural 20. Good job master!</translation>
    </message>
    <message>
        <source>rolled a natural 20. Good job master! Total %1.</source>
        <extracomment>%1: the total with the modifier.</extracomment>
        <translation>rolled a natural 20. Good job master! Total %1.</translation>
    </message>
    <message>
        <source>%1 rolled a natural 20. Good job master! Total %2.</source>
        <extracomment>%1: the roll as written, such as &quot;1d20+5&quot;; %2: the total with the modifier.</extracomment>
        <translation>%1 rolled a natural 20. Good job master! Total %2.</translation>
    </message>
    <message>
        <source>%1 rolled a natural one. Yuck.</source>
        <extracomment>%1: the roll as written, such as &quot;1d20 advantage&quot;.</extracomment>
        <translation>%1 rolled a natural one. Yuck.</translation>
    </message>
    <message>
        <source>rolled a natural one. Yuck. Total %1.</source>
        <extracomment>%1: the total with the modifier.</extracomment>
        <translation>rolled a natural one. Yuck. Total %1.</translation>
    </message>
    <message>
        <source>%1 rolled a natural one. Yuck. Total %2.</source>
        <extracomment>%1: the roll as written, such as &quot;1d20+5&quot;; %2: the total with the modifier.</extracomment>
        <translation>%1 rolled a natural one. Yuck. Total %2.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a saved roll in the history</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>fastest, %1</source>
        <extracomment>Said at the top of the voice&apos;s rate; %1: the rate in words a minute.</extracomment>
        <translation>fastest, %1</translation>
    </message>
    <message>
        <source>slowest, %1</source>
        <translation>slowest, %1</translation>
    </message>
    <message>
        <source>faster, %1</source>
        <extracomment>Said at the new rate; %1: the rate in words a minute.</extracomment>
        <translation>faster, %1</translation>
    </message>
    <message>
        <source>slower, %1</source>
        <translation>slower, %1</translation>
    </message>
    <message>
        <source>zoom %1 percent</source>
        <extracomment>Said when the window&apos;s text is zoomed; %1: the zoom in percent.</extracomment>
        <translation>zoom %1 percent</translation>
    </message>
    <message>
        <source>largest, zoom %1 percent</source>
        <extracomment>Said at the largest or smallest zoom; %1: the zoom in percent.</extracomment>
        <translation>largest, zoom %1 percent</translation>
    </message>
    <message>
        <source>smallest, zoom %1 percent</source>
        <translation>smallest, zoom %1 percent</translation>
    </message>
    <message>
        <source>%1 cannot be used.</source>
        <extracomment>Said when voices that could not speak were passed over; %1: their names.</extracomment>
        <translation>%1 cannot be used.</translation>
    </message>
    <message>
        <source>There is no other voice.</source>
        <extracomment>Said when no other voice can speak.</extracomment>
        <translation>There is no other voice.</translation>
    </message>
    <message>
        <source>could not save: %1</source>
        <extracomment>Said after a change that holds for this session only; %1: why the settings file was not changed.</extracomment>
        <translation>could not save: %1</translation>
    </message>
    <message>
        <source>natural 20</source>
        <extracomment>Brief speech: a single d20 showing 20.</extracomment>
        <translation>natural 20</translation>
    </message>
    <message>
        <source>natural 20, total %1</source>
        <extracomment>Brief speech: a single d20 showing 20, and the total with the modifier.</extracomment>
        <translation>natural 20, total %1</translation>
    </message>
    <message>
        <source>natural one</source>
        <extracomment>Brief speech: a single d20 showing 1.</extracomment>
        <translation>natural one</translation>
    </message>
    <message>
        <source>natural one, total %1</source>
        <extracomment>Brief speech: a single d20 showing 1, and the total with the modifier.</extracomment>
        <translation>natural one, total %1</translation>
    </message>
    <message>
        <source>%1 of %2: %3</source>
        <extracomment>A history entry reviewed by ear; %1: its place counted from the oldest, %2: the number of entries, %3: the entry as the history writes it.</extracomment>
        <translation>%1 of %2: %3</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>Said when the review of the history would go past its oldest entry.</extracomment>
        <translation>first</translation>
    </message>
    <message>
        <source>last</source>
        <extracomment>Said when the review of the history would go past its newest entry.</extracomment>
        <translation>last</translation>
    </message>
    <message>
        <source>no roll yet</source>
        <translation>no roll yet</translation>
    </message>
    <message>
        <source>copied</source>
        <extracomment>Said when a history entry was copied to the clipboard.</extracomment>
        <translation>copied</translation>
    </message>
    <message>
        <source>brief</source>
        <extracomment>Brief speech turned on: rolls say their result alone.</extracomment>
        <translation>brief</translation>
    </message>
    <message>
        <source>full</source>
        <extracomment>Brief speech turned off: rolls say their dice, then the result.</extracomment>
        <translation>full</translation>
    </message>
    <message>
        <source>saved on Control %1</source>
        <extracomment>The last roll was saved; %1: the digit that rolls it with Control.</extracomment>
        <translation>saved on Control %1</translation>
    </message>
    <message>
        <source>Rolls are saved on Control 1 to 9.</source>
        <translation>Rolls are saved on Control 1 to 9.</translation>
    </message>
    <message>
        <source>Control %1 holds %2; press again to replace</source>
        <extracomment>Saving on a slot that holds a roll; %1: the digit, %2: the saved roll&apos;s name.</extracomment>
        <translation>Control %1 holds %2; press again to replace</translation>
    </message>
    <message>
        <source>Type a roll such as 4d6kh3, then Enter; Esc leaves</source>
        <translation>Type a roll such as 4d6kh3, then Enter; Esc leaves</translation>
    </message>
    <message>
        <source>How the speech is heard</source>
        <translation>How the speech is heard</translation>
    </message>
    <message>
        <source>Speech: none, since no voice is installed.</source>
        <translation>Speech: none, since no voice is installed.</translation>
    </message>
    <message>
        <source>Speech: through the screen reader&apos;s speech server.</source>
        <translation>Speech: through the screen reader&apos;s speech server.</translation>
    </message>
    <message>
        <source>Speech: silent, since the screen reader&apos;s speech server cannot speak and no voice of Tumblewick&apos;s own is installed.</source>
        <translation>Speech: silent, since the screen reader&apos;s speech server cannot speak and no voice of Tumblewick&apos;s own is installed.</translation>
    </message>
    <message>
        <source>Speech: silent, since no sound server answers. The next key is heard once one does.</source>
        <translation>Speech: silent, since no sound server answers. The next key is heard once one does.</translation>
    </message>
    <message>
        <source>Speech: Tumblewick&apos;s own voice.</source>
        <translation>Speech: Tumblewick&apos;s own voice.</translation>
    </message>
    <message>
        <source>Speech: Tumblewick&apos;s own voice, since the screen reader&apos;s speech server cannot be started.</source>
        <translation>Speech: Tumblewick&apos;s own voice, since the screen reader&apos;s speech server cannot be started.</translation>
    </message>
    <message>
        <source>Speech: Tumblewick&apos;s own voice, since the screen reader&apos;s speech server does not answer.</source>
        <translation>Speech: Tumblewick&apos;s own voice, since the screen reader&apos;s speech server does not answer.</translation>
    </message>
    <message>
        <source>Speech: Tumblewick&apos;s own voice, since the screen reader&apos;s speech server has no voice.</source>
        <translation>Speech: Tumblewick&apos;s own voice, since the screen reader&apos;s speech server has no voice.</translation>
    </message>
    <message>
        <source>Speech: Tumblewick&apos;s own voice, since the screen reader&apos;s speech server stopped speaking.</source>
        <translation>Speech: Tumblewick&apos;s own voice, since the screen reader&apos;s speech server stopped speaking.</translation>
    </message>
    <message>
        <source>Speech: not started yet.</source>
        <translation>Speech: not started yet.</translation>
    </message>
    <message>
        <source>Press a die key first.</source>
        <translation>Press a die key first.</translation>
    </message>
    <message>
        <source>The roll has been made; press a die key to start a new one.</source>
        <extracomment>A key for a pending roll after the roll has happened.</extracomment>
        <translation>The roll has been made; press a die key to start a new one.</translation>
    </message>
    <message>
        <source>%1, advantage dropped</source>
        <extracomment>%1: what the die key says, its count or its dice.</extracomment>
        <translation>%1, advantage dropped</translation>
    </message>
    <message>
        <source>Nothing to delete.</source>
        <translation>Nothing to delete.</translation>
    </message>
    <message>
        <source>Shift F1 tells the other keys, one part at each press: the roll line and its odds, the history, the voice and the saved rolls.</source>
        <extracomment>Follows the instructions of F1: the key for the rest of the help.</extracomment>
        <translation>Shift F1 tells the other keys, one part at each press: the roll line and its odds, the history, the voice and the saved rolls.</translation>
    </message>
    <message>
        <source>Part 1 of 5, the dice keys. F2 to F9 pick a die, again to stack, Shift for another kind. Then plus or minus with digits; A advantage, D disadvantage; Backspace takes back.</source>
        <extracomment>The first part of Shift+F1&apos;s help.</extracomment>
        <translation>Part 1 of 5, the dice keys. F2 to F9 pick a die, again to stack, Shift for another kind. Then plus or minus with digits; A advantage, D disadvantage; Backspace takes back.</translation>
    </message>
    <message>
        <source>Part 2 of 5, the roll line. Slash opens it: type a roll such as 4d6kh3, then Enter. A question mark and a number after it asks the odds instead. Escape leaves it.</source>
        <translation>Part 2 of 5, the roll line. Slash opens it: type a roll such as 4d6kh3, then Enter. A question mark and a number after it asks the odds instead. Escape leaves it.</translation>
    </message>
    <message>
        <source>Part 3 of 5, the history. Page Up and Down read it, Home and End its ends. Space reads the dice, R rolls again, Enter repeats, Control C copies, Control T shares, Control Shift Delete clears it.</source>
        <translation>Part 3 of 5, the history. Page Up and Down read it, Home and End its ends. Space reads the dice, R rolls again, Enter repeats, Control C copies, Control T shares, Control Shift Delete clears it.</translation>
    </message>
    <message>
        <source>No use here; F1 for help.</source>
        <extracomment>A key that does nothing in the window.</extracomment>
        <translation>No use here; F1 for help.</translation>
    </message>
    <message>
        <source>No saved rolls.</source>
        <translation>No saved rolls.</translation>
    </message>
    <message>
        <source>Earlier session</source>
        <extracomment>The history pane&apos;s line above the rolls of a session before this one.</extracomment>
        <translation>Earlier session</translation>
    </message>
    <message>
        <source>Earlier session, %1</source>
        <extracomment>The history pane&apos;s line above the rolls of a session before this one; %1: its start.</extracomment>
        <translation>Earlier session, %1</translation>
    </message>
    <message>
        <source>%1 of %2, earlier session: %3</source>
        <extracomment>A history entry of an earlier session reviewed by ear; %1: its place counted from the oldest, %2: the number of entries, %3: the entry as the history writes it.</extracomment>
        <translation>%1 of %2, earlier session: %3</translation>
    </message>
    <message>
        <source>again</source>
        <extracomment>Said before a roll made again with the R key.</extracomment>
        <translation>again</translation>
    </message>
    <message>
        <source>again, %1</source>
        <extracomment>Said before a roll of one kind of dice made again; %1: how many, which the die follows.</extracomment>
        <translation>again, %1</translation>
    </message>
    <message>
        <source>Roll cancelled.</source>
        <extracomment>Backspace took the last die of the waiting roll away.</extracomment>
        <translation>Roll cancelled.</translation>
    </message>
    <message>
        <source>Clear the whole history, %1 in all? Press again to clear.</source>
        <extracomment>The first press of Control Shift Delete; %1: how many rolls the history holds, this session&apos;s and the earlier ones&apos;.</extracomment>
        <translation>Clear the whole history, %1 in all? Press again to clear.</translation>
    </message>
    <message>
        <source>history cleared</source>
        <translation>history cleared</translation>
    </message>
    <message>
        <source>The kept history could not be cleared: %1</source>
        <extracomment>%1: why the history file could not be emptied.</extracomment>
        <translation>The kept history could not be cleared: %1</translation>
    </message>
    <message>
        <source>The history is not kept: %1</source>
        <extracomment>Said once a session, after a roll that could not be kept for the next session; %1: why.</extracomment>
        <translation>The history is not kept: %1</translation>
    </message>
    <message>
        <source>%1 rolls of %2: %3</source>
        <extracomment>Several rolls of one kind; %1: how many, %2: the roll in words, %3: their totals.</extracomment>
        <translation>%1 rolls of %2: %3</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <extracomment>%1: the name a roll was saved under in the roll book.</extracomment>
        <translation>%1 saved</translation>
    </message>
    <message>
        <source>%1 replaced</source>
        <extracomment>%1: the saved roll whose roll was replaced.</extracomment>
        <translation>%1 replaced</translation>
    </message>
    <message>
        <source>%1 deleted</source>
        <extracomment>%1: the saved roll deleted.</extracomment>
        <translation>%1 deleted</translation>
    </message>
    <message>
        <source>%1 renamed %2</source>
        <extracomment>%1: the saved roll&apos;s name before, %2: after.</extracomment>
        <translation>%1 renamed %2</translation>
    </message>
    <message>
        <source>No saved roll named %1.</source>
        <extracomment>%1: the name typed, which no saved roll has (or more than one begins with).</extracomment>
        <translation>No saved roll named %1.</translation>
    </message>
    <message>
        <source>The roll book is full: %1 rolls at most.</source>
        <extracomment>%1: the most saved rolls the settings file holds.</extracomment>
        <translation>The roll book is full: %1 rolls at most.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <comment>a saved roll of the roll book</comment>
        <extracomment>A saved roll of the roll book, rolled by its name; %1: its name, %2: the roll in words.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Part 4 of 5, the voice. Control Up and Down, faster or slower; with Shift, another voice; Control B, brief speech. Control alone stops the speech. Control plus and minus zoom. Escape quits.</source>
        <translation>Part 4 of 5, the voice. Control Up and Down, faster or slower; with Shift, another voice; Control B, brief speech. Control alone stops the speech. Control plus and minus zoom. Escape quits.</translation>
    </message>
    <message>
        <source>Part 5 of 5, the roll book. Control 1 to 9 rolls a saved roll, with Shift saves the last roll there; Control Shift 0 reads them. On the roll line: a name rolls it, name equals roll saves, name equals deletes.</source>
        <translation>Part 5 of 5, the roll book. Control 1 to 9 rolls a saved roll, with Shift saves the last roll there; Control Shift 0 reads them. On the roll line: a name rolls it, name equals roll saves, name equals deletes.</translation>
    </message>
    <message>
        <source>Another saved roll is named %1.</source>
        <extracomment>A rename to the name of another saved roll; %1: that name.</extracomment>
        <translation>Another saved roll is named %1.</translation>
    </message>
</context>
<context>
    <name>TVorpethSpeech</name>
    <message>
        <source>Speech Engine not initialized</source>
        <translation>Speech Engine not initialized</translation>
    </message>
    <message>
        <source>Specified Speech Engine not found</source>
        <translation>Specified Speech Engine not found</translation>
    </message>
    <message>
        <source>Speech Engine not selected</source>
        <translation>Speech Engine not selected</translation>
    </message>
    <message>
        <source>Cannot open file</source>
        <translation>Cannot open file</translation>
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

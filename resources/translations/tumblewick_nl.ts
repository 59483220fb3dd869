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
    <name>CommandLine</name>
    <message>
        <source>Show these options and quit.</source>
        <translation>Deze opties tonen en stoppen.</translation>
    </message>
    <message>
        <source>Show the version and quit.</source>
        <translation>De versie tonen en stoppen.</translation>
    </message>
    <message>
        <source>List the voices, the one used by default first, and quit.</source>
        <translation>De stemmen opsommen, de standaardstem eerst, en stoppen.</translation>
    </message>
    <message>
        <source>Speak with the voice named &lt;name&gt;, as listed.</source>
        <translation>Spreken met de stem &lt;naam&gt;, zoals opgesomd.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>naam</translation>
    </message>
    <message>
        <source>wpm</source>
        <translation>wpm</translation>
    </message>
    <message>
        <source>Tumblewick, a talking dice roller.
The voice and the rate can also be set in the settings file %1.
The command line overrides the file.</source>
        <translation>Tumblewick, een pratende dobbelsteenwerper.
De stem en het tempo kun je ook instellen in het instellingenbestand %1.
De opdrachtregel gaat voor het bestand.</translation>
    </message>
    <message>
        <source>(tumblewick --help lists the options.)</source>
        <translation>(tumblewick --help somt de opties op.)</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Onverwacht argument '%1'.</translation>
    </message>
    <message>
        <source>--voice needs a name.</source>
        <translation>--voice heeft een naam nodig.</translation>
    </message>
    <message>
        <source>--rate needs a whole number of words a minute, not &apos;%1&apos;.</source>
        <translation>--rate heeft een geheel aantal woorden per minuut nodig, niet '%1'.</translation>
    </message>
    <message>
        <source>There is no voice named &apos;%1&apos;. (tumblewick --list-voices lists them.)</source>
        <translation>Er is geen stem met de naam '%1'. (tumblewick --list-voices somt ze op.)</translation>
    </message>
    <message>
        <source>There is no voice named &apos;%1&apos; (voice in %2); the first voice is used.</source>
        <translation>Er is geen stem met de naam '%1' (voice in %2); de eerste stem wordt gebruikt.</translation>
    </message>
    <message>
        <source>The rate %1 is out of range: the voice speaks from %2 to %3 words a minute.</source>
        <translation>Het tempo %1 valt buiten het bereik: de stem spreekt %2 tot %3 woorden per minuut.</translation>
    </message>
    <message>
        <source>The rate %1 is out of range.</source>
        <translation>Het tempo %1 valt buiten het bereik.</translation>
    </message>
    <message>
        <source>The rate &apos;%1&apos; (rate in %2) is not a whole number from %3 to %4; the default rate is used.</source>
        <translation>Het tempo '%1' (rate in %2) is geen geheel getal van %3 tot %4; het standaardtempo geldt.</translation>
    </message>
    <message>
        <source>The rate &apos;%1&apos; (rate in %2) is not a whole number; the default rate is used.</source>
        <translation>Het tempo '%1' (rate in %2) is geen geheel getal; het standaardtempo geldt.</translation>
    </message>
    <message>
        <source>No speech engines installed.</source>
        <translation>Geen spraakengine geïnstalleerd.</translation>
    </message>
    <message>
        <source>brief in %1 (line %2) is &apos;%3&apos;, not true or false; brief speech stays off.</source>
        <translation>brief in %1 (regel %2) is &apos;%3&apos;, geen true of false; korte spraak blijft uit.</translation>
    </message>
    <message>
        <source>%1:%2: %3</source>
        <extracomment>A line of the settings file that is not used; %1: the file, %2: the line&apos;s number, %3: why.</extracomment>
        <translation>%1:%2: %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no section of Tumblewick&apos;s ([rolls] and [share] are); what follows it is skipped up to the next section.</source>
        <translation>&apos;%1&apos; is geen sectie van Tumblewick ([rolls] en [share] wel); wat volgt wordt overgeslagen tot de volgende sectie.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not &apos;key = value&apos;; skipped.</source>
        <translation>&apos;%1&apos; is geen &apos;sleutel = waarde&apos;; overgeslagen.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a saved roll before any [rolls] line; skipped.</source>
        <translation>&apos;%1&apos; is een bewaarde worp vóór elke regel [rolls]; overgeslagen.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a setting (voice, rate, brief and zoom are); skipped.</source>
        <translation>&apos;%1&apos; is geen instelling (voice, rate, brief en zoom wel); overgeslagen.</translation>
    </message>
    <message>
        <source>zoom in %1 (line %2) is &apos;%3&apos;, not a whole number from 50 to 400; the zoom stays at 100 percent.</source>
        <translation>zoom in %1 (regel %2) is &apos;%3&apos;, geen geheel getal van 50 tot 400; de zoom blijft 100 procent.</translation>
    </message>
    <message>
        <source>%1 has no value; its default is used.</source>
        <translation>%1 heeft geen waarde; de standaardwaarde geldt.</translation>
    </message>
    <message>
        <source>%1: and %2 more lines skipped.</source>
        <extracomment>After the reports of the settings file&apos;s lines; %1: the file, %2: how many more there are.</extracomment>
        <translation>%1: en nog %2 regels overgeslagen.</translation>
    </message>
    <message>
        <source>The settings file %1 is not a UTF-8 text file; the defaults are used.</source>
        <translation>Het instellingenbestand %1 is geen UTF-8-tekstbestand; de standaardwaarden gelden.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than %2 MB; only its first %2 MB are read.</source>
        <translation>Het instellingenbestand %1 is groter dan %2 MB; alleen de eerste %2 MB worden gelezen.</translation>
    </message>
    <message>
        <source>Speak &lt;wpm&gt; words a minute, %1 to %2.</source>
        <translation>&lt;wpm&gt; woorden per minuut spreken, %1 tot %2.</translation>
    </message>
    <message>
        <source>Could not write to standard output: %1.</source>
        <extracomment>%1: the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>Kon niet naar de standaarduitvoer schrijven: %1.</translation>
    </message>
    <message>
        <source>No display could be opened (%1): the window needs a desktop session, X11 or Wayland.</source>
        <extracomment>%1: why, as the windowing system&apos;s library said it.</extracomment>
        <translation>Er kon geen beeldscherm worden geopend (%1): het venster heeft een bureaubladsessie nodig, X11 of Wayland.</translation>
    </message>
    <message>
        <source>The settings file %1 is not read: %2; the defaults are used.</source>
        <extracomment>%1: the settings file, %2: why it is not read, such as &quot;the settings file is not a regular file&quot;.</extracomment>
        <translation>Het instellingenbestand %1 wordt niet gelezen: %2; de standaardwaarden gelden.</translation>
    </message>
    <message>
        <source>The settings file %1 was not written: %2.</source>
        <extracomment>On standard error when a change from the keyboard is not kept; %1: the file, %2: why.</extracomment>
        <translation>Het instellingenbestand %1 is niet geschreven: %2.</translation>
    </message>
    <message>
        <source>a line of [share] that is not &apos;key = value&apos; is skipped (it is not quoted, since it may hold the chat&apos;s address).</source>
        <translation>een regel van [share] die geen &apos;sleutel = waarde&apos; is, wordt overgeslagen (hij wordt niet geciteerd, omdat hij het adres van de chat kan bevatten).</translation>
    </message>
</context>
<context>
    <name>DiceNotation</name>
    <message>
        <source>expected a name, a comma and the roll, such as &apos;Longsword, 1d8+3&apos;</source>
        <translation>verwacht: een naam, een komma en de worp, zoals &apos;Langzwaard, 1d8+3&apos;</translation>
    </message>
    <message>
        <source>the roll needs a name before the comma</source>
        <translation>de worp heeft een naam nodig voor de komma</translation>
    </message>
    <message>
        <source>roll %1 is already given on line %2</source>
        <translation>worp %1 staat al op regel %2</translation>
    </message>
    <message>
        <source>%1:%2: saved roll skipped: %3: %4</source>
        <translation>%1:%2: bewaarde worp overgeslagen: %3: %4</translation>
    </message>
    <message>
        <source>expected a number from 1 to 99, &apos;=&apos;, a name, a comma and the roll</source>
        <translation>verwacht: een getal van 1 tot 99, &apos;=&apos;, een naam, een komma en de worp</translation>
    </message>
    <message>
        <source>saved rolls are numbered 1 to 99, not &apos;%1&apos;</source>
        <translation>bewaarde worpen zijn genummerd van 1 tot 99, niet &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <source>the history file is a link that cannot be followed (%1)</source>
        <translation>het geschiedenisbestand is een koppeling die niet kan worden gevolgd (%1)</translation>
    </message>
    <message>
        <source>the history file cannot be read (%1)</source>
        <translation>het geschiedenisbestand kan niet worden gelezen (%1)</translation>
    </message>
    <message>
        <source>the history file is not a regular file</source>
        <translation>het geschiedenisbestand is geen gewoon bestand</translation>
    </message>
    <message>
        <source>the history file belongs to another user</source>
        <translation>het geschiedenisbestand is van een andere gebruiker</translation>
    </message>
    <message>
        <source>the history folder %1 cannot be made (%2)</source>
        <translation>de geschiedenismap %1 kan niet worden gemaakt (%2)</translation>
    </message>
    <message>
        <source>the history file cannot be written (%1)</source>
        <translation>het geschiedenisbestand kan niet worden geschreven (%1)</translation>
    </message>
    <message>
        <source>%1: the rolls of earlier sessions: %2</source>
        <extracomment>On standard error; %1: the history file, %2: why.</extracomment>
        <translation>%1: de worpen van eerdere sessies: %2</translation>
    </message>
    <message>
        <source>%1: damaged lines skipped: %2</source>
        <extracomment>On standard error; %1: the history file, %2: how many of its lines could not be read.</extracomment>
        <translation>%1: beschadigde regels overgeslagen: %2</translation>
    </message>
</context>
<context>
    <name>Odds</name>
    <message>
        <source>after the &apos;?&apos; comes a number, such as ?15 or ?&lt;=3, or nothing</source>
        <extracomment>The text after the roll&apos;s question mark is not a question. Keep ?15 and ?&lt;=3 as they are.</extracomment>
        <translation>na het '?' komt een getal, zoals ?15 of ?&lt;=3, of niets</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <extracomment>A chance; %1: the percentage, with its decimal when it has one.</extracomment>
        <translation>%1 procent</translation>
    </message>
    <message>
        <source>less than %1 percent</source>
        <extracomment>A chance below 0.05 percent that is not nil; %1: 0.1 in the language&apos;s digits.</extracomment>
        <translation>minder dan %1 procent</translation>
    </message>
    <message>
        <source>more than %1 percent</source>
        <extracomment>A chance above 99.95 percent that is not certain; %1: 99.9 in the language&apos;s digits.</extracomment>
        <translation>meer dan %1 procent</translation>
    </message>
    <message>
        <source>about %1 percent</source>
        <extracomment>A chance from a simulation of the roll; %1: the percentage.</extracomment>
        <translation>ongeveer %1 procent</translation>
    </message>
    <message>
        <source>%1: average about %2, from %3 to %4, most often about %5</source>
        <extracomment>A roll&apos;s summary from a simulation; %1: the roll, %2: its average, %3 and %4: its lowest and highest total, %5: the most likely total.</extracomment>
        <translation>%1: gemiddeld ongeveer %2, van %3 tot %4, meestal ongeveer %5</translation>
    </message>
    <message>
        <source>%1: average %2, from %3 to %4, every total as likely</source>
        <extracomment>A roll whose every total is equally likely; %1: the roll, %2: its average, %3 and %4: its lowest and highest total.</extracomment>
        <translation>%1: gemiddeld %2, van %3 tot %4, elk totaal even waarschijnlijk</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>most likely totals</comment>
        <extracomment>Several totals, next to each other, equally the most likely; %1: the lowest, %2: the highest.</extracomment>
        <translation>%1 tot %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>most likely totals</comment>
        <extracomment>Totals equally the most likely, not next to each other; %1: those so far, %2: one more.</extracomment>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>%1: average %2, from %3 to %4, most often %5</source>
        <extracomment>A roll&apos;s summary; %1: the roll, %2: its average, %3 and %4: its lowest and highest total, %5: the most likely total (or totals).</extracomment>
        <translation>%1: gemiddeld %2, van %3 tot %4, meestal %5</translation>
    </message>
    <message>
        <source>%1: %2 or more successes, %3</source>
        <extracomment>%1: the roll, %2: a number of successes, %3: the chance.</extracomment>
        <translation>%1: %2 of meer successen, %3</translation>
    </message>
    <message>
        <source>%1: %2 or fewer successes, %3</source>
        <extracomment>%1: the roll, %2: a number of successes, %3: the chance.</extracomment>
        <translation>%1: %2 of minder successen, %3</translation>
    </message>
    <message>
        <source>%1: %2 or more, %3</source>
        <extracomment>%1: the roll, %2: a total, %3: the chance of at least that total.</extracomment>
        <translation>%1: %2 of meer, %3</translation>
    </message>
    <message>
        <source>%1: %2 or less, %3</source>
        <extracomment>%1: the roll, %2: a total, %3: the chance of at most that total.</extracomment>
        <translation>%1: %2 of minder, %3</translation>
    </message>
    <message>
        <source>Cannot answer: %1.</source>
        <extracomment>A question of odds that cannot be answered; %1: why, such as &quot;unexpected &apos;x&apos; at column 4&quot;.</extracomment>
        <translation>Geen antwoord: %1.</translation>
    </message>
</context>
<context>
    <name>RollParser</name>
    <message>
        <source>the roll is empty</source>
        <translation>de worp is leeg</translation>
    </message>
    <message>
        <source>the roll ends with &apos;%1&apos;</source>
        <translation>de worp eindigt op &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is for a single d20 only</source>
        <translation>&apos;%1&apos; geldt alleen voor één d20</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at column %2 needs a + or - before it</source>
        <translation>voor &apos;%1&apos; in kolom %2 ontbreekt een + of -</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at column %2 belongs to the dice before it: write it without the space</source>
        <translation>&apos;%1&apos; in kolom %2 hoort bij de dobbelstenen ervoor: schrijf het zonder spatie</translation>
    </message>
    <message>
        <source>only one of adv and dis may end a roll</source>
        <translation>slechts één van adv en dis mag een worp afsluiten</translation>
    </message>
    <message>
        <source>the roll has no dice</source>
        <translation>de worp heeft geen dobbelstenen</translation>
    </message>
    <message>
        <source>the modifier %1 is outside %2 to %3</source>
        <translation>de modifier %1 ligt buiten %2 tot %3</translation>
    </message>
    <message>
        <source>a roll of no dice at column %1</source>
        <translation>een worp zonder dobbelstenen in kolom %1</translation>
    </message>
    <message>
        <source>a die needs its sides after the &apos;d&apos; at column %1, such as d6, d% or dF</source>
        <translation>een dobbelsteen heeft zijn zijden nodig na de &apos;d&apos; in kolom %1, zoals d6, d% of dF</translation>
    </message>
    <message>
        <source>a die has %1 to %2 sides, not %3</source>
        <translation>een dobbelsteen heeft %1 tot %2 zijden, niet %3</translation>
    </message>
    <message>
        <source>a roll counts successes with all of its dice or with none (column %1)</source>
        <translation>een worp telt successen met al zijn dobbelstenen of met geen enkele (kolom %1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at column %2: these dice already have a rule of that kind</source>
        <translation>&apos;%1&apos; in kolom %2: deze dobbelstenen hebben al een regel van die soort</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at column %2 needs a number</source>
        <translation>&apos;%1&apos; in kolom %2 heeft een getal nodig</translation>
    </message>
    <message>
        <source>Fate dice cannot explode, reroll or count successes (column %1)</source>
        <translation>Fate-dobbelstenen kunnen niet exploderen, opnieuw gegooid worden of successen tellen (kolom %1)</translation>
    </message>
    <message>
        <source>failures count only beside successes, such as 8d10&gt;=7f1 (column %1)</source>
        <translation>mislukkingen tellen alleen naast successen, zoals 8d10&gt;=7f1 (kolom %1)</translation>
    </message>
    <message>
        <source>the dice at column %1 would be rerolled on every face, for ever</source>
        <translation>de dobbelstenen in kolom %1 zouden bij elke zijde opnieuw gegooid worden, eindeloos</translation>
    </message>
    <message>
        <source>the dice at column %1 would explode on every face, for ever</source>
        <translation>de dobbelstenen in kolom %1 zouden bij elke zijde exploderen, eindeloos</translation>
    </message>
    <message>
        <source>cannot keep %1 of %2 dice (column %3)</source>
        <translation>%1 van %2 dobbelstenen houden kan niet (kolom %3)</translation>
    </message>
    <message>
        <source>cannot drop %1 of %2 dice (column %3)</source>
        <translation>%1 van %2 dobbelstenen laten vallen kan niet (kolom %3)</translation>
    </message>
    <message>
        <source>more than %1 dice in one roll</source>
        <translation>meer dan %1 dobbelstenen in één worp</translation>
    </message>
    <message>
        <source>the number at column %1 is larger than %2</source>
        <translation>het getal in kolom %1 is groter dan %2</translation>
    </message>
    <message>
        <source>unexpected &apos;%1&apos; at column %2</source>
        <translation>onverwachte &apos;%1&apos; in kolom %2</translation>
    </message>
    <message>
        <source>unexpected &apos;%1&apos; at column %2; expected dice such as 2d6 or a number</source>
        <translation>onverwachte &apos;%1&apos; in kolom %2; verwacht werden dobbelstenen zoals 2d6 of een getal</translation>
    </message>
    <message>
        <source>did you mean &apos;%1&apos; for &apos;%2&apos; (column %3)</source>
        <translation>bedoelde je &apos;%1&apos; in plaats van &apos;%2&apos; (kolom %3)</translation>
    </message>
    <message>
        <source>a repeat makes 2 to %2 rolls, not %1</source>
        <extracomment>%1: the count written before a roll, %2: the most rolls one repeat makes.</extracomment>
        <translation>een herhaling maakt 2 tot %2 worpen, niet %1</translation>
    </message>
    <message>
        <source>roll %1: %2</source>
        <extracomment>A roll of several that cannot be rolled; %1: its place in the line, %2: why.</extracomment>
        <translation>worp %1: %2</translation>
    </message>
</context>
<context>
    <name>RollPhrases</name>
    <message>
        <source>%1 or more</source>
        <extracomment>A condition on a die&apos;s face; %1: a number.</extracomment>
        <translation>%1 of meer</translation>
    </message>
    <message>
        <source>%1 or less</source>
        <translation>%1 of minder</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>meer dan %1</translation>
    </message>
    <message>
        <source>less than %1</source>
        <translation>minder dan %1</translation>
    </message>
    <message>
        <source>a Fate die</source>
        <translation>een Fate-dobbelsteen</translation>
    </message>
    <message>
        <source>%1 Fate dice</source>
        <translation>%1 Fate-dobbelstenen</translation>
    </message>
    <message>
        <source>%1 rerolling %2</source>
        <extracomment>Dice rerolled while they show these faces; %1: the dice, %2: the faces (&apos;1&apos;, &apos;2 or less&apos;).</extracomment>
        <translation>%1, opnieuw gooien bij %2</translation>
    </message>
    <message>
        <source>%1 rerolling %2 once</source>
        <translation>%1, één keer opnieuw gooien bij %2</translation>
    </message>
    <message>
        <source>%1 exploding</source>
        <translation>%1, exploderend</translation>
    </message>
    <message>
        <source>%1 exploding on %2</source>
        <translation>%1, exploderend bij %2</translation>
    </message>
    <message>
        <source>%1 keep highest %2</source>
        <translation>%1, de hoogste %2 houden</translation>
    </message>
    <message>
        <source>%1 keep lowest %2</source>
        <translation>%1, de laagste %2 houden</translation>
    </message>
    <message>
        <source>%1 drop highest %2</source>
        <translation>%1, de hoogste %2 laten vallen</translation>
    </message>
    <message>
        <source>%1 drop lowest %2</source>
        <translation>%1, de laagste %2 laten vallen</translation>
    </message>
    <message>
        <source>%1, successes on %2</source>
        <translation>%1, successen bij %2</translation>
    </message>
    <message>
        <source>%1, failures on %2</source>
        <translation>%1, mislukkingen bij %2</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>%1 rerolled</source>
        <extracomment>A die set aside and drawn again; %1: its face.</extracomment>
        <translation>%1 opnieuw gegooid</translation>
    </message>
    <message>
        <source>%1 exploded</source>
        <extracomment>A die that added another; %1: its face.</extracomment>
        <translation>%1 geëxplodeerd</translation>
    </message>
    <message>
        <source>%1 dropped</source>
        <extracomment>A die the roll does not count; %1: its face.</extracomment>
        <translation>%1 vervallen</translation>
    </message>
    <message>
        <source>minus %1</source>
        <extracomment>A roll&apos;s first dice taken away; %1: the dice.</extracomment>
        <translation>min %1</translation>
    </message>
    <message>
        <source>%1 success</source>
        <extracomment>A count of successes, also the result of a success roll; %1: 1 or -1.</extracomment>
        <translation>%1 succes</translation>
    </message>
    <message>
        <source>%1 successes</source>
        <extracomment>A count of successes, also the result of a success roll; %1: the count.</extracomment>
        <translation>%1 successen</translation>
    </message>
    <message>
        <source>%1 failure</source>
        <extracomment>A count of failures; %1: 1.</extracomment>
        <translation>%1 mislukking</translation>
    </message>
    <message>
        <source>%1 failures</source>
        <extracomment>A count of failures; %1: the count.</extracomment>
        <translation>%1 mislukkingen</translation>
    </message>
    <message>
        <source>%1 (%2 less %3)</source>
        <extracomment>The successes left, then the successes and failures counted.</extracomment>
        <translation>%1 (%2 min %3)</translation>
    </message>
    <message>
        <source>plus %1</source>
        <extracomment>A Fate roll&apos;s result; %1: the total above zero.</extracomment>
        <translation>plus %1</translation>
    </message>
    <message>
        <source>zero</source>
        <extracomment>A Fate roll&apos;s result of 0.</extracomment>
        <translation>nul</translation>
    </message>
    <message>
        <source>Explosions and rerolls stopped at a limit: %1 draws of a die, %2 of a roll.</source>
        <extracomment>After a roll whose explosions or rerolls reached a limit; %1: the most draws of one die, %2: the most draws of a roll.</extracomment>
        <translation>Exploderen en opnieuw gooien gestopt bij een grens: %1 worpen van een dobbelsteen, %2 van een worp.</translation>
    </message>
    <message>
        <source>Cannot roll: %1.</source>
        <extracomment>A typed line that is no roll; %1: why, such as &quot;unexpected &apos;x&apos; at column 4&quot;.</extracomment>
        <translation>Kan niet gooien: %1.</translation>
    </message>
    <message>
        <source>Roll</source>
        <extracomment>The typed roll line&apos;s name, read by a screen reader and said when it opens.</extracomment>
        <translation>Worp</translation>
    </message>
    <message>
        <source>Roll closed.</source>
        <translation>Worp gesloten.</translation>
    </message>
    <message>
        <source>bang</source>
        <extracomment>The character &apos;!&apos; (explode) as typed.</extracomment>
        <translation>uitroepteken</translation>
    </message>
    <message>
        <source>greater</source>
        <translation>groter</translation>
    </message>
    <message>
        <source>less</source>
        <translation>kleiner</translation>
    </message>
    <message>
        <source>greater or equal</source>
        <extracomment>&apos;=&apos; typed after &apos;&gt;&apos;.</extracomment>
        <translation>groter of gelijk</translation>
    </message>
    <message>
        <source>less or equal</source>
        <extracomment>&apos;=&apos; typed after &apos;&lt;&apos;.</extracomment>
        <translation>kleiner of gelijk</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>gelijk</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>procent</translation>
    </message>
    <message>
        <source>space</source>
        <translation>spatie</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>vraagteken</translation>
    </message>
    <message>
        <source>%1 deleted</source>
        <extracomment>What Backspace removed; %1: the character as typed (&apos;4&apos;, &apos;plus&apos;), or the text.</extracomment>
        <translation>%1 gewist</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>No earlier rolls.</source>
        <translation>Geen eerdere worpen.</translation>
    </message>
</context>
<context>
    <name>SettingsWriter</name>
    <message>
        <source>the settings file is not a UTF-8 text file</source>
        <translation>het instellingenbestand is geen UTF-8-tekstbestand</translation>
    </message>
    <message>
        <source>the setting %1 cannot be written on one line</source>
        <translation>de instelling %1 past niet op één regel</translation>
    </message>
    <message>
        <source>the settings file cannot be written (%1)</source>
        <translation>het instellingenbestand kan niet worden geschreven (%1)</translation>
    </message>
    <message>
        <source>the settings file is a link that cannot be followed (%1)</source>
        <translation>het instellingenbestand is een koppeling die niet kan worden gevolgd (%1)</translation>
    </message>
    <message>
        <source>the settings file is not a regular file</source>
        <translation>het instellingenbestand is geen gewoon bestand</translation>
    </message>
    <message>
        <source>the settings file belongs to another user</source>
        <translation>het instellingenbestand is van een andere gebruiker</translation>
    </message>
    <message>
        <source>the settings file cannot be read (%1)</source>
        <translation>het instellingenbestand kan niet worden gelezen (%1)</translation>
    </message>
    <message>
        <source>the settings file changed while it was read</source>
        <translation>het instellingenbestand is tijdens het lezen veranderd</translation>
    </message>
    <message>
        <source>the settings file is larger than %1 MB</source>
        <translation>het instellingenbestand is groter dan %1 MB</translation>
    </message>
    <message>
        <source>the settings folder %1 cannot be made</source>
        <translation>de instellingenmap %1 kan niet worden gemaakt</translation>
    </message>
    <message>
        <source>the settings file is reached through a link that leads outside your home folder</source>
        <translation>het instellingenbestand wordt bereikt via een koppeling die buiten je thuismap leidt</translation>
    </message>
    <message>
        <source>the settings file is reached through a link to another user&apos;s file</source>
        <translation>het instellingenbestand wordt bereikt via een koppeling naar het bestand van een andere gebruiker</translation>
    </message>
    <message>
        <source>the settings file is reached through a link to another user&apos;s folder</source>
        <translation>het instellingenbestand wordt bereikt via een koppeling naar de map van een andere gebruiker</translation>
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
        <translation>&apos;%1&apos; is geen instelling van [share] (url, name, format en post wel); overgeslagen.</translation>
    </message>
    <message>
        <source>the chat&apos;s address is not used: %1.</source>
        <extracomment>%1: why the address is not used.</extracomment>
        <translation>het adres van de chat wordt niet gebruikt: %1.</translation>
    </message>
    <message>
        <source>format is &apos;%1&apos;, not discord, slack or json; %2 is used.</source>
        <extracomment>%1: the value written; %2: the form used instead (discord or slack).</extracomment>
        <translation>format is &apos;%1&apos;, niet discord, slack of json; %2 wordt gebruikt.</translation>
    </message>
    <message>
        <source>post is &apos;%1&apos;, not &apos;every roll&apos; or &apos;on key&apos;; every roll is posted.</source>
        <translation>post is &apos;%1&apos;, niet &apos;every roll&apos; of &apos;on key&apos;; elke worp wordt verstuurd.</translation>
    </message>
    <message>
        <source>not shared: too many rolls are waiting for the chat</source>
        <translation>niet gedeeld: te veel worpen wachten op de chat</translation>
    </message>
    <message>
        <source>Sharing with the table…</source>
        <translation>Wordt met de tafel gedeeld…</translation>
    </message>
    <message>
        <source>not shared: no chat is set up in the settings file</source>
        <translation>niet gedeeld: er is geen chat ingesteld in het instellingenbestand</translation>
    </message>
    <message>
        <source>not shared: %1</source>
        <extracomment>%1: why the chat&apos;s address in the settings file is not used.</extracomment>
        <translation>niet gedeeld: %1</translation>
    </message>
    <message>
        <source>no roll yet</source>
        <translation>nog geen worp</translation>
    </message>
    <message>
        <source>already shared</source>
        <translation>al gedeeld</translation>
    </message>
    <message>
        <source>being shared</source>
        <translation>wordt gedeeld</translation>
    </message>
    <message>
        <source>shared</source>
        <translation>gedeeld</translation>
    </message>
    <message>
        <source>the chat at %1: %2</source>
        <extracomment>On standard error; %1: the chat&apos;s host (never its whole address), %2: what happened.</extracomment>
        <translation>de chat op %1: %2</translation>
    </message>
    <message>
        <source>Shared with the table.</source>
        <translation>Met de tafel gedeeld.</translation>
    </message>
    <message>
        <source>not shared: the chat did not answer</source>
        <translation>niet gedeeld: de chat antwoordde niet</translation>
    </message>
    <message>
        <source>no answer within %1 seconds; a roll was not shared</source>
        <extracomment>On standard error, after the chat&apos;s host; %1: the seconds waited.</extracomment>
        <translation>geen antwoord binnen %1 seconden; een worp is niet gedeeld</translation>
    </message>
    <message>
        <source>not shared: the chat refused it (HTTP %1)</source>
        <extracomment>%1: the chat&apos;s answer, an HTTP status such as 404.</extracomment>
        <translation>niet gedeeld: de chat weigerde hem (HTTP %1)</translation>
    </message>
    <message>
        <source>not shared: the chat&apos;s address cannot be used</source>
        <translation>niet gedeeld: het adres van de chat is onbruikbaar</translation>
    </message>
    <message>
        <source>not shared: the chat&apos;s certificate could not be verified</source>
        <translation>niet gedeeld: het certificaat van de chat kon niet worden gecontroleerd</translation>
    </message>
    <message>
        <source>the chat&apos;s address is not a web address (https://…)</source>
        <translation>het adres van de chat is geen webadres (https://…)</translation>
    </message>
    <message>
        <source>the chat&apos;s address is plain http, which is only for this computer&apos;s own address; use https</source>
        <translation>het adres van de chat is gewoon http, dat alleen voor het eigen adres van deze computer is; gebruik https</translation>
    </message>
    <message>
        <source>%1 holds the chat&apos;s address and others may read it, but it belongs to another user; its mode stays as it is.</source>
        <extracomment>%1: the settings file.</extracomment>
        <translation>%1 bevat het adres van de chat en anderen mogen het lezen, maar het is van een andere gebruiker; de rechten blijven zoals ze zijn.</translation>
    </message>
    <message>
        <source>%1 holds the chat&apos;s address: it is now readable by you alone (mode 0600).</source>
        <translation>%1 bevat het adres van de chat: alleen u kunt het nu lezen (modus 0600).</translation>
    </message>
    <message>
        <source>%1 holds the chat&apos;s address and others may read it; its mode could not be set to 0600 (%2).</source>
        <extracomment>%1: the settings file; %2: the system&apos;s reason.</extracomment>
        <translation>%1 bevat het adres van de chat en anderen mogen het lezen; de modus kon niet op 0600 worden gezet (%2).</translation>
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
        <translation>%1 min %2</translation>
    </message>
    <message>
        <source>%1 with advantage</source>
        <translation>%1 met voordeel</translation>
    </message>
    <message>
        <source>%1 with disadvantage</source>
        <translation>%1 met nadeel</translation>
    </message>
    <message>
        <source>%1 advantage</source>
        <translation>%1 voordeel</translation>
    </message>
    <message>
        <source>%1 disadvantage</source>
        <translation>%1 nadeel</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the dice of a roll</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two dice of a roll</comment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Press plus or minus before the digits.</source>
        <translation>Druk eerst op plus of min, dan de cijfers.</translation>
    </message>
    <message>
        <source>Three digits at most.</source>
        <translation>Hoogstens drie cijfers.</translation>
    </message>
    <message>
        <extracomment>Said when a die key would make the roll larger than it may be; %1: the most dice in one roll.</extracomment>
        <source>%1 dice at most.</source>
        <translation>Hoogstens %1 dobbelstenen.</translation>
    </message>
    <message>
        <source>advantage</source>
        <translation>voordeel</translation>
    </message>
    <message>
        <source>disadvantage</source>
        <translation>nadeel</translation>
    </message>
    <message>
        <source>Advantage and disadvantage are for a single d20 only.</source>
        <translation>Voordeel en nadeel gelden alleen voor één d20.</translation>
    </message>
    <message>
        <source>No saved roll on Control %1.</source>
        <translation>Geen bewaarde worp onder Control %1.</translation>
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
        <translation>%1: een natuurlijke 20 gegooid. Goed gedaan, meester!</translation>
    </message>
    <message>
        <source>rolled a natural 20. Good job master! Total %1.</source>
        <extracomment>%1: the total with the modifier.</extracomment>
        <translation>Een natuurlijke 20 gegooid. Goed gedaan, meester! Totaal %1.</translation>
    </message>
    <message>
        <source>%1 rolled a natural 20. Good job master! Total %2.</source>
        <extracomment>%1: the roll as written, such as &quot;1d20+5&quot;; %2: the total with the modifier.</extracomment>
        <translation>%1: een natuurlijke 20 gegooid. Goed gedaan, meester! Totaal %2.</translation>
    </message>
    <message>
        <source>%1 rolled a natural one. Yuck.</source>
        <extracomment>%1: the roll as written, such as &quot;1d20 advantage&quot;.</extracomment>
        <translation>%1: een natuurlijke 1 gegooid. Jakkes.</translation>
    </message>
    <message>
        <source>rolled a natural one. Yuck. Total %1.</source>
        <extracomment>%1: the total with the modifier.</extracomment>
        <translation>Een natuurlijke 1 gegooid. Jakkes. Totaal %1.</translation>
    </message>
    <message>
        <source>%1 rolled a natural one. Yuck. Total %2.</source>
        <extracomment>%1: the roll as written, such as &quot;1d20+5&quot;; %2: the total with the modifier.</extracomment>
        <translation>%1: een natuurlijke 1 gegooid. Jakkes. Totaal %2.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a saved roll in the history</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>fastest, %1</source>
        <extracomment>Said at the top of the voice&apos;s rate; %1: the rate in words a minute.</extracomment>
        <translation>snelst, %1</translation>
    </message>
    <message>
        <source>slowest, %1</source>
        <translation>langzaamst, %1</translation>
    </message>
    <message>
        <source>faster, %1</source>
        <extracomment>Said at the new rate; %1: the rate in words a minute.</extracomment>
        <translation>sneller, %1</translation>
    </message>
    <message>
        <source>slower, %1</source>
        <translation>langzamer, %1</translation>
    </message>
    <message>
        <source>zoom %1 percent</source>
        <extracomment>Said when the window&apos;s text is zoomed; %1: the zoom in percent.</extracomment>
        <translation>zoom %1 procent</translation>
    </message>
    <message>
        <source>largest, zoom %1 percent</source>
        <extracomment>Said at the largest or smallest zoom; %1: the zoom in percent.</extracomment>
        <translation>grootst, zoom %1 procent</translation>
    </message>
    <message>
        <source>smallest, zoom %1 percent</source>
        <translation>kleinst, zoom %1 procent</translation>
    </message>
    <message>
        <source>%1 cannot be used.</source>
        <extracomment>Said when voices that could not speak were passed over; %1: their names.</extracomment>
        <translation>%1 kan niet worden gebruikt.</translation>
    </message>
    <message>
        <source>There is no other voice.</source>
        <extracomment>Said when no other voice can speak.</extracomment>
        <translation>Er is geen andere stem.</translation>
    </message>
    <message>
        <source>could not save: %1</source>
        <extracomment>Said after a change that holds for this session only; %1: why the settings file was not changed.</extracomment>
        <translation>niet opgeslagen: %1</translation>
    </message>
    <message>
        <source>natural 20</source>
        <extracomment>Brief speech: a single d20 showing 20.</extracomment>
        <translation>natuurlijke 20</translation>
    </message>
    <message>
        <source>natural 20, total %1</source>
        <extracomment>Brief speech: a single d20 showing 20, and the total with the modifier.</extracomment>
        <translation>natuurlijke 20, totaal %1</translation>
    </message>
    <message>
        <source>natural one</source>
        <extracomment>Brief speech: a single d20 showing 1.</extracomment>
        <translation>natuurlijke 1</translation>
    </message>
    <message>
        <source>natural one, total %1</source>
        <extracomment>Brief speech: a single d20 showing 1, and the total with the modifier.</extracomment>
        <translation>natuurlijke 1, totaal %1</translation>
    </message>
    <message>
        <source>%1 of %2: %3</source>
        <extracomment>A history entry reviewed by ear; %1: its place counted from the oldest, %2: the number of entries, %3: the entry as the history writes it.</extracomment>
        <translation>%1 van %2: %3</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>Said when the review of the history would go past its oldest entry.</extracomment>
        <translation>eerste</translation>
    </message>
    <message>
        <source>last</source>
        <extracomment>Said when the review of the history would go past its newest entry.</extracomment>
        <translation>laatste</translation>
    </message>
    <message>
        <source>no roll yet</source>
        <translation>nog geen worp</translation>
    </message>
    <message>
        <source>copied</source>
        <extracomment>Said when a history entry was copied to the clipboard.</extracomment>
        <translation>gekopieerd</translation>
    </message>
    <message>
        <source>brief</source>
        <extracomment>Brief speech turned on: rolls say their result alone.</extracomment>
        <translation>kort</translation>
    </message>
    <message>
        <source>full</source>
        <extracomment>Brief speech turned off: rolls say their dice, then the result.</extracomment>
        <translation>volledig</translation>
    </message>
    <message>
        <source>saved on Control %1</source>
        <extracomment>The last roll was saved; %1: the digit that rolls it with Control.</extracomment>
        <translation>bewaard onder Control %1</translation>
    </message>
    <message>
        <source>Rolls are saved on Control 1 to 9.</source>
        <translation>Worpen worden bewaard onder Control 1 tot 9.</translation>
    </message>
    <message>
        <source>Control %1 holds %2; press again to replace</source>
        <extracomment>Saving on a slot that holds a roll; %1: the digit, %2: the saved roll&apos;s name.</extracomment>
        <translation>Onder Control %1 staat %2; druk nog eens om te vervangen</translation>
    </message>
    <message>
        <source>Type a roll such as 4d6kh3, then Enter; Esc leaves</source>
        <translation>Typ een worp zoals 4d6kh3, dan Enter; Esc verlaat</translation>
    </message>
    <message>
        <source>How the speech is heard</source>
        <translation>Hoe de spraak te horen is</translation>
    </message>
    <message>
        <source>Speech: none, since no voice is installed.</source>
        <translation>Spraak: geen, want er is geen stem geïnstalleerd.</translation>
    </message>
    <message>
        <source>Speech: through the screen reader&apos;s speech server.</source>
        <translation>Spraak: via de spraakserver van de schermlezer.</translation>
    </message>
    <message>
        <source>Speech: silent, since the screen reader&apos;s speech server cannot speak and no voice of Tumblewick&apos;s own is installed.</source>
        <translation>Spraak: stil, want de spraakserver van de schermlezer kan niet spreken en Tumblewick heeft geen eigen stem geïnstalleerd.</translation>
    </message>
    <message>
        <source>Speech: silent, since no sound server answers. The next key is heard once one does.</source>
        <translation>Spraak: stil, want er antwoordt geen geluidsserver. De volgende toets is te horen zodra er een antwoordt.</translation>
    </message>
    <message>
        <source>Speech: Tumblewick&apos;s own voice.</source>
        <translation>Spraak: de eigen stem van Tumblewick.</translation>
    </message>
    <message>
        <source>Speech: Tumblewick&apos;s own voice, since the screen reader&apos;s speech server cannot be started.</source>
        <translation>Spraak: de eigen stem van Tumblewick, want de spraakserver van de schermlezer kan niet gestart worden.</translation>
    </message>
    <message>
        <source>Speech: Tumblewick&apos;s own voice, since the screen reader&apos;s speech server does not answer.</source>
        <translation>Spraak: de eigen stem van Tumblewick, want de spraakserver van de schermlezer antwoordt niet.</translation>
    </message>
    <message>
        <source>Speech: Tumblewick&apos;s own voice, since the screen reader&apos;s speech server has no voice.</source>
        <translation>Spraak: de eigen stem van Tumblewick, want de spraakserver van de schermlezer heeft geen stem.</translation>
    </message>
    <message>
        <source>Speech: Tumblewick&apos;s own voice, since the screen reader&apos;s speech server stopped speaking.</source>
        <translation>Spraak: de eigen stem van Tumblewick, want de spraakserver van de schermlezer spreekt niet meer.</translation>
    </message>
    <message>
        <source>Speech: not started yet.</source>
        <translation>Spraak: nog niet gestart.</translation>
    </message>
    <message>
        <source>Press a die key first.</source>
        <translation>Druk eerst op een dobbelsteentoets.</translation>
    </message>
    <message>
        <source>The roll has been made; press a die key to start a new one.</source>
        <extracomment>A key for a pending roll after the roll has happened.</extracomment>
        <translation>De worp is al gedaan; druk op een dobbelsteentoets voor een nieuwe.</translation>
    </message>
    <message>
        <source>%1, advantage dropped</source>
        <extracomment>%1: what the die key says, its count or its dice.</extracomment>
        <translation>%1, voordeel vervalt</translation>
    </message>
    <message>
        <source>Nothing to delete.</source>
        <translation>Niets te wissen.</translation>
    </message>
    <message>
        <source>Shift F1 tells the other keys, one part at each press: the roll line and its odds, the history, the voice and the saved rolls.</source>
        <extracomment>Follows the instructions of F1: the key for the rest of the help.</extracomment>
        <translation>Shift F1 noemt de andere toetsen, een deel bij elke druk: de worpregel en de kansen, de geschiedenis, de stem en de bewaarde worpen.</translation>
    </message>
    <message>
        <source>Part 1 of 5, the dice keys. F2 to F9 pick a die, again to stack, Shift for another kind. Then plus or minus with digits; A advantage, D disadvantage; Backspace takes back.</source>
        <extracomment>The first part of Shift+F1&apos;s help.</extracomment>
        <translation>Deel 1 van 5, de dobbelsteentoetsen. F2 tot F9 kiezen een dobbelsteen, nog eens om te stapelen, Shift voor een andere soort. Dan plus of min met cijfers; A voordeel, D nadeel; Backspace neemt terug.</translation>
    </message>
    <message>
        <source>Part 2 of 5, the roll line. Slash opens it: type a roll such as 4d6kh3, then Enter. A question mark and a number after it asks the odds instead. Escape leaves it.</source>
        <translation>Deel 2 van 5, de worpregel. Schuine streep opent hem: typ een worp zoals 4d6kh3, dan Enter. Een vraagteken en een getal erna vragen de kansen. Escape verlaat hem.</translation>
    </message>
    <message>
        <source>Part 3 of 5, the history. Page Up and Down read it, Home and End its ends. Space reads the dice, R rolls again, Enter repeats, Control C copies, Control T shares, Control Shift Delete clears it.</source>
        <translation>Deel 3 van 5, de geschiedenis. Page Up en Down lezen hem, Home en End de uiteinden. Spatie leest de stenen, R gooit opnieuw, Enter herhaalt, Control C kopieert, Control T deelt, Control Shift Delete wist.</translation>
    </message>
    <message>
        <source>No use here; F1 for help.</source>
        <extracomment>A key that does nothing in the window.</extracomment>
        <translation>Hier geen functie; F1 voor hulp.</translation>
    </message>
    <message>
        <source>No saved rolls.</source>
        <translation>Geen bewaarde worpen.</translation>
    </message>
    <message>
        <source>Earlier session</source>
        <extracomment>The history pane&apos;s line above the rolls of a session before this one.</extracomment>
        <translation>Eerdere sessie</translation>
    </message>
    <message>
        <source>Earlier session, %1</source>
        <extracomment>The history pane&apos;s line above the rolls of a session before this one; %1: its start.</extracomment>
        <translation>Eerdere sessie, %1</translation>
    </message>
    <message>
        <source>%1 of %2, earlier session: %3</source>
        <extracomment>A history entry of an earlier session reviewed by ear; %1: its place counted from the oldest, %2: the number of entries, %3: the entry as the history writes it.</extracomment>
        <translation>%1 van %2, eerdere sessie: %3</translation>
    </message>
    <message>
        <source>again</source>
        <extracomment>Said before a roll made again with the R key.</extracomment>
        <translation>nog eens</translation>
    </message>
    <message>
        <source>again, %1</source>
        <extracomment>Said before a roll of one kind of dice made again; %1: how many, which the die follows.</extracomment>
        <translation>nog eens, %1</translation>
    </message>
    <message>
        <source>Roll cancelled.</source>
        <extracomment>Backspace took the last die of the waiting roll away.</extracomment>
        <translation>Worp geannuleerd.</translation>
    </message>
    <message>
        <source>Clear the whole history, %1 in all? Press again to clear.</source>
        <extracomment>The first press of Control Shift Delete; %1: how many rolls the history holds, this session&apos;s and the earlier ones&apos;.</extracomment>
        <translation>De hele geschiedenis wissen, %1 in totaal? Druk nog eens om te wissen.</translation>
    </message>
    <message>
        <source>history cleared</source>
        <translation>geschiedenis gewist</translation>
    </message>
    <message>
        <source>The kept history could not be cleared: %1</source>
        <extracomment>%1: why the history file could not be emptied.</extracomment>
        <translation>De bewaarde geschiedenis kon niet worden gewist: %1</translation>
    </message>
    <message>
        <source>The history is not kept: %1</source>
        <extracomment>Said once a session, after a roll that could not be kept for the next session; %1: why.</extracomment>
        <translation>De geschiedenis wordt niet bewaard: %1</translation>
    </message>
    <message>
        <source>%1 rolls of %2: %3</source>
        <extracomment>Several rolls of one kind; %1: how many, %2: the roll in words, %3: their totals.</extracomment>
        <translation>%1 worpen van %2: %3</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <extracomment>%1: the name a roll was saved under in the roll book.</extracomment>
        <translation>%1 bewaard</translation>
    </message>
    <message>
        <source>%1 replaced</source>
        <extracomment>%1: the saved roll whose roll was replaced.</extracomment>
        <translation>%1 vervangen</translation>
    </message>
    <message>
        <source>%1 deleted</source>
        <extracomment>%1: the saved roll deleted.</extracomment>
        <translation>%1 gewist</translation>
    </message>
    <message>
        <source>%1 renamed %2</source>
        <extracomment>%1: the saved roll&apos;s name before, %2: after.</extracomment>
        <translation>%1 hernoemd tot %2</translation>
    </message>
    <message>
        <source>No saved roll named %1.</source>
        <extracomment>%1: the name typed, which no saved roll has (or more than one begins with).</extracomment>
        <translation>Geen bewaarde worp met de naam %1.</translation>
    </message>
    <message>
        <source>The roll book is full: %1 rolls at most.</source>
        <extracomment>%1: the most saved rolls the settings file holds.</extracomment>
        <translation>Het worpenboek is vol: hoogstens %1 worpen.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <comment>a saved roll of the roll book</comment>
        <extracomment>A saved roll of the roll book, rolled by its name; %1: its name, %2: the roll in words.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Part 4 of 5, the voice. Control Up and Down, faster or slower; with Shift, another voice; Control B, brief speech. Control alone stops the speech. Control plus and minus zoom. Escape quits.</source>
        <translation>Deel 4 van 5, de stem. Control pijl omhoog en omlaag, sneller of langzamer; met Shift, een andere stem; Control B, korte spraak. Control alleen stopt de spraak. Control plus en min zoomen. Escape sluit af.</translation>
    </message>
    <message>
        <source>Part 5 of 5, the roll book. Control 1 to 9 rolls a saved roll, with Shift saves the last roll there; Control Shift 0 reads them. On the roll line: a name rolls it, name equals roll saves, name equals deletes.</source>
        <translation>Deel 5 van 5, het worpenboek. Control 1 tot 9 gooit een bewaarde worp, met Shift bewaart het daar de laatste; Control Shift 0 leest ze. Op de regel: een naam gooit hem, naam gelijk worp bewaart, naam gelijk wist.</translation>
    </message>
    <message>
        <source>Another saved roll is named %1.</source>
        <extracomment>A rename to the name of another saved roll; %1: that name.</extracomment>
        <translation>Een andere bewaarde worp heet al %1.</translation>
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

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
    <name>CommandLine</name>
    <message>
        <source>Show these options and quit.</source>
        <translation>Afficher ces options et quitter.</translation>
    </message>
    <message>
        <source>Show the version and quit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>List the voices, the one used by default first, and quit.</source>
        <translation>Lister les voix, celle utilisée par défaut en premier, et quitter.</translation>
    </message>
    <message>
        <source>Speak with the voice named &lt;name&gt;, as listed.</source>
        <translation>Parler avec la voix &lt;nom&gt;, telle qu'elle est listée.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>wpm</source>
        <translation>wpm</translation>
    </message>
    <message>
        <source>Tumblewick, a talking dice roller.
The voice and the rate can also be set in the settings file %1.
The command line overrides the file.</source>
        <translation>Tumblewick, un lanceur de dés qui parle.
La voix et le débit peuvent aussi être réglés dans le fichier de réglages %1.
La ligne de commande l'emporte sur le fichier.</translation>
    </message>
    <message>
        <source>(tumblewick --help lists the options.)</source>
        <translation>(tumblewick --help liste les options.)</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu '%1'.</translation>
    </message>
    <message>
        <source>--voice needs a name.</source>
        <translation>--voice attend un nom.</translation>
    </message>
    <message>
        <source>--rate needs a whole number of words a minute, not &apos;%1&apos;.</source>
        <translation>--rate attend un nombre entier de mots par minute, pas '%1'.</translation>
    </message>
    <message>
        <source>There is no voice named &apos;%1&apos;. (tumblewick --list-voices lists them.)</source>
        <translation>Aucune voix ne s'appelle '%1'. (tumblewick --list-voices les liste.)</translation>
    </message>
    <message>
        <source>There is no voice named &apos;%1&apos; (voice in %2); the first voice is used.</source>
        <translation>Aucune voix ne s'appelle '%1' (voice dans %2) ; la première voix est utilisée.</translation>
    </message>
    <message>
        <source>The rate %1 is out of range: the voice speaks from %2 to %3 words a minute.</source>
        <translation>Le débit %1 est hors limites : la voix parle de %2 à %3 mots par minute.</translation>
    </message>
    <message>
        <source>The rate %1 is out of range.</source>
        <translation>Le débit %1 est hors limites.</translation>
    </message>
    <message>
        <source>The rate &apos;%1&apos; (rate in %2) is not a whole number from %3 to %4; the default rate is used.</source>
        <translation>Le débit '%1' (rate dans %2) n'est pas un nombre entier de %3 à %4 ; le débit par défaut est utilisé.</translation>
    </message>
    <message>
        <source>The rate &apos;%1&apos; (rate in %2) is not a whole number; the default rate is used.</source>
        <translation>Le débit '%1' (rate dans %2) n'est pas un nombre entier ; le débit par défaut est utilisé.</translation>
    </message>
    <message>
        <source>No speech engines installed.</source>
        <translation>Aucun moteur de synthèse vocale installé.</translation>
    </message>
    <message>
        <source>brief in %1 (line %2) is &apos;%3&apos;, not true or false; brief speech stays off.</source>
        <translation>brief dans %1 (ligne %2) vaut &apos;%3&apos;, ni true ni false&#xa0;; l&apos;annonce brève reste désactivée.</translation>
    </message>
    <message>
        <source>%1:%2: %3</source>
        <extracomment>A line of the settings file that is not used; %1: the file, %2: the line&apos;s number, %3: why.</extracomment>
        <translation>%1:%2: %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no section of Tumblewick&apos;s ([rolls] and [share] are); what follows it is skipped up to the next section.</source>
        <translation>&apos;%1&apos; n&apos;est pas une section de Tumblewick ([rolls] et [share] en sont)&#xa0;; la suite est ignorée jusqu&apos;à la section suivante.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not &apos;key = value&apos;; skipped.</source>
        <translation>&apos;%1&apos; n&apos;est pas de la forme &apos;clé = valeur&apos;&#xa0;; ignoré.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a saved roll before any [rolls] line; skipped.</source>
        <translation>&apos;%1&apos; est un lancer enregistré placé avant toute ligne [rolls]&#xa0;; ignoré.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a setting (voice, rate, brief and zoom are); skipped.</source>
        <translation>&apos;%1&apos; n&apos;est pas un réglage (voice, rate, brief et zoom en sont)&#xa0;; ignoré.</translation>
    </message>
    <message>
        <source>zoom in %1 (line %2) is &apos;%3&apos;, not a whole number from 50 to 400; the zoom stays at 100 percent.</source>
        <translation>zoom dans %1 (ligne %2) vaut &apos;%3&apos;, pas un nombre entier de 50 à 400&#xa0;; le zoom reste à 100 pour cent.</translation>
    </message>
    <message>
        <source>%1 has no value; its default is used.</source>
        <translation>%1 n&apos;a pas de valeur&#xa0;; la valeur par défaut est utilisée.</translation>
    </message>
    <message>
        <source>%1: and %2 more lines skipped.</source>
        <extracomment>After the reports of the settings file&apos;s lines; %1: the file, %2: how many more there are.</extracomment>
        <translation>%1&#xa0;: et %2 lignes de plus ignorées.</translation>
    </message>
    <message>
        <source>The settings file %1 is not a UTF-8 text file; the defaults are used.</source>
        <translation>Le fichier de réglages %1 n&apos;est pas un fichier texte UTF-8&#xa0;; les valeurs par défaut sont utilisées.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than %2 MB; only its first %2 MB are read.</source>
        <translation>Le fichier de réglages %1 dépasse %2 Mo&#xa0;; seuls ses %2 premiers Mo sont lus.</translation>
    </message>
    <message>
        <source>Speak &lt;wpm&gt; words a minute, %1 to %2.</source>
        <translation>Dire &lt;wpm&gt; mots par minute, de %1 à %2.</translation>
    </message>
    <message>
        <source>Could not write to standard output: %1.</source>
        <extracomment>%1: the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>Impossible d'écrire sur la sortie standard : %1.</translation>
    </message>
    <message>
        <source>No display could be opened (%1): the window needs a desktop session, X11 or Wayland.</source>
        <extracomment>%1: why, as the windowing system&apos;s library said it.</extracomment>
        <translation>Aucun affichage n'a pu être ouvert (%1) : la fenêtre a besoin d'une session de bureau, X11 ou Wayland.</translation>
    </message>
    <message>
        <source>The settings file %1 is not read: %2; the defaults are used.</source>
        <extracomment>%1: the settings file, %2: why it is not read, such as &quot;the settings file is not a regular file&quot;.</extracomment>
        <translation>Le fichier de réglages %1 n&apos;est pas lu&#xa0;: %2&#xa0;; les valeurs par défaut sont utilisées.</translation>
    </message>
    <message>
        <source>The settings file %1 was not written: %2.</source>
        <extracomment>On standard error when a change from the keyboard is not kept; %1: the file, %2: why.</extracomment>
        <translation>Le fichier de réglages %1 n&apos;a pas été écrit&#xa0;: %2.</translation>
    </message>
    <message>
        <source>a line of [share] that is not &apos;key = value&apos; is skipped (it is not quoted, since it may hold the chat&apos;s address).</source>
        <translation>une ligne de [share] qui n&apos;est pas &apos;clé = valeur&apos; est ignorée (elle n&apos;est pas citée, car elle peut contenir l&apos;adresse du chat).</translation>
    </message>
</context>
<context>
    <name>DiceNotation</name>
    <message>
        <source>expected a name, a comma and the roll, such as &apos;Longsword, 1d8+3&apos;</source>
        <translation>attendu&#xa0;: un nom, une virgule et le lancer, par exemple &apos;Épée longue, 1d8+3&apos;</translation>
    </message>
    <message>
        <source>the roll needs a name before the comma</source>
        <translation>le lancer a besoin d&apos;un nom avant la virgule</translation>
    </message>
    <message>
        <source>roll %1 is already given on line %2</source>
        <translation>le lancer %1 est déjà défini à la ligne %2</translation>
    </message>
    <message>
        <source>%1:%2: saved roll skipped: %3: %4</source>
        <translation>%1:%2: lancer enregistré ignoré&#xa0;: %3&#xa0;: %4</translation>
    </message>
    <message>
        <source>expected a number from 1 to 99, &apos;=&apos;, a name, a comma and the roll</source>
        <translation>attendu&#xa0;: un nombre de 1 à 99, &apos;=&apos;, un nom, une virgule et le lancer</translation>
    </message>
    <message>
        <source>saved rolls are numbered 1 to 99, not &apos;%1&apos;</source>
        <translation>les lancers enregistrés sont numérotés de 1 à 99, pas &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <source>the history file is a link that cannot be followed (%1)</source>
        <translation>le fichier d&apos;historique est un lien qui ne peut pas être suivi (%1)</translation>
    </message>
    <message>
        <source>the history file cannot be read (%1)</source>
        <translation>le fichier d&apos;historique ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>the history file is not a regular file</source>
        <translation>le fichier d&apos;historique n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the history file belongs to another user</source>
        <translation>le fichier d&apos;historique appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>the history folder %1 cannot be made (%2)</source>
        <translation>le dossier d&apos;historique %1 ne peut pas être créé (%2)</translation>
    </message>
    <message>
        <source>the history file cannot be written (%1)</source>
        <translation>le fichier d&apos;historique ne peut pas être écrit (%1)</translation>
    </message>
    <message>
        <source>%1: the rolls of earlier sessions: %2</source>
        <extracomment>On standard error; %1: the history file, %2: why.</extracomment>
        <translation>%1&#xa0;: les lancers des séances précédentes&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: damaged lines skipped: %2</source>
        <extracomment>On standard error; %1: the history file, %2: how many of its lines could not be read.</extracomment>
        <translation>%1&#xa0;: lignes endommagées ignorées&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Odds</name>
    <message>
        <source>after the &apos;?&apos; comes a number, such as ?15 or ?&lt;=3, or nothing</source>
        <extracomment>The text after the roll&apos;s question mark is not a question. Keep ?15 and ?&lt;=3 as they are.</extracomment>
        <translation>après le « ? » vient un nombre, comme ?15 ou ?&lt;=3, ou rien</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <extracomment>A chance; %1: the percentage, with its decimal when it has one.</extracomment>
        <translation>%1 pour cent</translation>
    </message>
    <message>
        <source>less than %1 percent</source>
        <extracomment>A chance below 0.05 percent that is not nil; %1: 0.1 in the language&apos;s digits.</extracomment>
        <translation>moins de %1 pour cent</translation>
    </message>
    <message>
        <source>more than %1 percent</source>
        <extracomment>A chance above 99.95 percent that is not certain; %1: 99.9 in the language&apos;s digits.</extracomment>
        <translation>plus de %1 pour cent</translation>
    </message>
    <message>
        <source>about %1 percent</source>
        <extracomment>A chance from a simulation of the roll; %1: the percentage.</extracomment>
        <translation>environ %1 pour cent</translation>
    </message>
    <message>
        <source>%1: average about %2, from %3 to %4, most often about %5</source>
        <extracomment>A roll&apos;s summary from a simulation; %1: the roll, %2: its average, %3 and %4: its lowest and highest total, %5: the most likely total.</extracomment>
        <translation>%1 : en moyenne environ %2, de %3 à %4, le plus souvent environ %5</translation>
    </message>
    <message>
        <source>%1: average %2, from %3 to %4, every total as likely</source>
        <extracomment>A roll whose every total is equally likely; %1: the roll, %2: its average, %3 and %4: its lowest and highest total.</extracomment>
        <translation>%1 : en moyenne %2, de %3 à %4, tous les totaux aussi probables</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>most likely totals</comment>
        <extracomment>Several totals, next to each other, equally the most likely; %1: the lowest, %2: the highest.</extracomment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>most likely totals</comment>
        <extracomment>Totals equally the most likely, not next to each other; %1: those so far, %2: one more.</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1: average %2, from %3 to %4, most often %5</source>
        <extracomment>A roll&apos;s summary; %1: the roll, %2: its average, %3 and %4: its lowest and highest total, %5: the most likely total (or totals).</extracomment>
        <translation>%1 : en moyenne %2, de %3 à %4, le plus souvent %5</translation>
    </message>
    <message>
        <source>%1: %2 or more successes, %3</source>
        <extracomment>%1: the roll, %2: a number of successes, %3: the chance.</extracomment>
        <translation>%1 : %2 succès ou plus, %3</translation>
    </message>
    <message>
        <source>%1: %2 or fewer successes, %3</source>
        <extracomment>%1: the roll, %2: a number of successes, %3: the chance.</extracomment>
        <translation>%1 : %2 succès ou moins, %3</translation>
    </message>
    <message>
        <source>%1: %2 or more, %3</source>
        <extracomment>%1: the roll, %2: a total, %3: the chance of at least that total.</extracomment>
        <translation>%1 : %2 ou plus, %3</translation>
    </message>
    <message>
        <source>%1: %2 or less, %3</source>
        <extracomment>%1: the roll, %2: a total, %3: the chance of at most that total.</extracomment>
        <translation>%1 : %2 ou moins, %3</translation>
    </message>
    <message>
        <source>Cannot answer: %1.</source>
        <extracomment>A question of odds that cannot be answered; %1: why, such as &quot;unexpected &apos;x&apos; at column 4&quot;.</extracomment>
        <translation>Pas de réponse : %1.</translation>
    </message>
</context>
<context>
    <name>RollParser</name>
    <message>
        <source>the roll is empty</source>
        <translation>le lancer est vide</translation>
    </message>
    <message>
        <source>the roll ends with &apos;%1&apos;</source>
        <translation>le lancer se termine par &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is for a single d20 only</source>
        <translation>&apos;%1&apos; ne vaut que pour un seul d20</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at column %2 needs a + or - before it</source>
        <translation>il manque un + ou un - avant &apos;%1&apos; à la colonne %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at column %2 belongs to the dice before it: write it without the space</source>
        <translation>&apos;%1&apos; à la colonne %2 appartient aux dés qui précèdent&#xa0;: écrivez-le sans l&apos;espace</translation>
    </message>
    <message>
        <source>only one of adv and dis may end a roll</source>
        <translation>un seul de adv et dis peut terminer un lancer</translation>
    </message>
    <message>
        <source>the roll has no dice</source>
        <translation>le lancer n&apos;a aucun dé</translation>
    </message>
    <message>
        <source>the modifier %1 is outside %2 to %3</source>
        <translation>le modificateur %1 est hors de %2 à %3</translation>
    </message>
    <message>
        <source>a roll of no dice at column %1</source>
        <translation>un lancer sans dé à la colonne %1</translation>
    </message>
    <message>
        <source>a die needs its sides after the &apos;d&apos; at column %1, such as d6, d% or dF</source>
        <translation>un dé a besoin de ses faces après le &apos;d&apos; à la colonne %1, par exemple d6, d% ou dF</translation>
    </message>
    <message>
        <source>a die has %1 to %2 sides, not %3</source>
        <translation>un dé a de %1 à %2 faces, pas %3</translation>
    </message>
    <message>
        <source>a roll counts successes with all of its dice or with none (column %1)</source>
        <translation>un lancer compte les succès avec tous ses dés ou avec aucun (colonne %1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at column %2: these dice already have a rule of that kind</source>
        <translation>&apos;%1&apos; à la colonne %2&#xa0;: ces dés ont déjà une règle de ce genre</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at column %2 needs a number</source>
        <translation>&apos;%1&apos; à la colonne %2 a besoin d&apos;un nombre</translation>
    </message>
    <message>
        <source>Fate dice cannot explode, reroll or count successes (column %1)</source>
        <translation>les dés Fate ne peuvent ni exploser, ni être relancés, ni compter des succès (colonne %1)</translation>
    </message>
    <message>
        <source>failures count only beside successes, such as 8d10&gt;=7f1 (column %1)</source>
        <translation>les échecs ne comptent qu&apos;à côté des succès, par exemple 8d10&gt;=7f1 (colonne %1)</translation>
    </message>
    <message>
        <source>the dice at column %1 would be rerolled on every face, for ever</source>
        <translation>les dés de la colonne %1 seraient relancés sur chaque face, sans fin</translation>
    </message>
    <message>
        <source>the dice at column %1 would explode on every face, for ever</source>
        <translation>les dés de la colonne %1 exploseraient sur chaque face, sans fin</translation>
    </message>
    <message>
        <source>cannot keep %1 of %2 dice (column %3)</source>
        <translation>impossible de garder %1 dés sur %2 (colonne %3)</translation>
    </message>
    <message>
        <source>cannot drop %1 of %2 dice (column %3)</source>
        <translation>impossible d&apos;écarter %1 dés sur %2 (colonne %3)</translation>
    </message>
    <message>
        <source>more than %1 dice in one roll</source>
        <translation>plus de %1 dés dans un lancer</translation>
    </message>
    <message>
        <source>the number at column %1 is larger than %2</source>
        <translation>le nombre à la colonne %1 dépasse %2</translation>
    </message>
    <message>
        <source>unexpected &apos;%1&apos; at column %2</source>
        <translation>&apos;%1&apos; inattendu à la colonne %2</translation>
    </message>
    <message>
        <source>unexpected &apos;%1&apos; at column %2; expected dice such as 2d6 or a number</source>
        <translation>&apos;%1&apos; inattendu à la colonne %2&#xa0;; des dés comme 2d6 ou un nombre sont attendus</translation>
    </message>
    <message>
        <source>did you mean &apos;%1&apos; for &apos;%2&apos; (column %3)</source>
        <translation>vouliez-vous dire &apos;%1&apos; au lieu de &apos;%2&apos; (colonne %3)</translation>
    </message>
    <message>
        <source>a repeat makes 2 to %2 rolls, not %1</source>
        <extracomment>%1: the count written before a roll, %2: the most rolls one repeat makes.</extracomment>
        <translation>une répétition fait de 2 à %2 lancers, pas %1</translation>
    </message>
    <message>
        <source>roll %1: %2</source>
        <extracomment>A roll of several that cannot be rolled; %1: its place in the line, %2: why.</extracomment>
        <translation>lancer %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>RollPhrases</name>
    <message>
        <source>%1 or more</source>
        <extracomment>A condition on a die&apos;s face; %1: a number.</extracomment>
        <translation>%1 ou plus</translation>
    </message>
    <message>
        <source>%1 or less</source>
        <translation>%1 ou moins</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>plus de %1</translation>
    </message>
    <message>
        <source>less than %1</source>
        <translation>moins de %1</translation>
    </message>
    <message>
        <source>a Fate die</source>
        <translation>un dé Fate</translation>
    </message>
    <message>
        <source>%1 Fate dice</source>
        <translation>%1 dés Fate</translation>
    </message>
    <message>
        <source>%1 rerolling %2</source>
        <extracomment>Dice rerolled while they show these faces; %1: the dice, %2: the faces (&apos;1&apos;, &apos;2 or less&apos;).</extracomment>
        <translation>%1, relancer sur %2</translation>
    </message>
    <message>
        <source>%1 rerolling %2 once</source>
        <translation>%1, relancer une fois sur %2</translation>
    </message>
    <message>
        <source>%1 exploding</source>
        <translation>%1, avec explosion</translation>
    </message>
    <message>
        <source>%1 exploding on %2</source>
        <translation>%1, avec explosion sur %2</translation>
    </message>
    <message>
        <source>%1 keep highest %2</source>
        <translation>%1, garder les %2 plus hauts</translation>
    </message>
    <message>
        <source>%1 keep lowest %2</source>
        <translation>%1, garder les %2 plus bas</translation>
    </message>
    <message>
        <source>%1 drop highest %2</source>
        <translation>%1, écarter les %2 plus hauts</translation>
    </message>
    <message>
        <source>%1 drop lowest %2</source>
        <translation>%1, écarter les %2 plus bas</translation>
    </message>
    <message>
        <source>%1, successes on %2</source>
        <translation>%1, succès sur %2</translation>
    </message>
    <message>
        <source>%1, failures on %2</source>
        <translation>%1, échecs sur %2</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>%1 rerolled</source>
        <extracomment>A die set aside and drawn again; %1: its face.</extracomment>
        <translation>%1 relancé</translation>
    </message>
    <message>
        <source>%1 exploded</source>
        <extracomment>A die that added another; %1: its face.</extracomment>
        <translation>%1 explosé</translation>
    </message>
    <message>
        <source>%1 dropped</source>
        <extracomment>A die the roll does not count; %1: its face.</extracomment>
        <translation>%1 écarté</translation>
    </message>
    <message>
        <source>minus %1</source>
        <extracomment>A roll&apos;s first dice taken away; %1: the dice.</extracomment>
        <translation>moins %1</translation>
    </message>
    <message>
        <source>%1 success</source>
        <extracomment>A count of successes, also the result of a success roll; %1: 1 or -1.</extracomment>
        <translation>%1 succès</translation>
    </message>
    <message>
        <source>%1 successes</source>
        <extracomment>A count of successes, also the result of a success roll; %1: the count.</extracomment>
        <translation>%1 succès</translation>
    </message>
    <message>
        <source>%1 failure</source>
        <extracomment>A count of failures; %1: 1.</extracomment>
        <translation>%1 échec</translation>
    </message>
    <message>
        <source>%1 failures</source>
        <extracomment>A count of failures; %1: the count.</extracomment>
        <translation>%1 échecs</translation>
    </message>
    <message>
        <source>%1 (%2 less %3)</source>
        <extracomment>The successes left, then the successes and failures counted.</extracomment>
        <translation>%1 (%2 moins %3)</translation>
    </message>
    <message>
        <source>plus %1</source>
        <extracomment>A Fate roll&apos;s result; %1: the total above zero.</extracomment>
        <translation>plus %1</translation>
    </message>
    <message>
        <source>zero</source>
        <extracomment>A Fate roll&apos;s result of 0.</extracomment>
        <translation>zéro</translation>
    </message>
    <message>
        <source>Explosions and rerolls stopped at a limit: %1 draws of a die, %2 of a roll.</source>
        <extracomment>After a roll whose explosions or rerolls reached a limit; %1: the most draws of one die, %2: the most draws of a roll.</extracomment>
        <translation>Explosions et relances arrêtées à une limite : %1 jets d&apos;un dé, %2 d&apos;un lancer.</translation>
    </message>
    <message>
        <source>Cannot roll: %1.</source>
        <extracomment>A typed line that is no roll; %1: why, such as &quot;unexpected &apos;x&apos; at column 4&quot;.</extracomment>
        <translation>Impossible de lancer&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Roll</source>
        <extracomment>The typed roll line&apos;s name, read by a screen reader and said when it opens.</extracomment>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Roll closed.</source>
        <translation>Lancer fermé.</translation>
    </message>
    <message>
        <source>bang</source>
        <extracomment>The character &apos;!&apos; (explode) as typed.</extracomment>
        <translation>point d&apos;exclamation</translation>
    </message>
    <message>
        <source>greater</source>
        <translation>plus grand</translation>
    </message>
    <message>
        <source>less</source>
        <translation>plus petit</translation>
    </message>
    <message>
        <source>greater or equal</source>
        <extracomment>&apos;=&apos; typed after &apos;&gt;&apos;.</extracomment>
        <translation>supérieur ou égal</translation>
    </message>
    <message>
        <source>less or equal</source>
        <extracomment>&apos;=&apos; typed after &apos;&lt;&apos;.</extracomment>
        <translation>inférieur ou égal</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>égal</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>pour cent</translation>
    </message>
    <message>
        <source>space</source>
        <translation>espace</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>point d&apos;interrogation</translation>
    </message>
    <message>
        <source>%1 deleted</source>
        <extracomment>What Backspace removed; %1: the character as typed (&apos;4&apos;, &apos;plus&apos;), or the text.</extracomment>
        <translation>%1 effacé</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>No earlier rolls.</source>
        <translation>Aucun lancer précédent.</translation>
    </message>
</context>
<context>
    <name>SettingsWriter</name>
    <message>
        <source>the settings file is not a UTF-8 text file</source>
        <translation>le fichier de réglages n&apos;est pas un fichier texte UTF-8</translation>
    </message>
    <message>
        <source>the setting %1 cannot be written on one line</source>
        <translation>le réglage %1 ne tient pas sur une ligne</translation>
    </message>
    <message>
        <source>the settings file cannot be written (%1)</source>
        <translation>le fichier de réglages ne peut pas être écrit (%1)</translation>
    </message>
    <message>
        <source>the settings file is a link that cannot be followed (%1)</source>
        <translation>le fichier de réglages est un lien qui ne peut pas être suivi (%1)</translation>
    </message>
    <message>
        <source>the settings file is not a regular file</source>
        <translation>le fichier de réglages n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the settings file belongs to another user</source>
        <translation>le fichier de réglages appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>the settings file cannot be read (%1)</source>
        <translation>le fichier de réglages ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>the settings file changed while it was read</source>
        <translation>le fichier de réglages a changé pendant sa lecture</translation>
    </message>
    <message>
        <source>the settings file is larger than %1 MB</source>
        <translation>le fichier de réglages dépasse %1 Mo</translation>
    </message>
    <message>
        <source>the settings folder %1 cannot be made</source>
        <translation>le dossier de réglages %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>the settings file is reached through a link that leads outside your home folder</source>
        <translation>le fichier de réglages est atteint par un lien qui mène hors de votre dossier personnel</translation>
    </message>
    <message>
        <source>the settings file is reached through a link to another user&apos;s file</source>
        <translation>le fichier de réglages est atteint par un lien vers le fichier d&apos;un autre utilisateur</translation>
    </message>
    <message>
        <source>the settings file is reached through a link to another user&apos;s folder</source>
        <translation>le fichier de réglages est atteint par un lien vers le dossier d&apos;un autre utilisateur</translation>
    </message>
</context>
<context>
    <name>Share</name>
    <message>
        <source>%1:%2: %3</source>
        <extracomment>A line of the settings file&apos;s [share] section that is not used; %1: the file, %2: the line, %3: why.</extracomment>
        <translation>%1:%2&#xa0;: %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a setting of [share] (url, name, format and post are); skipped.</source>
        <translation>&apos;%1&apos; n&apos;est pas un réglage de [share] (url, name, format et post en sont)&#xa0;; ignoré.</translation>
    </message>
    <message>
        <source>the chat&apos;s address is not used: %1.</source>
        <extracomment>%1: why the address is not used.</extracomment>
        <translation>l&apos;adresse du chat n&apos;est pas utilisée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>format is &apos;%1&apos;, not discord, slack or json; %2 is used.</source>
        <extracomment>%1: the value written; %2: the form used instead (discord or slack).</extracomment>
        <translation>format vaut &apos;%1&apos;, ni discord, ni slack, ni json&#xa0;; %2 est utilisé.</translation>
    </message>
    <message>
        <source>post is &apos;%1&apos;, not &apos;every roll&apos; or &apos;on key&apos;; every roll is posted.</source>
        <translation>post vaut &apos;%1&apos;, ni &apos;every roll&apos; ni &apos;on key&apos;&#xa0;; chaque lancer est envoyé.</translation>
    </message>
    <message>
        <source>not shared: too many rolls are waiting for the chat</source>
        <translation>non partagé&#xa0;: trop de lancers attendent le chat</translation>
    </message>
    <message>
        <source>Sharing with the table…</source>
        <translation>Partage avec la table…</translation>
    </message>
    <message>
        <source>not shared: no chat is set up in the settings file</source>
        <translation>non partagé&#xa0;: aucun chat n&apos;est réglé dans le fichier de réglages</translation>
    </message>
    <message>
        <source>not shared: %1</source>
        <extracomment>%1: why the chat&apos;s address in the settings file is not used.</extracomment>
        <translation>non partagé&#xa0;: %1</translation>
    </message>
    <message>
        <source>no roll yet</source>
        <translation>pas encore de lancer</translation>
    </message>
    <message>
        <source>already shared</source>
        <translation>déjà partagé</translation>
    </message>
    <message>
        <source>being shared</source>
        <translation>en cours de partage</translation>
    </message>
    <message>
        <source>shared</source>
        <translation>partagé</translation>
    </message>
    <message>
        <source>the chat at %1: %2</source>
        <extracomment>On standard error; %1: the chat&apos;s host (never its whole address), %2: what happened.</extracomment>
        <translation>le chat sur %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Shared with the table.</source>
        <translation>Partagé avec la table.</translation>
    </message>
    <message>
        <source>not shared: the chat did not answer</source>
        <translation>non partagé&#xa0;: le chat n&apos;a pas répondu</translation>
    </message>
    <message>
        <source>no answer within %1 seconds; a roll was not shared</source>
        <extracomment>On standard error, after the chat&apos;s host; %1: the seconds waited.</extracomment>
        <translation>pas de réponse en %1 secondes&#xa0;; un lancer n&apos;a pas été partagé</translation>
    </message>
    <message>
        <source>not shared: the chat refused it (HTTP %1)</source>
        <extracomment>%1: the chat&apos;s answer, an HTTP status such as 404.</extracomment>
        <translation>non partagé&#xa0;: le chat l&apos;a refusé (HTTP %1)</translation>
    </message>
    <message>
        <source>not shared: the chat&apos;s address cannot be used</source>
        <translation>non partagé&#xa0;: l&apos;adresse du chat est inutilisable</translation>
    </message>
    <message>
        <source>not shared: the chat&apos;s certificate could not be verified</source>
        <translation>non partagé&#xa0;: le certificat du chat n&apos;a pas pu être vérifié</translation>
    </message>
    <message>
        <source>the chat&apos;s address is not a web address (https://…)</source>
        <translation>l&apos;adresse du chat n&apos;est pas une adresse web (https://…)</translation>
    </message>
    <message>
        <source>the chat&apos;s address is plain http, which is only for this computer&apos;s own address; use https</source>
        <translation>l&apos;adresse du chat est en http simple, réservé à l&apos;adresse de cet ordinateur&#xa0;; utilisez https</translation>
    </message>
    <message>
        <source>%1 holds the chat&apos;s address and others may read it, but it belongs to another user; its mode stays as it is.</source>
        <extracomment>%1: the settings file.</extracomment>
        <translation>%1 contient l&apos;adresse du chat et d&apos;autres peuvent la lire, mais il appartient à un autre utilisateur&#xa0;; ses droits restent tels quels.</translation>
    </message>
    <message>
        <source>%1 holds the chat&apos;s address: it is now readable by you alone (mode 0600).</source>
        <translation>%1 contient l&apos;adresse du chat&#xa0;: vous seul pouvez désormais le lire (mode 0600).</translation>
    </message>
    <message>
        <source>%1 holds the chat&apos;s address and others may read it; its mode could not be set to 0600 (%2).</source>
        <extracomment>%1: the settings file; %2: the system&apos;s reason.</extracomment>
        <translation>%1 contient l&apos;adresse du chat et d&apos;autres peuvent la lire&#xa0;; son mode n&apos;a pas pu être mis à 0600 (%2).</translation>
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
        <translation>Touche pour l&apos;aide</translation>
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
        <translation>Adresse web&#xa0;; cliquez pour l&apos;ouvrir dans le navigateur</translation>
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
        <translation>Un 20 naturel. Bien joué, maître&#xa0;!</translation>
    </message>
    <message>
        <source>%1rolled a natural 20. Good job master!</source>
        <extracomment>%1: the dice, as &quot;%1d%2&quot; writes them.</extracomment>
        <translation>%1&#xa0;: un 20 naturel. Bien joué, maître&#xa0;!</translation>
    </message>
    <message>
        <source>rolled a natural one. Yuck.</source>
        <translation>Un 1 naturel. Beurk.</translation>
    </message>
    <message>
        <source>%1rolled a natural one. Yuck.</source>
        <extracomment>%1: the dice, as &quot;%1d%2&quot; writes them.</extracomment>
        <translation>%1&#xa0;: un 1 naturel. Beurk.</translation>
    </message>
    <message>
        <source> rolled %d</source>
        <extracomment>The result spoken after the die; %d: the total.</extracomment>
        <translation>Résultat&#xa0;: %d</translation>
    </message>
    <message>
        <source>%1 rolled %2</source>
        <extracomment>The history line; %1: the dice, as &quot;%1d%2&quot; writes them; %2: the total.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>repeating: %1</source>
        <extracomment>%1: the last history line, or the count of the dice being stacked.</extracomment>
        <translation>Je répète&#xa0;: %1</translation>
    </message>
    <message>
        <source>We are pleased to be your magical dice, Zevrin. Roll dice by pressing the function keys.. By pressing more than once, rolls are stacked. Press enter to make me repeat the last roll.</source>
        <translation>Nous sommes ravis d&apos;être vos dés magiques, Zevrin. Lancez les dés avec les touches de fonction. Appuyez plusieurs fois sur une touche pour ajouter des dés au lancer. Appuyez sur Entrée pour que je répète le dernier lancer.</translation>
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
        <translation>%1 moins %2</translation>
    </message>
    <message>
        <source>%1 with advantage</source>
        <translation>%1 avec avantage</translation>
    </message>
    <message>
        <source>%1 with disadvantage</source>
        <translation>%1 avec désavantage</translation>
    </message>
    <message>
        <source>%1 advantage</source>
        <translation>%1 avantage</translation>
    </message>
    <message>
        <source>%1 disadvantage</source>
        <translation>%1 désavantage</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the dice of a roll</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two dice of a roll</comment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>moins</translation>
    </message>
    <message>
        <source>Press plus or minus before the digits.</source>
        <translation>Appuyez sur plus ou moins avant les chiffres.</translation>
    </message>
    <message>
        <source>Three digits at most.</source>
        <translation>Trois chiffres au plus.</translation>
    </message>
    <message>
        <extracomment>Said when a die key would make the roll larger than it may be; %1: the most dice in one roll.</extracomment>
        <source>%1 dice at most.</source>
        <translation>%1 dés au plus.</translation>
    </message>
    <message>
        <source>advantage</source>
        <translation>avantage</translation>
    </message>
    <message>
        <source>disadvantage</source>
        <translation>désavantage</translation>
    </message>
    <message>
        <source>Advantage and disadvantage are for a single d20 only.</source>
        <translation>L&apos;avantage et le désavantage ne valent que pour un seul d20.</translation>
    </message>
    <message>
        <source>No saved roll on Control %1.</source>
        <translation>Aucun lancer enregistré sur Contrôle %1.</translation>
    </message>
    <message>
        <source>Control %1: %2, %3.</source>
        <translation>Contrôle %1&#xa0;: %2, %3.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a saved roll spoken</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1,</source>
        <comment>a roll with advantage before its result</comment>
        <translation>%1,</translation>
    </message>
    <message>
        <source>%1 rolled a natural 20. Good job master!</source>
        <extracomment>%1: the roll as written, such as &quot;1d20 advantage&quot;.</extracomment>
        <translation>%1&#xa0;: un 20 naturel. Bien joué, maître&#xa0;!</translation>
    </message>
    <message>
        <source>rolled a natural 20. Good job master! Total %1.</source>
        <extracomment>%1: the total with the modifier.</extracomment>
        <translation>Un 20 naturel. Bien joué, maître&#xa0;! Total&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 rolled a natural 20. Good job master! Total %2.</source>
        <extracomment>%1: the roll as written, such as &quot;1d20+5&quot;; %2: the total with the modifier.</extracomment>
        <translation>%1&#xa0;: un 20 naturel. Bien joué, maître&#xa0;! Total&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 rolled a natural one. Yuck.</source>
        <extracomment>%1: the roll as written, such as &quot;1d20 advantage&quot;.</extracomment>
        <translation>%1&#xa0;: un 1 naturel. Beurk.</translation>
    </message>
    <message>
        <source>rolled a natural one. Yuck. Total %1.</source>
        <extracomment>%1: the total with the modifier.</extracomment>
        <translation>Un 1 naturel. Beurk. Total&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 rolled a natural one. Yuck. Total %2.</source>
        <extracomment>%1: the roll as written, such as &quot;1d20+5&quot;; %2: the total with the modifier.</extracomment>
        <translation>%1&#xa0;: un 1 naturel. Beurk. Total&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a saved roll in the history</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>fastest, %1</source>
        <extracomment>Said at the top of the voice&apos;s rate; %1: the rate in words a minute.</extracomment>
        <translation>vitesse maximale, %1</translation>
    </message>
    <message>
        <source>slowest, %1</source>
        <translation>vitesse minimale, %1</translation>
    </message>
    <message>
        <source>faster, %1</source>
        <extracomment>Said at the new rate; %1: the rate in words a minute.</extracomment>
        <translation>plus vite, %1</translation>
    </message>
    <message>
        <source>slower, %1</source>
        <translation>moins vite, %1</translation>
    </message>
    <message>
        <source>zoom %1 percent</source>
        <extracomment>Said when the window&apos;s text is zoomed; %1: the zoom in percent.</extracomment>
        <translation>zoom %1 pour cent</translation>
    </message>
    <message>
        <source>largest, zoom %1 percent</source>
        <extracomment>Said at the largest or smallest zoom; %1: the zoom in percent.</extracomment>
        <translation>zoom maximal, %1 pour cent</translation>
    </message>
    <message>
        <source>smallest, zoom %1 percent</source>
        <translation>zoom minimal, %1 pour cent</translation>
    </message>
    <message>
        <source>%1 cannot be used.</source>
        <extracomment>Said when voices that could not speak were passed over; %1: their names.</extracomment>
        <translation>%1 ne peut pas être utilisée.</translation>
    </message>
    <message>
        <source>There is no other voice.</source>
        <extracomment>Said when no other voice can speak.</extracomment>
        <translation>Il n&apos;y a pas d&apos;autre voix.</translation>
    </message>
    <message>
        <source>could not save: %1</source>
        <extracomment>Said after a change that holds for this session only; %1: why the settings file was not changed.</extracomment>
        <translation>enregistrement impossible&#xa0;: %1</translation>
    </message>
    <message>
        <source>natural 20</source>
        <extracomment>Brief speech: a single d20 showing 20.</extracomment>
        <translation>20 naturel</translation>
    </message>
    <message>
        <source>natural 20, total %1</source>
        <extracomment>Brief speech: a single d20 showing 20, and the total with the modifier.</extracomment>
        <translation>20 naturel, total %1</translation>
    </message>
    <message>
        <source>natural one</source>
        <extracomment>Brief speech: a single d20 showing 1.</extracomment>
        <translation>1 naturel</translation>
    </message>
    <message>
        <source>natural one, total %1</source>
        <extracomment>Brief speech: a single d20 showing 1, and the total with the modifier.</extracomment>
        <translation>1 naturel, total %1</translation>
    </message>
    <message>
        <source>%1 of %2: %3</source>
        <extracomment>A history entry reviewed by ear; %1: its place counted from the oldest, %2: the number of entries, %3: the entry as the history writes it.</extracomment>
        <translation>%1 sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>Said when the review of the history would go past its oldest entry.</extracomment>
        <translation>premier</translation>
    </message>
    <message>
        <source>last</source>
        <extracomment>Said when the review of the history would go past its newest entry.</extracomment>
        <translation>dernier</translation>
    </message>
    <message>
        <source>no roll yet</source>
        <translation>pas encore de lancer</translation>
    </message>
    <message>
        <source>copied</source>
        <extracomment>Said when a history entry was copied to the clipboard.</extracomment>
        <translation>copié</translation>
    </message>
    <message>
        <source>brief</source>
        <extracomment>Brief speech turned on: rolls say their result alone.</extracomment>
        <translation>bref</translation>
    </message>
    <message>
        <source>full</source>
        <extracomment>Brief speech turned off: rolls say their dice, then the result.</extracomment>
        <translation>complet</translation>
    </message>
    <message>
        <source>saved on Control %1</source>
        <extracomment>The last roll was saved; %1: the digit that rolls it with Control.</extracomment>
        <translation>enregistré sur Contrôle %1</translation>
    </message>
    <message>
        <source>Rolls are saved on Control 1 to 9.</source>
        <translation>Les lancers s&apos;enregistrent sur Contrôle 1 à 9.</translation>
    </message>
    <message>
        <source>Control %1 holds %2; press again to replace</source>
        <extracomment>Saving on a slot that holds a roll; %1: the digit, %2: the saved roll&apos;s name.</extracomment>
        <translation>Contrôle %1 contient %2&#xa0;; appuyez encore pour le remplacer</translation>
    </message>
    <message>
        <source>Type a roll such as 4d6kh3, then Enter; Esc leaves</source>
        <translation>Tapez un lancer comme 4d6kh3, puis Entrée&#xa0;; Échap pour sortir</translation>
    </message>
    <message>
        <source>How the speech is heard</source>
        <translation>Comment la parole est entendue</translation>
    </message>
    <message>
        <source>Speech: none, since no voice is installed.</source>
        <translation>Parole : aucune, car aucune voix n'est installée.</translation>
    </message>
    <message>
        <source>Speech: through the screen reader&apos;s speech server.</source>
        <translation>Parole : par le serveur vocal du lecteur d'écran.</translation>
    </message>
    <message>
        <source>Speech: silent, since the screen reader&apos;s speech server cannot speak and no voice of Tumblewick&apos;s own is installed.</source>
        <translation>Parole : muette, car le serveur vocal du lecteur d'écran ne peut pas parler et Tumblewick n'a aucune voix à lui.</translation>
    </message>
    <message>
        <source>Speech: silent, since no sound server answers. The next key is heard once one does.</source>
        <translation>Parole : muette, car aucun serveur de son ne répond. La prochaine touche sera entendue dès qu'il répondra.</translation>
    </message>
    <message>
        <source>Speech: Tumblewick&apos;s own voice.</source>
        <translation>Parole : la voix de Tumblewick.</translation>
    </message>
    <message>
        <source>Speech: Tumblewick&apos;s own voice, since the screen reader&apos;s speech server cannot be started.</source>
        <translation>Parole : la voix de Tumblewick, car le serveur vocal du lecteur d'écran ne peut pas être démarré.</translation>
    </message>
    <message>
        <source>Speech: Tumblewick&apos;s own voice, since the screen reader&apos;s speech server does not answer.</source>
        <translation>Parole : la voix de Tumblewick, car le serveur vocal du lecteur d'écran ne répond pas.</translation>
    </message>
    <message>
        <source>Speech: Tumblewick&apos;s own voice, since the screen reader&apos;s speech server has no voice.</source>
        <translation>Parole : la voix de Tumblewick, car le serveur vocal du lecteur d'écran n'a pas de voix.</translation>
    </message>
    <message>
        <source>Speech: Tumblewick&apos;s own voice, since the screen reader&apos;s speech server stopped speaking.</source>
        <translation>Parole : la voix de Tumblewick, car le serveur vocal du lecteur d'écran a cessé de parler.</translation>
    </message>
    <message>
        <source>Speech: not started yet.</source>
        <translation>Parole : pas encore démarrée.</translation>
    </message>
    <message>
        <source>Press a die key first.</source>
        <translation>Appuyez d&apos;abord sur une touche de dé.</translation>
    </message>
    <message>
        <source>The roll has been made; press a die key to start a new one.</source>
        <extracomment>A key for a pending roll after the roll has happened.</extracomment>
        <translation>Le lancer a déjà eu lieu&#xa0;; une touche de dé en commence un nouveau.</translation>
    </message>
    <message>
        <source>%1, advantage dropped</source>
        <extracomment>%1: what the die key says, its count or its dice.</extracomment>
        <translation>%1, avantage retiré</translation>
    </message>
    <message>
        <source>Nothing to delete.</source>
        <translation>Rien à effacer.</translation>
    </message>
    <message>
        <source>Shift F1 tells the other keys, one part at each press: the roll line and its odds, the history, the voice and the saved rolls.</source>
        <extracomment>Follows the instructions of F1: the key for the rest of the help.</extracomment>
        <translation>Maj F1 donne les autres touches, une partie à chaque appui&#xa0;: la ligne de lancer et ses chances, l&apos;historique, la voix et les lancers enregistrés.</translation>
    </message>
    <message>
        <source>Part 1 of 5, the dice keys. F2 to F9 pick a die, again to stack, Shift for another kind. Then plus or minus with digits; A advantage, D disadvantage; Backspace takes back.</source>
        <extracomment>The first part of Shift+F1&apos;s help.</extracomment>
        <translation>Partie 1 sur 5, les touches de dés. F2 à F9 choisissent un dé, encore pour empiler, Maj pour une autre sorte. Puis plus ou moins avec des chiffres&#xa0;; A avantage, D désavantage&#xa0;; Retour arrière reprend.</translation>
    </message>
    <message>
        <source>Part 2 of 5, the roll line. Slash opens it: type a roll such as 4d6kh3, then Enter. A question mark and a number after it asks the odds instead. Escape leaves it.</source>
        <translation>Partie 2 sur 5, la ligne de lancer. La barre oblique l&apos;ouvre&#xa0;: tapez un lancer comme 4d6kh3, puis Entrée. Un point d&apos;interrogation et un nombre après demandent plutôt les chances. Échap la quitte.</translation>
    </message>
    <message>
        <source>Part 3 of 5, the history. Page Up and Down read it, Home and End its ends. Space reads the dice, R rolls again, Enter repeats, Control C copies, Control T shares, Control Shift Delete clears it.</source>
        <translation>Partie 3 sur 5, l&apos;historique. Page précédente et suivante le lisent, Début et Fin ses deux bouts. Espace lit les dés, R relance, Entrée répète, Contrôle C copie, Contrôle T partage, Contrôle Maj Suppr l&apos;efface.</translation>
    </message>
    <message>
        <source>No use here; F1 for help.</source>
        <extracomment>A key that does nothing in the window.</extracomment>
        <translation>Sans effet ici&#xa0;; F1 pour l&apos;aide.</translation>
    </message>
    <message>
        <source>No saved rolls.</source>
        <translation>Aucun lancer enregistré.</translation>
    </message>
    <message>
        <source>Earlier session</source>
        <extracomment>The history pane&apos;s line above the rolls of a session before this one.</extracomment>
        <translation>Séance précédente</translation>
    </message>
    <message>
        <source>Earlier session, %1</source>
        <extracomment>The history pane&apos;s line above the rolls of a session before this one; %1: its start.</extracomment>
        <translation>Séance précédente, %1</translation>
    </message>
    <message>
        <source>%1 of %2, earlier session: %3</source>
        <extracomment>A history entry of an earlier session reviewed by ear; %1: its place counted from the oldest, %2: the number of entries, %3: the entry as the history writes it.</extracomment>
        <translation>%1 sur %2, séance précédente&#xa0;: %3</translation>
    </message>
    <message>
        <source>again</source>
        <extracomment>Said before a roll made again with the R key.</extracomment>
        <translation>encore</translation>
    </message>
    <message>
        <source>again, %1</source>
        <extracomment>Said before a roll of one kind of dice made again; %1: how many, which the die follows.</extracomment>
        <translation>encore, %1</translation>
    </message>
    <message>
        <source>Roll cancelled.</source>
        <extracomment>Backspace took the last die of the waiting roll away.</extracomment>
        <translation>Lancer annulé.</translation>
    </message>
    <message>
        <source>Clear the whole history, %1 in all? Press again to clear.</source>
        <extracomment>The first press of Control Shift Delete; %1: how many rolls the history holds, this session&apos;s and the earlier ones&apos;.</extracomment>
        <translation>Effacer tout l&apos;historique, %1 en tout&#xa0;? Appuyez encore pour effacer.</translation>
    </message>
    <message>
        <source>history cleared</source>
        <translation>historique effacé</translation>
    </message>
    <message>
        <source>The kept history could not be cleared: %1</source>
        <extracomment>%1: why the history file could not be emptied.</extracomment>
        <translation>L&apos;historique conservé n&apos;a pas pu être effacé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The history is not kept: %1</source>
        <extracomment>Said once a session, after a roll that could not be kept for the next session; %1: why.</extracomment>
        <translation>L&apos;historique n&apos;est pas conservé&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 rolls of %2: %3</source>
        <extracomment>Several rolls of one kind; %1: how many, %2: the roll in words, %3: their totals.</extracomment>
        <translation>%1 lancers de %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <extracomment>%1: the name a roll was saved under in the roll book.</extracomment>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>%1 replaced</source>
        <extracomment>%1: the saved roll whose roll was replaced.</extracomment>
        <translation>%1 remplacé</translation>
    </message>
    <message>
        <source>%1 deleted</source>
        <extracomment>%1: the saved roll deleted.</extracomment>
        <translation>%1 effacé</translation>
    </message>
    <message>
        <source>%1 renamed %2</source>
        <extracomment>%1: the saved roll&apos;s name before, %2: after.</extracomment>
        <translation>%1 renommé %2</translation>
    </message>
    <message>
        <source>No saved roll named %1.</source>
        <extracomment>%1: the name typed, which no saved roll has (or more than one begins with).</extracomment>
        <translation>Aucun lancer enregistré nommé %1.</translation>
    </message>
    <message>
        <source>The roll book is full: %1 rolls at most.</source>
        <extracomment>%1: the most saved rolls the settings file holds.</extracomment>
        <translation>Le carnet de lancers est plein&#xa0;: %1 lancers au plus.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <comment>a saved roll of the roll book</comment>
        <extracomment>A saved roll of the roll book, rolled by its name; %1: its name, %2: the roll in words.</extracomment>
        <translation>%1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Part 4 of 5, the voice. Control Up and Down, faster or slower; with Shift, another voice; Control B, brief speech. Control alone stops the speech. Control plus and minus zoom. Escape quits.</source>
        <translation>Partie 4 sur 5, la voix. Contrôle flèche haut et bas, plus vite ou plus lentement&#xa0;; avec Maj, une autre voix&#xa0;; Contrôle B, l&apos;annonce brève. Contrôle seul arrête la parole. Contrôle plus et moins zooment. Échap quitte.</translation>
    </message>
    <message>
        <source>Part 5 of 5, the roll book. Control 1 to 9 rolls a saved roll, with Shift saves the last roll there; Control Shift 0 reads them. On the roll line: a name rolls it, name equals roll saves, name equals deletes.</source>
        <translation>Partie 5 sur 5, le carnet de lancers. Contrôle 1 à 9 lance un lancer enregistré, avec Maj y enregistre le dernier&#xa0;; Contrôle Maj 0 les lit. Sur la ligne de lancer&#xa0;: un nom le lance, nom égal lancer l&apos;enregistre, nom égal l&apos;efface.</translation>
    </message>
    <message>
        <source>Another saved roll is named %1.</source>
        <extracomment>A rename to the name of another saved roll; %1: that name.</extracomment>
        <translation>Un autre lancer enregistré s&apos;appelle déjà %1.</translation>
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
        <translation>Impossible d&apos;ouvrir le fichier</translation>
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

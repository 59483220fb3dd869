// SPDX-License-Identifier: GPL-3.0-or-later
// What a roll in the dice notation says and writes, for each mechanic, in English and in
// German: the dice before the roll, the result, the history line with its single dice, and
// what Space reads; rolled over given faces. And the typed roll line's echoes.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <cstdint>
#include <string>
#include <vector>

#include "dice/notation/RollParser.h"
#include "dice/notation/Roller.h"
#include "dice/phrases/RollPhrases.h"
#include "resources/Resources.h"
#include "tests/support/scoped_language.h"

namespace {

using dice::RollPhrases;

// Turns rolls into their spoken and written texts and compares those with fixed wording, so a
// change to a phrase, a separator or a translation shows up here. Say parses a case's text, rolls
// it over the faces listed in the case and packs what RollPhrases answers into one Spoken. Nothing
// is random, so each total can be worked out by hand from its row. The phrases follow the language
// in force when they are asked for, so every test checks English before it switches to German.
struct Spoken {
  std::string dice;    // said before the roll
  // Compared exactly, leading space included: the plain English results begin with one (" rolled
  // 14"), while the English naturals and the German results do not.
  std::string result;  // said after it
  // Keeps the compact notation and puts the dice in brackets. German changes the die letter
  // (4W6kh3), but kh, dl, adv and dis stay as typed.
  std::string line;    // the history line
  // The same dice as in the line, without brackets and joined as a sentence; Fate faces become
  // words here, where the line shows +1, -1 and 0.
  std::string space;   // what Space reads
};

struct Case {
  const char* roll;
  // Every draw needs an entry, including dice later dropped or rerolled, and a die added by an
  // explosion or reroll comes straight after the one that caused it. For 3d6! the faces 6, 2, 4, 1
  // are the first die with its extra 2, then the second and the third.
  std::vector<std::int32_t> faces;  // drawn in order (Fate: -1, 0, 1)
  Spoken english;
  Spoken german;
};

using test_support::ScopedLanguage;

// Must be called with the wanted language already in force. The notation itself is the same in
// both passes: "4d6kh3" is parsed with its d in German too, and only the output says W.
Spoken Say(const char* text, const std::vector<std::int32_t>& faces) {
  const dice::ParsedRoll parsed = dice::ParseRoll(QString::fromUtf8(text));
  if (!parsed.roll) {
    ADD_FAILURE() << text << ": " << parsed.error.toStdString();
    // Leaves before the empty optional is dereferenced; the four empty strings then fail the
    // caller's comparisons as well.
    return {};
  }
  std::size_t next = 0;
  // Read once for the whole roll, so a case cannot mix Fate dice with numbered ones: all its faces
  // are converted the same way.
  const bool fate = parsed.roll->IsFate();
  const dice::RollResult result = dice::Roll(*parsed.roll, [&](std::int32_t) {
    // A case with too few faces fails here instead of reading past the vector. The 0 is a valid
    // draw, so the roll can still run on to its end.
    if (next >= faces.size()) {
      ADD_FAILURE() << "more dice drawn than given";
      return 0;
    }
    const std::int32_t face = faces[next++];
    // The roller expects a draw counted from 0, as Random gives it, so the face is turned back
    // into one: a 6 on a d6 is passed as 5, and Fate faces -1, 0, 1 as 0, 1, 2.
    return fate ? face + 1 : face - 1;
  });
  // Catches the opposite mistake: a face left over means a reroll or an explosion the case counts
  // on did not happen.
  EXPECT_EQ(next, faces.size()) << "fewer dice drawn than given";
  const dice::RolledText rolled = RollPhrases::NotationResult(*parsed.roll, result, parsed.label);
  // The order must match the fields of Spoken, since all four are strings and a swap would still
  // compile.
  return {RollPhrases::NotationDice(*parsed.roll, parsed.label).toStdString(), rolled.result.toStdString(),
          rolled.line.toStdString(), RollPhrases::NotationDiceList(*parsed.roll, result).toStdString()};
}

// Some rows pin rules that are easy to miss. In 4d6dl1 over 2, 2, 4, 6 the later of the equal
// lowest dice is dropped, leaving 2 + 4 + 6 = 12. In 2d6ro<=2 the 2 is rerolled into a 1, which
// stands although it matches too: 1 + 5 = 6. In 6d10>=7f1 the 7, 10 and 9 succeed, two 1s fail and
// the 4 counts for neither: 3 - 2 = 1. 10-1d4 is said and written with its number after the dice.
const Case kCases[] = {
    {"4d6kh3",
     {6, 1, 5, 3},
     {"4 d6 keep highest 3", " rolled 14", "4d6kh3 rolled 14 [6, 1 dropped, 5, 3]", "6, 1 dropped, 5 and 3"},
     {"4 W6, die höchsten 3 behalten", "ergibt 14", "4W6kh3 ergibt 14 [6, 1 gestrichen, 5, 3]",
      "6, 1 gestrichen, 5 und 3"}},
    {"4d6dl1",
     {2, 2, 4, 6},
     {"4 d6 drop lowest 1", " rolled 12", "4d6dl1 rolled 12 [2, 2 dropped, 4, 6]", "2, 2 dropped, 4 and 6"},
     {"4 W6, die niedrigsten 1 streichen", "ergibt 12", "4W6dl1 ergibt 12 [2, 2 gestrichen, 4, 6]",
      "2, 2 gestrichen, 4 und 6"}},
    // A single d20 kept gets the naturals, with the total when a number changes it.
    {"2d20kl1",
     {12, 7},
     {"2 d20 keep lowest 1", " rolled 7", "2d20kl1 rolled 7 [12 dropped, 7]", "12 dropped and 7"},
     {"2 W20, die niedrigsten 1 behalten", "ergibt 7", "2W20kl1 ergibt 7 [12 gestrichen, 7]", "12 gestrichen und 7"}},
    {"d20+5 adv",
     {3, 20},
     {"d20 plus 5 with advantage,", "rolled a natural 20. Good job master! Total 25.",
      "1d20+5 adv rolled a natural 20. Good job master! Total 25. [3 dropped, 20]", "3 dropped and 20"},
     {"W20 plus 5 mit Vorteil,", "Eine natürliche 20. Gut gemacht, Meister! Insgesamt 25.",
      "1W20+5 adv: eine natürliche 20. Gut gemacht, Meister! Insgesamt 25. [3 gestrichen, 20]", "3 gestrichen und 20"}},
    {"1d20 dis",
     {1, 15},
     {"d20 with disadvantage,", "rolled a natural one. Yuck.", "1d20 dis rolled a natural one. Yuck. [1, 15 dropped]",
      "1 and 15 dropped"},
     {"W20 mit Nachteil,", "Eine natürliche Eins. Igitt.", "1W20 dis: eine natürliche Eins. Igitt. [1, 15 gestrichen]",
      "1 und 15 gestrichen"}},
    // Explosions: each die that adds one says so; the die it adds follows it.
    {"3d6!",
     {6, 2, 4, 1},
     {"3 d6 exploding", " rolled 13", "3d6! rolled 13 [6 exploded, 2, 4, 1]", "6 exploded, 2, 4 and 1"},
     {"3 W6, explodierend", "ergibt 13", "3W6! ergibt 13 [6 explodiert, 2, 4, 1]", "6 explodiert, 2, 4 und 1"}},
    {"2d10!>=9",
     {9, 10, 1, 3},
     {"2 d10 exploding on 9 or more", " rolled 23", "2d10!>=9 rolled 23 [9 exploded, 10 exploded, 1, 3]",
      "9 exploded, 10 exploded, 1 and 3"},
     {"2 W10, explodierend bei 9 oder mehr", "ergibt 23", "2W10!>=9 ergibt 23 [9 explodiert, 10 explodiert, 1, 3]",
      "9 explodiert, 10 explodiert, 1 und 3"}},
    // Rerolls.
    {"2d6r1",
     {1, 4, 6},
     {"2 d6 rerolling 1", " rolled 10", "2d6r1 rolled 10 [1 rerolled, 4, 6]", "1 rerolled, 4 and 6"},
     {"2 W6, neu würfeln bei 1", "ergibt 10", "2W6r1 ergibt 10 [1 neu gewürfelt, 4, 6]", "1 neu gewürfelt, 4 und 6"}},
    {"2d6ro<=2",
     {2, 1, 5},
     {"2 d6 rerolling 2 or less once", " rolled 6", "2d6ro<=2 rolled 6 [2 rerolled, 1, 5]", "2 rerolled, 1 and 5"},
     {"2 W6, einmal neu würfeln bei 2 oder weniger", "ergibt 6", "2W6ro<=2 ergibt 6 [2 neu gewürfelt, 1, 5]",
      "2 neu gewürfelt, 1 und 5"}},
    // Successes, with failures taken away, and a count of one.
    {"8d10>=7",
     {7, 2, 10, 6, 9, 1, 7, 3},
     {"8 d10, successes on 7 or more", " rolled 4 successes", "8d10>=7 rolled 4 successes [7, 2, 10, 6, 9, 1, 7, 3]",
      "7, 2, 10, 6, 9, 1, 7 and 3"},
     {"8 W10, Erfolge bei 7 oder mehr", "ergibt 4 Erfolge", "8W10>=7 ergibt 4 Erfolge [7, 2, 10, 6, 9, 1, 7, 3]",
      "7, 2, 10, 6, 9, 1, 7 und 3"}},
    {"6d10>=7f1",
     {7, 1, 10, 1, 9, 4},
     {"6 d10, successes on 7 or more, failures on 1", " rolled 1 success (3 successes less 2 failures)",
      "6d10>=7f1 rolled 1 success (3 successes less 2 failures) [7, 1, 10, 1, 9, 4]", "7, 1, 10, 1, 9 and 4"},
     {"6 W10, Erfolge bei 7 oder mehr, Fehlschläge bei 1", "ergibt 1 Erfolg (3 Erfolge weniger 2 Fehlschläge)",
      "6W10>=7f1 ergibt 1 Erfolg (3 Erfolge weniger 2 Fehlschläge) [7, 1, 10, 1, 9, 4]", "7, 1, 10, 1, 9 und 4"}},
    // No failure among the dice: nothing taken away, and nothing said of it.
    {"5d10>=7f1",
     {7, 2, 10, 6, 9},
     {"5 d10, successes on 7 or more, failures on 1", " rolled 3 successes",
      "5d10>=7f1 rolled 3 successes [7, 2, 10, 6, 9]", "7, 2, 10, 6 and 9"},
     {"5 W10, Erfolge bei 7 oder mehr, Fehlschläge bei 1", "ergibt 3 Erfolge",
      "5W10>=7f1 ergibt 3 Erfolge [7, 2, 10, 6, 9]", "7, 2, 10, 6 und 9"}},
    {"3d6>4",
     {5, 1, 2},
     {"3 d6, successes on more than 4", " rolled 1 success", "3d6>4 rolled 1 success [5, 1, 2]", "5, 1 and 2"},
     {"3 W6, Erfolge bei mehr als 4", "ergibt 1 Erfolg", "3W6>4 ergibt 1 Erfolg [5, 1, 2]", "5, 1 und 2"}},
    // Fate dice: the total with its sign.
    {"4dF",
     {1, -1, 0, 1},
     {"4 Fate dice", " rolled plus 1", "4dF rolled +1 [+1, -1, 0, +1]", "plus, minus, blank and plus"},
     {"4 Fate-Würfel", "ergibt plus 1", "4WF ergibt +1 [+1, -1, 0, +1]", "plus, minus, leer und plus"}},
    {"4dF",
     {-1, -1, 0, 0},
     {"4 Fate dice", " rolled minus 2", "4dF rolled -2 [-1, -1, 0, 0]", "minus, minus, blank and blank"},
     {"4 Fate-Würfel", "ergibt minus 2", "4WF ergibt -2 [-1, -1, 0, 0]", "minus, minus, leer und leer"}},
    {"dF",
     {0},
     {"a Fate die", " rolled zero", "1dF rolled 0 [0]", "blank"},
     {"ein Fate-Würfel", "ergibt null", "1WF ergibt 0 [0]", "leer"}},
    // Percentile dice, a label, several terms with their signs.
    {"d%",
     {57},
     {"percentage dice", " rolled 57", "1d% rolled 57 [57]", "57"},
     {"Prozentwürfel", "ergibt 57", "1W% ergibt 57 [57]", "57"}},
    {"2d6 fire bolt",
     {3, 4},
     {"fire bolt: 2 d6", " rolled 7", "fire bolt 2d6 rolled 7 [3, 4]", "3 and 4"},
     {"fire bolt: 2 W6", "ergibt 7", "fire bolt 2W6 ergibt 7 [3, 4]", "3 und 4"}},
    {"2d6+1d8-1d4+3",
     {3, 5, 7, 2},
     {"2 d6 plus d8 minus d4 plus 3", " rolled 16", "2d6+1d8-1d4+3 rolled 16 [3, 5] + [7] - [2]",
      "3 and 5 plus 7 minus 2"},
     {"2 W6 plus W8 minus W4 plus 3", "ergibt 16", "2W6+1W8-1W4+3 ergibt 16 [3, 5] + [7] - [2]",
      "3 und 5 plus 7 minus 2"}},
    {"10-1d4",
     {3},
     {"minus d4 plus 10", " rolled 7", "-1d4+10 rolled 7 -[3]", "minus 3"},
     {"minus W4 plus 10", "ergibt 7", "-1W4+10 ergibt 7 -[3]", "minus 3"}},
};

TEST(NotationPhrases, EveryMechanicSpokenAndWrittenInEnglishAndGerman) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.roll);
    const Spoken english = Say(c.roll, c.faces);
    EXPECT_EQ(english.dice, c.english.dice);
    EXPECT_EQ(english.result, c.english.result);
    EXPECT_EQ(english.line, c.english.line);
    EXPECT_EQ(english.space, c.english.space);
  }
  // German holds from here on, so the English loop has to stay above this line.
  const ScopedLanguage german("de");
  // Stops the test if the translation did not load; otherwise every row below would fail for that
  // one reason.
  ASSERT_TRUE(german.Loaded());
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.roll);
    const Spoken spoken = Say(c.roll, c.faces);
    EXPECT_EQ(spoken.dice, c.german.dice);
    EXPECT_EQ(spoken.result, c.german.result);
    EXPECT_EQ(spoken.line, c.german.line);
    EXPECT_EQ(spoken.space, c.german.space);
  }
}

// A roll that reached the limit of draws of one die says so, spoken and written.
TEST(NotationPhrases, TheLimitOfDrawsIsSaid) {
  const dice::RollExpression roll = *dice::ParseRoll(QStringLiteral("1d6!")).roll;
  // Always the highest draw, so every die shows a 6 and explodes until the limit ends it: 100
  // draws of 6 make 600.
  const dice::RollResult result = dice::Roll(roll, [](std::int32_t range) { return range - 1; });
  const dice::RolledText text = RollPhrases::NotationResult(roll, result, {});
  EXPECT_EQ(text.result.toStdString(),
            " rolled 600. Explosions and rerolls stopped at a limit: 100 draws of a die, 20000 of a roll.");
  // Only the two ends are compared, as a hundred dice stand between them.
  EXPECT_TRUE(text.line.startsWith(QStringLiteral("1d6! rolled 600 [6 exploded, 6 exploded")));
  // The last 6 carries no "exploded": it was drawn at the limit and added no further die.
  EXPECT_TRUE(text.line.endsWith(
      QStringLiteral(", 6] Explosions and rerolls stopped at a limit: 100 draws of a die, 20000 of a roll.")));
}

TEST(NotationPhrases, TypedCharactersEchoAsTheyReadAndBackspaceSaysWhatWent) {
  const struct {
    char typed;
    // The character to the left of the typed one, 0 when there is none. It matters for the equals
    // sign, which reads as "greater or equal" after >, "less or equal" after < and plain "equals"
    // after a 6.
    char before;
    const char* echo;
  } cases[] = {
      {'4', 0, "4"},
      {'d', '4', "d"},
      {'+', 0, "plus"},
      {'-', 0, "minus"},
      {'!', 0, "bang"},
      {'>', 0, "greater"},
      {'=', '>', "greater or equal"},
      {'<', 0, "less"},
      {'=', '<', "less or equal"},
      {'=', '6', "equals"},
      {'%', 0, "percent"},
      {' ', 0, "space"},
      {'F', 0, "F"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(RollPhrases::Typed(QChar(c.typed), QChar(c.before)).toStdString(), c.echo);
  }
  // Deleted names the character with the same word as its echo, "bang" for the exclamation mark;
  // checked before the switch to German below.
  EXPECT_EQ(RollPhrases::Deleted(QStringLiteral("!")).toStdString(), "bang deleted");
  const ScopedLanguage german("de");
  EXPECT_EQ(RollPhrases::Typed(QChar('='), QChar('>')).toStdString(), "größer gleich");
  EXPECT_EQ(RollPhrases::Deleted(QStringLiteral("6")).toStdString(), "6 gelöscht");
}

}  // namespace

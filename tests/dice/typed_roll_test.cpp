// SPDX-License-Identifier: GPL-3.0-or-later
// A typed roll and a saved roll in the dice notation through RollKeys, over a recording
// output and clock: what is said and written, what Enter and Space say afterwards, a line
// that is no roll, and the pending roll of the keys.
#include <gtest/gtest.h>

#include <QString>

#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "dice/notation/RollParser.h"
#include "dice/play/RollKeys.h"
#include "dice/play/TypedLine.h"
#include "platform/Random.h"
#include "tests/support/seed.h"

namespace {

// Drives RollKeys, and in one test TypedLine on top of it, with typed lines and key calls, then
// compares what a recorder collected. Seeding the program's generator so that the next draws give
// chosen faces makes exact sentences and totals testable; a test that doesn't seed rebuilds its
// expectation from the recorded history. Speech is held to the exact order of its calls, so a
// request to silence earlier speech is recorded as this marker among the spoken texts. A seed has
// to be set right before the rolls it is meant for, since every draw moves the generator on.
const std::string kStop = "<stop>";

// Plays both the output and the clock that RollKeys is given. Starting the clock only sets a flag
// and nothing ever fires by itself, so a test that wants the timer to run out calls Tick() on the
// keys.
class Recorder final : public dice::RollOutput, public dice::RollClock {
 public:
  void StopSpeech() override { said.push_back(kStop); }
  void Speak(const QString& text) override { said.push_back(text.toStdString()); }
  void AddHistory(const QString& line) override { history.push_back(line.toStdString()); }
  void Start(std::chrono::milliseconds) override { armed = true; }
  void Stop() override { armed = false; }

  std::vector<std::string> said;
  std::vector<std::string> history;
  bool armed = false;
};

using test_support::SeedForFaces;

class TypedRollTest : public ::testing::Test {
 protected:
  // Declared before keys_, which is built with references to it: members are constructed in this
  // order and destroyed in reverse.
  Recorder out_;
  dice::RollKeys keys_{out_, out_};
};

TEST_F(TypedRollTest, ALineRollsAtOnceAndEnterAndSpaceSayItAgain) {
  // Each pair is a die's sides and the face it is to show, in the order of drawing. Here 6, 1, 5,
  // 3 with the highest three kept gives 6 + 5 + 3 = 14.
  SeedForFaces({{6, 6}, {6, 1}, {6, 5}, {6, 3}});
  // The outer spaces and capitals are deliberate: the history below shows the roll in its
  // normalised form, 4d6kh3.
  EXPECT_TRUE(keys_.Typed(QStringLiteral(" 4D6KH3 ")));
  EXPECT_EQ(out_.said, (std::vector<std::string>{kStop, "4 d6 keep highest 3", " rolled 14"}));
  EXPECT_EQ(out_.history, (std::vector<std::string>{"4d6kh3 rolled 14 [6, 1 dropped, 5, 3]"}));

  out_.said.clear();
  keys_.Repeat();
  keys_.ReadLastDice();
  EXPECT_EQ(out_.said, (std::vector<std::string>{kStop, "repeating: 4d6kh3 rolled 14 [6, 1 dropped, 5, 3]", kStop,
                                                 "6, 1 dropped, 5 and 3"}));
}

TEST_F(TypedRollTest, ALineThatIsNoRollIsAnsweredWithItsErrorAndRollsNothing) {
  // Starts the clock as well, which is why it must still be armed after the refused line.
  keys_.Die(6);  // a pending roll of the keys goes on
  out_.said.clear();
  EXPECT_FALSE(keys_.Typed(QStringLiteral("4d6kh5")));
  EXPECT_EQ(out_.said, (std::vector<std::string>{kStop, "Cannot roll: cannot keep 5 of 4 dice (column 1)."}));
  EXPECT_TRUE(out_.history.empty());
  EXPECT_TRUE(out_.armed);
  EXPECT_FALSE(keys_.Pending().Empty());
}

TEST_F(TypedRollTest, ARollTypedDropsThePendingRoll) {
  keys_.Die(6);
  keys_.Die(6);
  SeedForFaces({{20, 20}});
  out_.said.clear();
  EXPECT_TRUE(keys_.Typed(QStringLiteral("d20 attack")));
  EXPECT_EQ(out_.said, (std::vector<std::string>{kStop, "attack: d20", "rolled a natural 20. Good job master!"}));
  EXPECT_EQ(out_.history, (std::vector<std::string>{"attack 1d20 rolled a natural 20. Good job master! [20]"}));
  EXPECT_FALSE(out_.armed);
  EXPECT_TRUE(keys_.Pending().Empty());
  // Acts as a timer that runs out late: with the pending dice gone, it must not add a second line
  // to the history.
  keys_.Tick();
  EXPECT_EQ(out_.history.size(), 1u);
}

TEST_F(TypedRollTest, SavedRollsTakeTheNotation) {
  // Takes the parsed roll without checking it, so it is only for texts known to parse.
  const auto roll = [](const char* text) { return *dice::ParseRoll(QString::fromUtf8(text)).roll; };
  // The last field, "Dex" here, follows the name when the roll is spoken and written, but is left
  // out when the saved rolls are read aloud.
  keys_.SetSavedRolls({{1, QStringLiteral("Abilities"), roll("4d6kh3"), {}},
                       {2, QStringLiteral("Pool"), roll("3d10>=8"), QStringLiteral("Dex")}});
  // Two equal lowest faces: the earlier 2 is kept and the later one dropped, so the total is 2 + 4
  // + 6 = 12.
  SeedForFaces({{6, 2}, {6, 2}, {6, 4}, {6, 6}});
  keys_.Saved(1);
  SeedForFaces({{10, 9}, {10, 1}, {10, 10}});
  keys_.Saved(2);
  EXPECT_EQ(out_.said, (std::vector<std::string>{kStop, "Abilities: 4 d6 keep highest 3", " rolled 12", kStop,
                                                 "Pool Dex: 3 d10, successes on 8 or more", " rolled 2 successes"}));
  EXPECT_EQ(out_.history, (std::vector<std::string>{"Abilities 4d6kh3 rolled 12 [2, 2 dropped, 4, 6]",
                                                    "Pool Dex 3d10>=8 rolled 2 successes [9, 1, 10]"}));
  out_.said.clear();
  keys_.ReadSavedRolls();
  EXPECT_EQ(out_.said, (std::vector<std::string>{kStop,
                                                 "Control 1: Abilities, 4 d6 keep highest 3. Control 2: Pool, "
                                                 "3 d10, successes on 8 or more."}));
}

}  // namespace

namespace {

// A repeat: each roll written, all spoken at once, their totals in the order written.
TEST_F(TypedRollTest, ARepeatWritesEachRollAndSpeaksThemAtOnce) {
  // No seed is set, so the totals differ with the generator's state and are read back from the
  // history instead of being written out here.
  EXPECT_TRUE(keys_.Typed(QStringLiteral("6x 4d6kh3")));
  ASSERT_EQ(out_.said.size(), 2u);
  ASSERT_EQ(out_.history.size(), 6u);
  std::string totals;
  for (std::size_t i = 0; i < 6; ++i) {
    const std::string& line = out_.history[i];
    ASSERT_EQ(line.rfind("4d6kh3 rolled ", 0), 0u) << line;
    // 14 is the length of "4d6kh3 rolled ", so the total runs from there to the space before the
    // bracketed dice.
    const std::string total = line.substr(14, line.find(' ', 14) - 14);
    // Builds the spoken list, with commas between totals and "and" before the sixth, as in "12, 9,
    // 14, 10, 8 and 13".
    totals += (i == 0 ? "" : i == 5 ? " and " : ", ") + total;
  }
  EXPECT_EQ(out_.said[1], "6 rolls of 4 d6 keep highest 3: " + totals);
  out_.said.clear();
  keys_.Repeat();
  EXPECT_EQ(out_.said[1], "repeating: 6 rolls of 4 d6 keep highest 3: " + totals);
}

TEST_F(TypedRollTest, RollsJoinedBySemicolonsAreRolledInTurnAndABadOneRollsNothing) {
  // One seed covers the whole line, as its parts draw from left to right: 12 + 5 = 17, then 2 + 5
  // + 3 = 10, then 1 and 3 for the repeated d4.
  SeedForFaces({{20, 12}, {6, 2}, {6, 5}, {4, 1}, {4, 3}});
  EXPECT_TRUE(keys_.Typed(QStringLiteral("1d20+5; 2d6+3 damage; 2x d4")));
  EXPECT_EQ(out_.said, (std::vector<std::string>{kStop, "d20 plus 5", " rolled 17", "damage: 2 d6 plus 3", " rolled 10",
                                                 "2 rolls of d4: 1 and 3"}));
  EXPECT_EQ(out_.history, (std::vector<std::string>{"1d20+5 rolled 17 [12]", "damage 2d6+3 rolled 10 [2, 5]",
                                                    "1d4 rolled 1 [1]", "1d4 rolled 3 [3]"}));
  out_.said.clear();
  out_.history.clear();
  // In turn: a bad second roll, a repeat below the least of 2, one above the most of 20, and
  // nothing after the semicolon.
  for (const char* line : {"1d20; 2d6x", "1x d6", "21x d6", "1d20;"}) {
    SCOPED_TRACE(line);
    out_.said.clear();
    EXPECT_FALSE(keys_.Typed(QString::fromUtf8(line)));
    ASSERT_EQ(out_.said.size(), 2u);
    EXPECT_EQ(out_.said[1].rfind("Cannot roll: ", 0), 0u) << out_.said[1];
  }
  // The first and last lines begin with a good 1d20, so an empty history shows that a line is
  // checked whole before any of it is rolled.
  EXPECT_TRUE(out_.history.empty());
  out_.said.clear();
  keys_.Typed(QStringLiteral("21x d6"));
  // The column counts within the faulty roll, not the line: x is the 4th character of "2d6x" but
  // the 10th of the whole text.
  keys_.Typed(QStringLiteral("1d20; 2d6x"));
  EXPECT_EQ(out_.said, (std::vector<std::string>{kStop, "Cannot roll: a repeat makes 2 to 20 rolls, not 21.", kStop,
                                                 "Cannot roll: roll 2: unexpected 'x' at column 4."}));
}

// A saved roll is rolled from the line by its name, or a beginning no other has, in any case;
// one saved without a name writes its dice once.
TEST_F(TypedRollTest, ASavedRollIsRolledByItsNameAndOneWithoutANameIsWrittenOnce) {
  const auto roll = [](const char* text) { return *dice::ParseRoll(QString::fromUtf8(text)).roll; };
  // The third roll's name is the same as its dice, the form of a roll saved without a name; its
  // history line must read "1d20 rolled 18", not "1d20 1d20 rolled 18".
  keys_.SetSavedRolls({{1, QStringLiteral("Longsword"), roll("1d8+3"), {}},
                       {2, QStringLiteral("Longbow"), roll("1d8+2"), {}},
                       {3, QStringLiteral("1d20"), roll("1d20"), {}}});
  SeedForFaces({{8, 6}, {8, 1}});
  EXPECT_TRUE(keys_.Typed(QStringLiteral("LONGSWORD")));
  EXPECT_TRUE(keys_.Typed(QStringLiteral("longb")));
  EXPECT_FALSE(keys_.Typed(QStringLiteral("long"))) << "two begin so";
  SeedForFaces({{20, 18}});
  keys_.Saved(3);
  EXPECT_EQ(out_.history, (std::vector<std::string>{"Longsword 1d8+3 rolled 9 [6]", "Longbow 1d8+2 rolled 3 [1]",
                                                    "1d20 rolled 18 [18]"}));
  EXPECT_EQ(out_.said.back(), " rolled 18");
}

}  // namespace

namespace {

// Rolls joined by ';' with a question after one: that one's odds are said after the others
// are rolled, and shown.
TEST_F(TypedRollTest, AQuestionAfterOneOfSeveralRollsIsAnsweredAfterTheRolls) {
  dice::TypedLine line(out_, keys_);
  QString shown;
  line.SetStatus([&shown](const QString& text) { shown = text; });
  // Only the two d6 are seeded. Had the questioned roll drawn a d20, it would have used up the
  // first draws and changed the 2 and 5 expected below.
  SeedForFaces({{6, 2}, {6, 5}});
  EXPECT_EQ(line.Enter(QStringLiteral("1d20+5 adv ?15; 2d6+3")), dice::TypedLine::Entered::Rolled);
  EXPECT_EQ(out_.history, (std::vector<std::string>{"2d6+3 rolled 10 [2, 5]"}));
  // With 5 added, 15 needs a 10 or more on the d20. One die misses with 9 / 20 = 0.45 and both
  // miss with 0.2025, which leaves 0.7975, spoken as 79.8 percent.
  const std::string answer = "d20 plus 5 with advantage: 15 or more, 79.8 percent";
  EXPECT_EQ(out_.said.back(), answer);
  EXPECT_EQ(shown.toStdString(), answer);
  out_.said.clear();
  EXPECT_EQ(line.Enter(QStringLiteral("2d6 ?x; 1d4")), dice::TypedLine::Entered::Kept);
  // The earlier answer was still held here, so the refused line must have sent an empty status to
  // clear it.
  EXPECT_TRUE(shown.isEmpty());
  EXPECT_EQ(out_.history.size(), 1u) << "nothing rolled";
}

}  // namespace

namespace {

// The roll book from the typed roll line: a roll saved under a name past the Control keys,
// rolled by its name, renamed, replaced and deleted, each change said and handed on once.
TEST_F(TypedRollTest, TheRollBookIsKeptFromTheRollLine) {
  const auto roll = [](const char* text) { return *dice::ParseRoll(QString::fromUtf8(text)).roll; };
  keys_.SetSavedRolls({{1, QStringLiteral("Longsword"), roll("1d8+3"), {}}});
  std::vector<dice::SettingChange> changes;
  // Appends every batch handed over, so the comparison at the end covers the order and number of
  // changes across the whole test.
  keys_.SetBookKeeper([&changes](const std::vector<dice::SettingChange>& made) {
    changes.insert(changes.end(), made.begin(), made.end());
  });
  const auto said = [this] { return out_.said.back(); };

  EXPECT_TRUE(keys_.Typed(QStringLiteral("Greataxe = 1d12+4")));
  EXPECT_EQ(said(), "Greataxe saved");
  SeedForFaces({{12, 7}});
  EXPECT_TRUE(keys_.Typed(QStringLiteral("greataxe")));
  EXPECT_EQ(out_.history.back(), "Greataxe 1d12+4 rolled 11 [7]");
  // The right side is no roll, so this asks for a rename of the one roll beginning with "great".
  // It is refused because Longsword has that name in another case, and no change is handed on.
  EXPECT_FALSE(keys_.Typed(QStringLiteral("great = LONGSWORD")));
  EXPECT_EQ(said(), "Another saved roll is named LONGSWORD.");
  EXPECT_TRUE(keys_.Typed(QStringLiteral("great = Big axe")));
  EXPECT_EQ(said(), "Greataxe renamed Big axe");
  // The right side parses as a roll, so the same form now replaces the dice and keeps the name.
  EXPECT_TRUE(keys_.Typed(QStringLiteral("Big axe = 1d12+5 cleave")));
  EXPECT_EQ(said(), "Big axe replaced");
  keys_.ReadSavedRolls();
  EXPECT_EQ(said(), "Control 1: Longsword, d8 plus 3. Big axe: d12 plus 5.");
  // Nothing after the equals sign means delete, and the name may again be a beginning in any case.
  EXPECT_TRUE(keys_.Typed(QStringLiteral("BIG =")));
  EXPECT_EQ(said(), "Big axe deleted");
  EXPECT_FALSE(keys_.Typed(QStringLiteral("Big axe =")));
  EXPECT_EQ(said(), "No saved roll named Big axe.");
  // The roll keeps key 10 through rename and replacement, and its removal is an empty value with
  // the flag set. The two refused lines, the roll by name and the reading aloud add nothing.
  EXPECT_EQ(changes, (std::vector<dice::SettingChange>{{"rolls", "10", "Greataxe, 1d12+4"},
                                                       {"rolls", "10", "Big axe, 1d12+4"},
                                                       {"rolls", "10", "Big axe, 1d12+5 cleave"},
                                                       {"rolls", "10", "", true}}));
  EXPECT_EQ(keys_.SavedRolls().size(), 1u);
  // A roll with a comparison is a roll, never a name.
  SeedForFaces({{10, 10}, {10, 3}});
  // Has the shape of "name = value", but the unchanged count of 4 shows it was rolled and not
  // saved under the name "2d10".
  EXPECT_TRUE(keys_.Typed(QStringLiteral("2d10=10")));
  EXPECT_EQ(changes.size(), 4u);
}

}  // namespace

namespace {

// Several rolls in a saved roll: from the settings file or saved from the line, rolled under
// its name, each roll written.
TEST_F(TypedRollTest, ASavedRollMayHoldSeveralRolls) {
  dice::SavedRollsReader reader;
  reader.Entry(1, u"1", u"Attack, 1d20+5; 2d6+3", QStringLiteral("1 = Attack, 1d20+5; 2d6+3"));
  // The first roll is good and the second incomplete; the entry is rejected whole and its error
  // names the roll at fault.
  reader.Entry(2, u"2", u"Bad, 1d20; 2d", QStringLiteral("2 = Bad, 1d20; 2d"));
  dice::SavedRolls read = reader.Take();
  ASSERT_EQ(read.rolls.size(), 1u);
  EXPECT_EQ(read.rolls[0].several, QStringLiteral("1d20+5; 2d6+3"));
  // Writing the saved roll back gives the value it was read from, so several rolls survive a round
  // trip through the settings.
  EXPECT_EQ(dice::SavedRollValue(read.rolls[0]), QStringLiteral("Attack, 1d20+5; 2d6+3"));
  ASSERT_EQ(read.errors.size(), 1u);
  EXPECT_EQ(read.errors[0].message.left(8), QStringLiteral("roll 2: "));
  keys_.SetSavedRolls(read.rolls);
  std::vector<dice::SettingChange> changes;
  keys_.SetBookKeeper([&changes](const std::vector<dice::SettingChange>& made) {
    changes.insert(changes.end(), made.begin(), made.end());
  });

  SeedForFaces({{20, 12}, {6, 2}, {6, 5}});
  keys_.Saved(1);
  // The name is put before each of the rolls, while earlier speech is stopped just once for all of
  // them.
  EXPECT_EQ(out_.said,
            (std::vector<std::string>{kStop, "Attack: d20 plus 5", " rolled 17", "Attack: 2 d6 plus 3", " rolled 10"}));
  EXPECT_EQ(out_.history, (std::vector<std::string>{"Attack 1d20+5 rolled 17 [12]", "Attack 2d6+3 rolled 10 [2, 5]"}));

  EXPECT_TRUE(keys_.Typed(QStringLiteral("Abilities = 6x 4d6kh3")));
  EXPECT_EQ(changes, (std::vector<dice::SettingChange>{{"rolls", "10", "Abilities, 6x 4d6kh3"}}));
  out_.said.clear();
  out_.history.clear();
  // Unseeded, so only the number of history lines and the sentence up to the totals can be
  // checked.
  EXPECT_TRUE(keys_.Typed(QStringLiteral("abil")));
  EXPECT_EQ(out_.history.size(), 6u);
  ASSERT_EQ(out_.said.size(), 2u);
  EXPECT_EQ(out_.said[1].rfind("Abilities: 6 rolls of 4 d6 keep highest 3: ", 0), 0u) << out_.said[1];
}

}  // namespace

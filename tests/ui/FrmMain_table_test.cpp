// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of table play through the real window: a modifier, advantage, mixed pools,
// saved rolls, Space and the second help text. Each case forces the dice it draws with a
// seed, and checks exactly what the recording engine was told and the history line.
#include <gtest/gtest.h>

#include <QTest>

#include <string>
#include <utility>
#include <vector>

#include "WindowFixture.h"
#include "dice/RollParser.h"

using namespace ui_test;

namespace {

// Drives a shown window with key presses and compares what the recording engine logged and what
// the history holds with expected texts. SeedForFaces picks a seed first, Run then presses the
// keys on the history box and waits for the timer only if a roll is pending, and Expected turns
// the short texts of a case into log lines. The seed is shared generator state, so it has to be
// set after any earlier roll has drawn and before the keys of the next one. Cases in a loop share
// one window, so the log is cleared between them while the last roll stays known to the window.
struct Press {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// The first seed whose next draws are these faces ({sides, face}, in order); the generator
// is left seeded with it.
std::uint32_t SeedForFaces(const std::vector<std::pair<int, int>>& draws) {
  // Plain search from seed 1. An empty list of draws matches at once and gives seed 1, which suits
  // the case that rolls nothing. If the bound is reached, the test is marked failed and 0 is
  // returned, with the generator left wherever the last trial stopped.
  for (std::uint32_t seed = 1; seed < 2000000; ++seed) {
    SetRandSeed(seed);
    bool match = true;
    // Random counts from 0, hence the added 1. A trial that fails stops part-way through its
    // draws, so every trial has to seed again before it starts.
    for (const auto& [sides, face] : draws)
      if (Random(sides) + 1 != face) {
        match = false;
        break;
      }
    if (match) {
      // The matching trial has used up the very draws the window is to make; seeding again puts
      // them back in front.
      SetRandSeed(seed);
      return seed;
    }
  }
  ADD_FAILURE() << "no seed draws these faces";
  return 0;
}

// Expected recognises this marker by its address, not by its characters, so a case has to name R
// itself; a literal with the same text would be taken for words to speak.
const char* const R = "<reset>";  // a Stop in the expected speech

// One key sequence with its dice and its whole outcome. Speech is compared as a complete list, so
// an extra, missing or reordered utterance fails the case as surely as a wrong word.
struct TableCase {
  const char* name;
  std::vector<Press> keys;
  // The order is that of the finished roll's terms, not of the keys: d6, d8, d6, d8 pressed in
  // turn draws both d6 first and then both d8. Advantage and disadvantage list two d20, the
  // dropped one included.
  std::vector<std::pair<int, int>> faces;  // the draws the roll makes, in order
  // A key's own answer follows an R, because it cuts off what was being said. The roll's name and
  // its result come later without one, so they queue behind the last key.
  std::vector<const char*> speech;         // texts spoken, R for a Stop
  const char* line;                        // the history line; null for none
};

const Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
// Qt gives a keypad key the same key code as its twin on the main block and tells them apart by
// this modifier alone.
const Qt::KeyboardModifiers kPad = Qt::KeypadModifier;
const Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;

// The totals follow from the faces: 2d6-2 with 4 and 3 is 4 + 3 - 2 = 5, and the saved 2d6+1d4-1
// with 5, 6 and 4 is 14. With advantage the higher die is kept before the modifier is added, so 7
// and 15 with plus 4 give 19. A natural 20 is judged on the die kept: 20 and 9 with disadvantage
// is a plain 9. A refused key is answered but leaves the pending roll as it was, so a fourth digit
// after 123 still adds 123.
const TableCase kTableCases[] = {
    // A modifier: every key spoken at once.
    {"F8 plus 5",
     {{Qt::Key_F8}, {Qt::Key_Plus}, {Qt::Key_5}},
     {{20, 12}},
     {R, "1", R, "plus", R, "5", "d20 plus 5", " rolled 17"},
     "1d20+5 rolled 17"},
    {"two d6 minus 2 on the keypad",
     {{Qt::Key_F4}, {Qt::Key_F4}, {Qt::Key_Minus, kPad}, {Qt::Key_2, kPad}},
     {{6, 4}, {6, 3}},
     {R, "1", R, "2", R, "minus", R, "2", "2 d6 minus 2", " rolled 5"},
     "2d6-2 rolled 5"},
    {"three digits at most",
     {{Qt::Key_F6}, {Qt::Key_Plus}, {Qt::Key_1}, {Qt::Key_2}, {Qt::Key_3}, {Qt::Key_4}},
     {{10, 7}},
     {R, "1", R, "plus", R, "1", R, "2", R, "3", R, "Three digits at most.", "d10 plus 123", " rolled 130"},
     "1d10+123 rolled 130"},
    {"a new sign starts the modifier again",
     {{Qt::Key_F8}, {Qt::Key_Plus}, {Qt::Key_5}, {Qt::Key_Minus}, {Qt::Key_2}},
     {{20, 12}},
     {R, "1", R, "plus", R, "5", R, "minus", R, "2", "d20 minus 2", " rolled 10"},
     "1d20-2 rolled 10"},
    {"percentage dice with a modifier",
     {{Qt::Key_F9}, {Qt::Key_Plus}, {Qt::Key_5}},
     {{100, 57}},
     {R, "1", R, "plus", R, "5", "percentage dice plus 5", " rolled 62"},
     "1d100+5 rolled 62"},
    {"stacked dice keep the modifier",
     {{Qt::Key_F8}, {Qt::Key_Plus}, {Qt::Key_1}, {Qt::Key_F8}},
     {{20, 3}, {20, 4}},
     {R, "1", R, "plus", R, "1", R, "2", "2 d20 plus 1", " rolled 8"},
     "2d20+1 rolled 8"},
    {"a natural 20 with a modifier keeps its total",
     {{Qt::Key_F8}, {Qt::Key_Plus}, {Qt::Key_3}},
     {{20, 20}},
     {R, "1", R, "plus", R, "3", "d20 plus 3", "rolled a natural 20. Good job master! Total 23."},
     "1d20+3 rolled a natural 20. Good job master! Total 23."},
    // Plain rolls stay plain.
    {"a digit without a sign is refused",
     {{Qt::Key_F6}, {Qt::Key_5}},
     {{10, 7}},
     {R, "1", R, "Press plus or minus before the digits.", "d10", " rolled 7"},
     "1d10 rolled 7"},
    {"a sign without digits leaves the roll plain",
     {{Qt::Key_F6}, {Qt::Key_Plus}},
     {{10, 7}},
     {R, "1", R, "plus", "d10", " rolled 7"},
     "1d10 rolled 7"},
    // Advantage and disadvantage: two d20, the natural phrases for the die kept.
    {"advantage",
     {{Qt::Key_F8}, {Qt::Key_A}},
     {{20, 7}, {20, 15}},
     {R, "1", R, "advantage", "d20 with advantage,", " rolled 15"},
     "1d20 advantage rolled 15 (7, 15)"},
    {"disadvantage",
     {{Qt::Key_F8}, {Qt::Key_D}},
     {{20, 7}, {20, 15}},
     {R, "1", R, "disadvantage", "d20 with disadvantage,", " rolled 7"},
     "1d20 disadvantage rolled 7 (7, 15)"},
    {"a natural 20 kept with advantage",
     {{Qt::Key_F8}, {Qt::Key_A}},
     {{20, 3}, {20, 20}},
     {R, "1", R, "advantage", "d20 with advantage,", "rolled a natural 20. Good job master!"},
     "1d20 advantage rolled a natural 20. Good job master! (3, 20)"},
    {"a natural one kept with disadvantage, by capital D",
     {{Qt::Key_F8}, {Qt::Key_D, kShift}},
     {{20, 18}, {20, 1}},
     {R, "1", R, "disadvantage", "d20 with disadvantage,", "rolled a natural one. Yuck."},
     "1d20 disadvantage rolled a natural one. Yuck. (18, 1)"},
    {"a 20 not kept is no natural 20",
     {{Qt::Key_F8}, {Qt::Key_D}},
     {{20, 20}, {20, 9}},
     {R, "1", R, "disadvantage", "d20 with disadvantage,", " rolled 9"},
     "1d20 disadvantage rolled 9 (20, 9)"},
    {"advantage and a modifier",
     {{Qt::Key_F8}, {Qt::Key_A}, {Qt::Key_Plus}, {Qt::Key_4}},
     {{20, 7}, {20, 15}},
     {R, "1", R, "advantage", R, "plus", R, "4", "d20 plus 4 with advantage,", " rolled 19"},
     "1d20+4 advantage rolled 19 (7, 15)"},
    {"advantage only for a single d20",
     {{Qt::Key_F8}, {Qt::Key_F8}, {Qt::Key_A}},
     {{20, 7}, {20, 15}},
     {R, "1", R, "2", R, "Advantage and disadvantage are for a single d20 only.", "d20", " rolled 22"},
     "2d20 rolled 22"},
    {"a second d20 ends advantage",
     {{Qt::Key_F8}, {Qt::Key_A}, {Qt::Key_F8}},
     {{20, 7}, {20, 15}},
     {R, "1", R, "advantage", R, "2", "d20", " rolled 22"},
     "2d20 rolled 22"},
    // Mixed pools.
    {"two d6 and a d8",
     {{Qt::Key_F4}, {Qt::Key_F4}, {Qt::Key_F5, kShift}},
     {{6, 4}, {6, 3}, {8, 6}},
     {R, "1", R, "2", R, "1 d8", "2 d6 plus d8", " rolled 13"},
     "2d6+1d8 rolled 13"},
    {"Shift adds to the kind already there",
     {{Qt::Key_F4}, {Qt::Key_F5, kShift}, {Qt::Key_F4, kShift}, {Qt::Key_F5, kShift}, {Qt::Key_Plus}, {Qt::Key_1}},
     {{6, 4}, {6, 3}, {8, 6}, {8, 1}},
     {R, "1", R, "1 d8", R, "2 d6", R, "2 d8", R, "plus", R, "1", "2 d6 plus 2 d8 plus 1", " rolled 15"},
     "2d6+2d8+1 rolled 15"},
    {"Shift on nothing pending starts a roll",
     {{Qt::Key_F9, kShift}, {Qt::Key_F2, kShift}},
     {{100, 57}, {2, 2}},
     {R, "1 percentage dice", R, "1 d2", "percentage dice plus d2", " rolled 59"},
     "1d100+1d2 rolled 59"},
    {"the plain key still starts over",
     {{Qt::Key_F4}, {Qt::Key_F5, kShift}, {Qt::Key_F4}},
     {{6, 5}},
     {R, "1", R, "1 d8", R, "1", "d6", " rolled 5"},
     "1d6 rolled 5"},
    {"a die added ends advantage",
     {{Qt::Key_F8}, {Qt::Key_A}, {Qt::Key_F4, kShift}},
     {{20, 7}, {6, 2}},
     {R, "1", R, "advantage", R, "1 d6", "d20 plus d6", " rolled 9"},
     "1d20+1d6 rolled 9"},
    // Saved rolls, at once.
    {"a saved roll",
     {{Qt::Key_1, kCtrl}},
     {{8, 6}},
     {R, "Longsword: d8 plus 3", " rolled 9"},
     "Longsword 1d8+3 rolled 9 [6]"},
    {"a saved roll drops the pending dice",
     {{Qt::Key_F4}, {Qt::Key_F4}, {Qt::Key_1, kCtrl}},
     {{8, 6}},
     {R, "1", R, "2", R, "Longsword: d8 plus 3", " rolled 9"},
     "Longsword 1d8+3 rolled 9 [6]"},
    {"a saved roll with advantage",
     {{Qt::Key_2, kCtrl}},
     {{20, 4}, {20, 11}},
     {R, "Attack: d20 plus 5 with advantage,", " rolled 16"},
     "Attack 1d20+5 adv rolled 16 [4 dropped, 11]"},
    {"a saved pool on the keypad",
     {{Qt::Key_9, kCtrl | kPad}},
     {{6, 5}, {6, 6}, {4, 4}},
     {R, "Fireball, 2d6: 2 d6 plus d4 minus 1", " rolled 14"},
     "Fireball, 2d6 2d6+1d4-1 rolled 14 [5, 6] + [4]"},
    {"an empty slot says so", {{Qt::Key_3, kCtrl}}, {}, {R, "No saved roll on Control 3."}, nullptr},
};

// Adds saved rolls in slots 1, 2 and 9 to the welcomed window. The gaps matter: slot 3 has to stay
// empty for the case that asks for it.
class TableTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // The result is dereferenced without a check, so these texts have to parse. The lambda returns
    // the roll by value, which keeps it alive after the temporary parse result is gone.
    const auto roll = [](const char* text) { return *dice::ParseRoll(QString::fromUtf8(text)).roll; };
    window_->SetSavedRolls({{1, QStringLiteral("Longsword"), roll("1d8+3"), {}},
                            {2, QStringLiteral("Attack"), roll("d20+5 adv"), {}},
                            {9, QStringLiteral("Fireball, 2d6"), roll("2d6+1d4-1"), {}}});
  }

  // Inside the class this method hides the struct of the same name, which is why the type is
  // written ::Press here and in the tests below.
  void Press(const ::Press& press) { QTest::keyClick(history_.data(), press.key, press.modifiers); }

  static std::vector<std::string> Expected(const std::vector<const char*>& speech) {
    std::vector<std::string> expected;
    // Compares pointers, see R above. Said adds the log's quoting and line end, so the tables can
    // hold bare text.
    for (const char* text : speech) expected.push_back(text == R ? kReset : Said(QString::fromUtf8(text)));
    return expected;
  }

  // Speaks what it is told and, when a roll is pending, waits for it.
  void Run(const TableCase& c) {
    // Seeding comes before the keys because a saved roll draws during its key press, with no timer
    // in between.
    SeedForFaces(c.faces);
    for (const ::Press& press : c.keys) Press(press);
    // WaitForRoll fails when no timer runs, so it has to be skipped for a saved roll, which is
    // already finished, and for an empty slot, which starts none.
    if (timer_->isActive()) WaitForRoll();
  }
};

TEST_F(TableTest, KeySequencesSpeakEveryStepAndWriteOneHistoryLine) {
  for (const TableCase& c : kTableCases) {
    SCOPED_TRACE(c.name);
    // The window is kept from case to case, so without this the lines of earlier cases would be
    // counted too.
    history_->clear();
    runtime_.ClearLog();
    Run(c);
    EXPECT_EQ(Speech(), Expected(c.speech));
    // A null line expects an empty history, not just the absence of a certain text.
    EXPECT_EQ(HistoryLines(), c.line ? QStringList{QString::fromUtf8(c.line)} : QStringList{});
    // A roll still waiting here would mix its dice and speech into the next case.
    EXPECT_FALSE(timer_->isActive());
  }
}

// Needs the fresh window each test gets: after any roll, Space would have dice to read.
TEST_F(TableTest, KeysOfAPendingRollDoNothingWhileIdle) {
  for (Qt::Key key : {Qt::Key_Plus, Qt::Key_Minus, Qt::Key_5, Qt::Key_A, Qt::Key_D, Qt::Key_Space})
    QTest::keyClick(history_.data(), key);
  EXPECT_TRUE(Speech().empty()) << "no roll yet: nothing to change or read";
  EXPECT_FALSE(timer_->isActive());
  EXPECT_TRUE(HistoryLines().isEmpty());
}

TEST_F(TableTest, SpaceReadsTheSingleDiceOfTheLastRollAndLeavesTheRestAlone) {
  const struct {
    const char* name;
    std::vector<::Press> keys;
    std::vector<std::pair<int, int>> faces;
    // Every die drawn, in draw order and without the modifier: both d20 of an advantage roll, and
    // 5 alone for the saved d8+3 whose total is 8.
    const char* dice;
  } cases[] = {
      {"one die", {{Qt::Key_F2}}, {{2, 2}}, "2"},
      {"two", {{Qt::Key_F8}, {Qt::Key_A}}, {{20, 7}, {20, 15}}, "7 and 15"},
      {"a plain stack", {{Qt::Key_F4}, {Qt::Key_F4}, {Qt::Key_F4}}, {{6, 4}, {6, 3}, {6, 6}}, "4, 3 and 6"},
      {"a pool", {{Qt::Key_F4}, {Qt::Key_F5, kShift}, {Qt::Key_F4, kShift}}, {{6, 4}, {6, 3}, {8, 6}}, "4, 3 and 6"},
      {"a saved roll", {{Qt::Key_1, kCtrl}}, {{8, 5}}, "5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Run looks only at the keys and faces, so the speech and history line can stay empty.
    Run({c.name, c.keys, c.faces, {}, nullptr});
    // Taken after the roll has written its line, so the later comparison shows that Space adds
    // nothing.
    const QString history = history_->toPlainText();
    runtime_.ClearLog();
    QTest::keyClick(history_.data(), Qt::Key_Space);
    EXPECT_EQ(Speech(), (std::vector<std::string>{kReset, Said(QString::fromUtf8(c.dice))}));
    EXPECT_EQ(history_->toPlainText(), history);
  }

  // While a roll is pending Space still reads the last one, and the roll follows.
  SeedForFaces({{12, 9}});
  Press({Qt::Key_F7});
  // Drops the count spoken for F7, leaving only what Space and the roll itself say.
  runtime_.ClearLog();
  QTest::keyClick(history_.data(), Qt::Key_Space);
  WaitForRoll();
  // The 5 is the die of the last case in the table above, so that case and this line have to
  // change together. There is one reset, from Space; the waiting d12 is then spoken without
  // cutting the reading off.
  EXPECT_EQ(Speech(), (std::vector<std::string>{kReset, Said(QStringLiteral("5")), Said(QStringLiteral("d12")),
                                                Said(QStringLiteral(" rolled 9"))}));
}

// While a roll waits, Enter has only its notation to repeat; once a roll is finished, it repeats
// the whole history line, result included. The first roll needs no seed, as its result is not
// checked.
TEST_F(TableTest, EnterRepeatsThePendingRollAsWrittenAndTheSavedRollAfterwards) {
  Press({Qt::Key_F8});
  Press({Qt::Key_Plus});
  Press({Qt::Key_5});
  runtime_.ClearLog();
  QTest::keyClick(history_.data(), Qt::Key_Return);
  EXPECT_EQ(Speech(), (std::vector<std::string>{kReset, Said(QStringLiteral("repeating: 1d20+5"))}));
  // Also shows that Enter left the roll pending, since this fails if the timer has stopped. The
  // seed below has to come after it, or the d20 would use up the draw meant for the d8.
  WaitForRoll();

  SeedForFaces({{8, 6}});
  Press({Qt::Key_1, kCtrl});
  // No wait is needed before this: the saved roll was spoken and written within its key press.
  runtime_.ClearLog();
  QTest::keyClick(history_.data(), Qt::Key_Return);
  EXPECT_EQ(Speech(),
            (std::vector<std::string>{kReset, Said(QStringLiteral("repeating: Longsword 1d8+3 rolled 9 [6]"))}));
}

// Expects a single utterance after one reset, with the filled slots read out in order at its end
// and the empty ones passed over. Plain F1 must not pick up any of it.
TEST_F(TableTest, ShiftF1SpeaksTheTableKeysAndTheSavedRollsWhileF1KeepsItsHelp) {
  Press({Qt::Key_F1, kShift});
  EXPECT_EQ(Speech(),
            (std::vector<std::string>{
                kReset, Said(QStringLiteral(
                            "Keys for table play. While a roll waits: plus or minus, then up to three digits, adds a "
                            "modifier; A gives a single d20 advantage and D disadvantage; Shift with a function key "
                            "adds a die of that kind. Space reads the single dice of the last roll. Control with 1 to "
                            "9 rolls a roll saved in the settings file. Control Shift with 1 to 9 saves the last roll "
                            "there. Page Up and Page Down read the history one roll at a time, Home and End its "
                            "oldest and newest roll, and Control C copies the roll last read. Control Up and Control "
                            "Down make the voice faster or slower, Control Shift Up and Control Shift Down change the "
                            "voice, and Control B switches brief speech, the result alone, on or off. Control 1: "
                            "Longsword, d8 plus 3. Control 2: "
                            "Attack, d20 plus 5 with advantage. Control 9: Fireball, 2d6, 2 d6 plus d4 minus 1."))}));
  runtime_.ClearLog();
  Press({Qt::Key_F1});
  EXPECT_EQ(Speech(), (std::vector<std::string>{kReset, Said(kHelp)}));
  EXPECT_FALSE(timer_->isActive());
}

}  // namespace

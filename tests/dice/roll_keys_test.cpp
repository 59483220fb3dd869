// SPDX-License-Identifier: GPL-3.0-or-later
// Every key of the roll without a window: one table of key sequences over RollKeys (and so
// PendingRoll and RollPhrases), with a clock the test steps by hand and the program's
// generator seeded for the faces each row draws. A row gives the keys, everything spoken in
// order (R for a cut-off) and the history lines it leaves, newest first; after the last key
// the roll waits exactly 550 ms. The same in German, and the limits of a pending roll.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "dice/notation/RollParser.h"
#include "dice/play/PendingRoll.h"
#include "dice/play/RollKeys.h"
#include "platform/Random.h"
#include "resources/Resources.h"
#include "tests/support/seed.h"

namespace {

using namespace std::chrono_literals;
using dice::Advantage;

// Tells an interruption from words that follow on. Two F4 presses give a cut-off and "1", a
// cut-off and "2", but "d6" and the result come without one, so the roll does not interrupt the
// last key's answer.
const char* const R = "<reset>";  // a StopSpeech in the expected speech

// Speech and history go into separate lists, so a row checks the order within each but not which
// of the two came first.
class RecordingOutput final : public dice::RollOutput {
 public:
  void StopSpeech() override { said.emplace_back(R); }
  void Speak(const QString& text) override { said.push_back(text.toStdString()); }
  // Put at the front so that the list reads like the rows' history, newest first.
  void AddHistory(const QString& line) override { history.insert(history.begin(), line.toStdString()); }

  std::vector<std::string> said;
  std::vector<std::string> history;  // newest first
};

// A one-shot timer on a clock that moves only when the test says so; it runs out as QTimer
// does: disarmed first, then its tick.
class ManualClock final : public dice::RollClock {
 public:
  // A Start while armed replaces the old deadline. That lets dice stack: a second key 100 ms after
  // the first moves the roll from 550 ms to 650 ms.
  void Start(std::chrono::milliseconds delay) override {
    armed_ = true;
    delay_ = delay;
    due_ = now_ + delay;
  }
  void Stop() override { armed_ = false; }

  // Moves the time first and then fires at most one tick, however far past the deadline the jump
  // goes.
  void Advance(std::chrono::milliseconds by) {
    now_ += by;
    if (armed_ && now_ >= due_) {
      // Disarmed before the tick so that a Start made inside the tick would stay in force; the
      // other way round it would be wiped out.
      armed_ = false;
      // Needs onTick to be set, since calling an empty std::function throws. The fixture sets it
      // whenever it makes a clock.
      onTick();
    }
  }
  bool Armed() const { return armed_; }
  // The delay of the last Start, and the time left until it runs out.
  std::chrono::milliseconds Delay() const { return delay_; }
  // Means something only while the clock is armed; after the deadline has passed it can be zero or
  // negative.
  std::chrono::milliseconds Left() const { return due_ - now_; }

  std::function<void()> onTick;

 private:
  bool armed_ = false;
  std::chrono::milliseconds delay_{0};
  std::chrono::milliseconds now_{0};
  std::chrono::milliseconds due_{0};
};

using test_support::SeedForFaces;

// One key sequence with the dice it draws and all it must leave behind in speech and history.
struct Row {
  const char* name;
  // "F2" ... "F9", "S-F5" (Shift), "C-1" (Ctrl), "+", "-", "0" ... "9", "a", "d", "Space",
  // "Enter", "BS" (Backspace), "F1", "S-F1", "CS-0" (Control Shift 0), "Ctrl" (Control alone), "x" (a key without
  // a use), "R" (again), "PgUp"; "wait" lets the pending roll happen.
  std::vector<const char*> keys;
  // Pairs of sides and face: {20, 7}, {20, 15} is a d20 showing 7, then one showing 15. The list
  // covers the draws of the whole row, including rolls made after a "wait" or by R.
  std::vector<std::pair<int, int>> faces;  // the draws the rolls make, in order
  std::vector<const char*> speech;
  std::vector<const char*> history;  // newest first
};

// Drives RollKeys through key names against a recording output and a manual clock. Check() resets
// the state, runs a row and compares. The clock and the keys sit behind pointers so that Reset()
// can replace them between rows within one test.
class RollKeysTest : public ::testing::Test {
 protected:
  RollKeysTest() { Reset(); }

  // A fresh start: nothing pending, nothing rolled yet, the clock disarmed.
  void Reset() {
    clock_ = std::make_unique<ManualClock>();
    // The keys are built on the clock, so the clock has to be made first.
    keys_ = std::make_unique<dice::RollKeys>(output_, *clock_);
    // Looks keys_ up when the tick comes, so the tick reaches the keys held at that moment.
    clock_->onTick = [this] { keys_->Tick(); };
    // The result is dereferenced unchecked, so the text must be a notation ParseRoll accepts.
    const auto roll = [](const char* text) { return *dice::ParseRoll(QString::fromUtf8(text)).roll; };
    // Slots 3 to 8 stay empty on purpose: the "C-3" row needs one to be refused. The name on slot
    // 9 contains a comma and a notation, to show that a name is spoken and written as it stands.
    keys_->SetSavedRolls({{1, QStringLiteral("Longsword"), roll("1d8+3"), {}},
                          {2, QStringLiteral("Attack"), roll("d20+5 adv"), {}},
                          {9, QStringLiteral("Fireball, 2d6"), roll("2d6+1d4-1"), {}}});
    // The output lives as long as the fixture, so without this a row would be compared with what
    // the row before it said.
    output_.said.clear();
    output_.history.clear();
  }

  // Searching for the F lets one function serve both "F5" and "S-F5"; each gives 5 and so 8 sides.
  static std::int32_t Sides(const std::string& key) {
    const int n = std::stoi(key.substr(key.find('F') + 1));
    // Indexed by the number of the function key. The two leading zeros only fill the places of 0
    // and 1, and the key must lie in 2 to 9.
    const std::int32_t sides[] = {0, 0, 2, 4, 6, 8, 10, 12, 20, 100};
    return sides[n];
  }

  // One key as the window hands it on; false when the key is not the roll's.
  bool Press(const std::string& key) {
    dice::RollKeys& keys = *keys_;
    // The keys that shape a pending roll return what RollKeys answers, so a test can check that
    // they were taken; the others below just count as handled.
    if (key == "+" || key == "-") return keys.Sign(key == "+" ? 1 : -1);
    if (key == "a") return keys.SetAdvantage(Advantage::Advantage);
    if (key == "d") return keys.SetAdvantage(Advantage::Disadvantage);
    // The length is checked first, so that only a lone character is taken for a digit.
    if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') return keys.Digit(key[0] - '0');
    // The exact names come before the prefixes: "F1" would otherwise be taken for a die key by the
    // "F" branch, and "S-F1" by the "S-F" branch, both with 0 sides.
    if (key == "F1")
      keys.Help();
    else if (key == "S-F1")
      keys.TableHelp();
    else if (key.starts_with("S-F"))
      keys.AddDie(Sides(key));
    else if (key.starts_with("F"))
      keys.Die(Sides(key));
    else if (key == "CS-0")
      keys.ReadSavedRolls();
    else if (key.starts_with("C-"))
      keys.Saved(std::stoi(key.substr(2)));
    else if (key == "Ctrl")
      keys.Silence();
    else if (key == "R")
      keys.Again();
    else if (key == "PgUp")
      keys.Review(dice::HistoryReview::Move::older);
    else if (key == "x")
      keys.NoUse();
    else if (key == "Space")
      keys.ReadLastDice();
    else if (key == "Enter")
      keys.Repeat();
    else if (key == "BS")
      keys.Backspace();
    else
      ADD_FAILURE() << "no key " << key;
    return true;
  }

  // The keys 100 ms apart ("wait" lets a pending roll happen); then the pending roll comes
  // exactly when the last Start's 550 ms run out, and not a millisecond before.
  void Run(const Row& row) {
    // Seeded once before the first key, so the draws of the row's rolls come one after another
    // from the same sequence.
    SeedForFaces(row.faces);
    for (const char* key : row.keys) {
      if (std::string(key) == "wait") {
        // Jumps exactly to the deadline, so the roll happens now. It belongs after a key that has
        // armed the clock, and adds no further 100 ms of its own.
        clock_->Advance(clock_->Left());
        continue;
      }
      Press(key);
      // Well below the 550 ms wait, so the next key still finds the roll pending.
      clock_->Advance(100ms);
    }
    // Rows that end idle, with a saved roll or after a "wait" have nothing left to time.
    if (!clock_->Armed()) return;
    EXPECT_EQ(clock_->Delay(), 550ms);
    // Copies of what was heard and written so far, to prove that the next step, one millisecond
    // short of the deadline, adds nothing.
    const auto heard = output_.said;
    const auto lines = output_.history;
    clock_->Advance(clock_->Left() - 1ms);
    EXPECT_TRUE(clock_->Armed());
    EXPECT_EQ(output_.said, heard);
    EXPECT_EQ(output_.history, lines);
    // The last millisecond makes the roll, and the clock must then stay disarmed, so one wait
    // gives one roll.
    clock_->Advance(1ms);
    EXPECT_FALSE(clock_->Armed());
  }

  // Resets before running and not after, so the test body can still look at the state the last row
  // left.
  void Check(const Row& row) {
    SCOPED_TRACE(row.name);
    Reset();
    Run(row);
    // The expected texts become std::string here, so the comparison is by content and not by
    // pointer.
    EXPECT_EQ(output_.said, std::vector<std::string>(row.speech.begin(), row.speech.end()));
    EXPECT_EQ(output_.history, std::vector<std::string>(row.history.begin(), row.history.end()));
    EXPECT_TRUE(keys_->Pending().Empty()) << "nothing left pending";
  }

  // Declared before the clock and the keys. Members are destroyed in reverse order, so the keys go
  // first, while the output and the clock they were given still exist.
  RecordingOutput output_;
  std::unique_ptr<ManualClock> clock_;
  std::unique_ptr<dice::RollKeys> keys_;
};

// Compared character for character, including the double full stop, so a change to the spoken help
// has to be made here as well.
const char kHelp[] =
    "We are pleased to be your magical dice, Zevrin. Roll dice by pressing the function keys.. By pressing more than "
    "once, rolls are stacked. Press enter to make me repeat the last roll. Shift F1 tells the other keys, one part "
    "at each press: the roll line and its odds, the history, the voice and the saved rolls.";
// The five parts are expected one for each press of Shift+F1. The place is kept between presses:
// Control alone after this part silences it, and the next press goes on with part 2.
const char kSection1[] =
    "Part 1 of 5, the dice keys. F2 to F9 pick a die, again to stack, Shift for another kind. Then plus "
    "or minus with digits; A advantage, D disadvantage; Backspace takes back.";
const char kSection2[] =
    "Part 2 of 5, the roll line. Slash opens it: type a roll such as 4d6kh3, then Enter. A question mark "
    "and a number after it asks the odds instead. Escape leaves it.";
const char kSection3[] =
    "Part 3 of 5, the history. Page Up and Down read it, Home and End its ends. Space reads the dice, R "
    "rolls again, Enter repeats, Control C copies, Control T shares, Control Shift Delete clears it.";
const char kSection4[] =
    "Part 4 of 5, the voice. Control Up and Down, faster or slower; with Shift, another voice; Control B, brief "
    "speech. Control alone stops the speech. Control plus and minus zoom. Escape quits.";
// The last part; a sixth press is expected to speak part 1 again.
const char kSection5[] =
    "Part 5 of 5, the roll book. Control 1 to 9 rolls a saved roll, with Shift saves the last roll there; Control "
    "Shift 0 reads them. On the roll line: a name rolls it, name equals roll saves, name equals deletes.";

// The faces are chosen so that a wrong rule changes the result. For F8, a, +, 4 the draws 7 and 15
// keep 15 and give 19; adding both dice would give 26. With disadvantage 20 and 9 keep 9, so the
// dropped 20 must not bring the natural phrase. For +, 0, 0, 7, 1 the zeros use up two of the
// three digits, the 1 is refused and the modifier is 7.
const Row kRows[] = {
    // Plain rolls: the count spoken at each key, the die and the result after the wait.
    {"F2", {"F2"}, {{2, 1}}, {R, "1", "d2", " rolled 1"}, {"1d2 rolled 1"}},
    {"F3", {"F3"}, {{4, 3}}, {R, "1", "d4", " rolled 3"}, {"1d4 rolled 3"}},
    {"F4", {"F4"}, {{6, 5}}, {R, "1", "d6", " rolled 5"}, {"1d6 rolled 5"}},
    {"F5", {"F5"}, {{8, 7}}, {R, "1", "d8", " rolled 7"}, {"1d8 rolled 7"}},
    {"F6", {"F6"}, {{10, 10}}, {R, "1", "d10", " rolled 10"}, {"1d10 rolled 10"}},
    {"F7", {"F7"}, {{12, 2}}, {R, "1", "d12", " rolled 2"}, {"1d12 rolled 2"}},
    {"F8", {"F8"}, {{20, 13}}, {R, "1", "d20", " rolled 13"}, {"1d20 rolled 13"}},
    {"F9", {"F9"}, {{100, 57}}, {R, "1", "percentage dice", " rolled 57"}, {"1percentage dice rolled 57"}},
    {"F9 of 20 is no natural",
     {"F9"},
     {{100, 20}},
     {R, "1", "percentage dice", " rolled 20"},
     {"1percentage dice rolled 20"}},
    {"F4 twice stacks", {"F4", "F4"}, {{6, 4}, {6, 3}}, {R, "1", R, "2", "d6", " rolled 7"}, {"2d6 rolled 7"}},
    {"F4 five times",
     {"F4", "F4", "F4", "F4", "F4"},
     {{6, 1}, {6, 2}, {6, 3}, {6, 4}, {6, 5}},
     {R, "1", R, "2", R, "3", R, "4", R, "5", "d6", " rolled 15"},
     {"5d6 rolled 15"}},
    {"F2 then F8 drops the d2", {"F2", "F8"}, {{20, 9}}, {R, "1", R, "1", "d20", " rolled 9"}, {"1d20 rolled 9"}},
    {"F4 F4 F9 F9 keeps only the d100s",
     {"F4", "F4", "F9", "F9"},
     {{100, 30}, {100, 40}},
     {R, "1", R, "2", R, "1", R, "2", "percentage dice", " rolled 70"},
     {"2percentage dice rolled 70"}},
    {"the next key starts a fresh stack",
     {"F2", "wait", "F3"},
     {{2, 2}, {4, 1}},
     {R, "1", "d2", " rolled 2", R, "1", "d4", " rolled 1"},
     {"1d4 rolled 1", "1d2 rolled 2"}},
    // The natural phrases: a single d20 only, with no space before them in the history.
    {"a natural 20",
     {"F8"},
     {{20, 20}},
     {R, "1", "d20", "rolled a natural 20. Good job master!"},
     {"1d20rolled a natural 20. Good job master!"}},
    {"a natural one",
     {"F8"},
     {{20, 1}},
     {R, "1", "d20", "rolled a natural one. Yuck."},
     {"1d20rolled a natural one. Yuck."}},
    {"two d20 of 20", {"F8", "F8"}, {{20, 10}, {20, 10}}, {R, "1", R, "2", "d20", " rolled 20"}, {"2d20 rolled 20"}},
    {"two d20 of 2", {"F8", "F8"}, {{20, 1}, {20, 1}}, {R, "1", R, "2", "d20", " rolled 2"}, {"2d20 rolled 2"}},
    // Repeat, help, and keys while idle.
    {"before any die every key says why it does nothing",
     {"Enter", "+", "5", "a", "d", "Space", "BS"},
     {},
     {R, "no roll yet", R, "Press a die key first.", R, "Press a die key first.", R, "Press a die key first.", R,
      "Press a die key first.", R, "no roll yet", R, "Nothing to delete."},
     {}},
    {"a modifier too late: the roll has been made, and says so",
     {"F8", "wait", "+", "5"},
     {{20, 12}},
     {R, "1", "d20", " rolled 12", R, "The roll has been made; press a die key to start a new one.", R,
      "The roll has been made; press a die key to start a new one."},
     {"1d20 rolled 12"}},
    {"Backspace takes the modifier's digits and then its sign away",
     {"F8", "+", "1", "2", "BS", "BS", "BS", "-", "3"},
     {{20, 12}},
     {R,       "1", R,   "plus",        R,          "1", R, "2", R, "2 deleted", R, "1 deleted", R, "plus deleted", R,
      "minus", R,   "3", "d20 minus 3", " rolled 9"},
     {"1d20-3 rolled 9"}},
    {"Enter while stacking repeats the count and the roll follows",
     {"F4", "F4", "F4", "Enter"},
     {{6, 1}, {6, 2}, {6, 3}},
     {R, "1", R, "2", R, "3", R, "repeating: 3", "d6", " rolled 6"},
     {"3d6 rolled 6"}},
    {"Enter after a roll repeats the whole line",
     {"F8", "wait", "Enter", "Enter"},
     {{20, 20}},
     {R, "1", "d20", "rolled a natural 20. Good job master!", R, "repeating: 1d20rolled a natural 20. Good job master!",
      R, "repeating: 1d20rolled a natural 20. Good job master!"},
     {"1d20rolled a natural 20. Good job master!"}},
    {"Enter repeats a pending roll as written",
     {"F8", "+", "5", "Enter"},
     {{20, 12}},
     {R, "1", R, "plus", R, "5", R, "repeating: 1d20+5", "d20 plus 5", " rolled 17"},
     {"1d20+5 rolled 17"}},
    {"a die key after a modifier repeats the count",
     {"F8", "+", "1", "F8", "Enter"},
     {{20, 3}, {20, 4}},
     {R, "1", R, "plus", R, "1", R, "2", R, "repeating: 2", "2 d20 plus 1", " rolled 8"},
     {"2d20+1 rolled 8"}},
    {"Enter after a saved roll",
     {"C-1", "Enter"},
     {{8, 6}},
     {R, "Longsword: d8 plus 3", " rolled 9", R, "repeating: Longsword: d8 plus 3 rolled 9"},
     {"Longsword 1d8+3 rolled 9 [6]"}},
    {"help while stacking, and the roll follows it",
     {"F4", "F4", "F1"},
     {{6, 2}, {6, 6}},
     {R, "1", R, "2", R, kHelp, "d6", " rolled 8"},
     {"2d6 rolled 8"}},
    {"help when idle arms no roll", {"F1"}, {}, {R, kHelp}, {}},
    // A modifier: every key spoken at once.
    {"F8 plus 5",
     {"F8", "+", "5"},
     {{20, 12}},
     {R, "1", R, "plus", R, "5", "d20 plus 5", " rolled 17"},
     {"1d20+5 rolled 17"}},
    {"two d6 minus 2",
     {"F4", "F4", "-", "2"},
     {{6, 4}, {6, 3}},
     {R, "1", R, "2", R, "minus", R, "2", "2 d6 minus 2", " rolled 5"},
     {"2d6-2 rolled 5"}},
    {"three digits at most",
     {"F6", "+", "1", "2", "3", "4"},
     {{10, 7}},
     {R, "1", R, "plus", R, "1", R, "2", R, "3", R, "Three digits at most.", "d10 plus 123", " rolled 130"},
     {"1d10+123 rolled 130"}},
    {"leading zeros count as digits",
     {"F6", "+", "0", "0", "7", "1"},
     {{10, 7}},
     {R, "1", R, "plus", R, "0", R, "0", R, "7", R, "Three digits at most.", "d10 plus 7", " rolled 14"},
     {"1d10+7 rolled 14"}},
    {"a new sign starts the modifier again",
     {"F8", "+", "5", "-", "2"},
     {{20, 12}},
     {R, "1", R, "plus", R, "5", R, "minus", R, "2", "d20 minus 2", " rolled 10"},
     {"1d20-2 rolled 10"}},
    {"percentage dice with a modifier",
     {"F9", "+", "5"},
     {{100, 57}},
     {R, "1", R, "plus", R, "5", "percentage dice plus 5", " rolled 62"},
     {"1d100+5 rolled 62"}},
    {"stacked dice keep the modifier",
     {"F8", "+", "1", "F8"},
     {{20, 3}, {20, 4}},
     {R, "1", R, "plus", R, "1", R, "2", "2 d20 plus 1", " rolled 8"},
     {"2d20+1 rolled 8"}},
    {"a stacked die ends the digits",
     {"F8", "+", "1", "F8", "2"},
     {{20, 3}, {20, 4}},
     {R, "1", R, "plus", R, "1", R, "2", R, "Press plus or minus before the digits.", "2 d20 plus 1", " rolled 8"},
     {"2d20+1 rolled 8"}},
    {"a natural 20 with a modifier keeps its total",
     {"F8", "+", "3"},
     {{20, 20}},
     {R, "1", R, "plus", R, "3", "d20 plus 3", "rolled a natural 20. Good job master! Total 23."},
     {"1d20+3 rolled a natural 20. Good job master! Total 23."}},
    {"a natural one with a modifier keeps its total",
     {"F8", "-", "2"},
     {{20, 1}},
     {R, "1", R, "minus", R, "2", "d20 minus 2", "rolled a natural one. Yuck. Total -1."},
     {"1d20-2 rolled a natural one. Yuck. Total -1."}},
    {"a digit without a sign is refused",
     {"F6", "5"},
     {{10, 7}},
     {R, "1", R, "Press plus or minus before the digits.", "d10", " rolled 7"},
     {"1d10 rolled 7"}},
    {"a sign without digits leaves the roll plain",
     {"F6", "+"},
     {{10, 7}},
     {R, "1", R, "plus", "d10", " rolled 7"},
     {"1d10 rolled 7"}},
    // Advantage and disadvantage: two d20, the natural phrases for the die kept.
    {"advantage",
     {"F8", "a"},
     {{20, 7}, {20, 15}},
     {R, "1", R, "advantage", "d20 with advantage,", " rolled 15"},
     {"1d20 adv rolled 15 [7 dropped, 15]"}},
    {"disadvantage",
     {"F8", "d"},
     {{20, 7}, {20, 15}},
     {R, "1", R, "disadvantage", "d20 with disadvantage,", " rolled 7"},
     {"1d20 dis rolled 7 [7, 15 dropped]"}},
    {"a natural 20 kept with advantage",
     {"F8", "a"},
     {{20, 3}, {20, 20}},
     {R, "1", R, "advantage", "d20 with advantage,", "rolled a natural 20. Good job master!"},
     {"1d20 adv rolled a natural 20. Good job master! [3 dropped, 20]"}},
    {"a natural one kept with disadvantage",
     {"F8", "d"},
     {{20, 18}, {20, 1}},
     {R, "1", R, "disadvantage", "d20 with disadvantage,", "rolled a natural one. Yuck."},
     {"1d20 dis rolled a natural one. Yuck. [18 dropped, 1]"}},
    {"a 20 not kept is no natural 20",
     {"F8", "d"},
     {{20, 20}, {20, 9}},
     {R, "1", R, "disadvantage", "d20 with disadvantage,", " rolled 9"},
     {"1d20 dis rolled 9 [20 dropped, 9]"}},
    {"advantage and a modifier",
     {"F8", "a", "+", "4"},
     {{20, 7}, {20, 15}},
     {R, "1", R, "advantage", R, "plus", R, "4", "d20 plus 4 with advantage,", " rolled 19"},
     {"1d20+4 adv rolled 19 [7 dropped, 15]"}},
    {"advantage only for a single d20",
     {"F8", "F8", "a"},
     {{20, 7}, {20, 15}},
     {R, "1", R, "2", R, "Advantage and disadvantage are for a single d20 only.", "d20", " rolled 22"},
     {"2d20 rolled 22"}},
    {"a second d20 ends advantage",
     {"F8", "a", "F8"},
     {{20, 7}, {20, 15}},
     {R, "1", R, "advantage", R, "2, advantage dropped", "d20", " rolled 22"},
     {"2d20 rolled 22"}},
    // Mixed pools.
    {"two d6 and a d8",
     {"F4", "F4", "S-F5"},
     {{6, 4}, {6, 3}, {8, 6}},
     {R, "1", R, "2", R, "1 d8", "2 d6 plus d8", " rolled 13"},
     {"2d6+1d8 rolled 13"}},
    {"Shift adds to the kind already there",
     {"F4", "S-F5", "S-F4", "S-F5", "+", "1"},
     {{6, 4}, {6, 3}, {8, 6}, {8, 1}},
     {R, "1", R, "1 d8", R, "2 d6", R, "2 d8", R, "plus", R, "1", "2 d6 plus 2 d8 plus 1", " rolled 15"},
     {"2d6+2d8+1 rolled 15"}},
    {"Shift on nothing pending starts a roll",
     {"S-F9", "S-F2"},
     {{100, 57}, {2, 2}},
     {R, "1 percentage dice", R, "1 d2", "percentage dice plus d2", " rolled 59"},
     {"1d100+1d2 rolled 59"}},
    {"a single Shift die rolls plain", {"S-F5"}, {{8, 3}}, {R, "1 d8", "d8", " rolled 3"}, {"1d8 rolled 3"}},
    {"the plain key still starts over",
     {"F4", "S-F5", "F4"},
     {{6, 5}},
     {R, "1", R, "1 d8", R, "1", "d6", " rolled 5"},
     {"1d6 rolled 5"}},
    {"a die added ends advantage",
     {"F8", "a", "S-F4"},
     {{20, 7}, {6, 2}},
     {R, "1", R, "advantage", R, "1 d6, advantage dropped", "d20 plus d6", " rolled 9"},
     {"1d20+1d6 rolled 9"}},
    {"Enter repeats a pool as written",
     {"F4", "S-F5", "Enter"},
     {{6, 1}, {8, 1}},
     {R, "1", R, "1 d8", R, "repeating: 1d6+1d8", "d6 plus d8", " rolled 2"},
     {"1d6+1d8 rolled 2"}},
    // Saved rolls, at once.
    {"a saved roll", {"C-1"}, {{8, 6}}, {R, "Longsword: d8 plus 3", " rolled 9"}, {"Longsword 1d8+3 rolled 9 [6]"}},
    {"a saved roll drops the pending dice",
     {"F4", "F4", "C-1"},
     {{8, 6}},
     {R, "1", R, "2", R, "Longsword: d8 plus 3", " rolled 9"},
     {"Longsword 1d8+3 rolled 9 [6]"}},
    {"a saved roll with advantage",
     {"C-2"},
     {{20, 4}, {20, 11}},
     {R, "Attack: d20 plus 5 with advantage,", " rolled 16"},
     {"Attack 1d20+5 adv rolled 16 [4 dropped, 11]"}},
    {"a saved pool",
     {"C-9"},
     {{6, 5}, {6, 6}, {4, 4}},
     {R, "Fireball, 2d6: 2 d6 plus d4 minus 1", " rolled 14"},
     {"Fireball, 2d6 2d6+1d4-1 rolled 14 [5, 6] + [4]"}},
    {"an empty slot says so and the pending roll goes on",
     {"F4", "C-3"},
     {{6, 2}},
     {R, "1", R, "No saved roll on Control 3.", "d6", " rolled 2"},
     {"1d6 rolled 2"}},
    // Space: the single dice of the last roll; the history stays.
    {"Space after one die", {"F2", "wait", "Space"}, {{2, 2}}, {R, "1", "d2", " rolled 2", R, "2"}, {"1d2 rolled 2"}},
    {"Space after advantage",
     {"F8", "a", "wait", "Space"},
     {{20, 7}, {20, 15}},
     {R, "1", R, "advantage", "d20 with advantage,", " rolled 15", R, "7 dropped and 15"},
     {"1d20 adv rolled 15 [7 dropped, 15]"}},
    {"Space after a stack",
     {"F4", "F4", "F4", "wait", "Space"},
     {{6, 4}, {6, 3}, {6, 6}},
     {R, "1", R, "2", R, "3", "d6", " rolled 13", R, "4, 3 and 6"},
     {"3d6 rolled 13"}},
    {"Space after a saved roll",
     {"C-1", "Space"},
     {{8, 5}},
     {R, "Longsword: d8 plus 3", " rolled 8", R, "5"},
     {"Longsword 1d8+3 rolled 8 [5]"}},
    {"Space while a roll is pending reads the last one",
     {"C-1", "F7", "Space"},
     {{8, 5}, {12, 9}},
     {R, "Longsword: d8 plus 3", " rolled 8", R, "1", R, "5", "d12", " rolled 9"},
     {"1d12 rolled 9", "Longsword 1d8+3 rolled 8 [5]"}},
    {"Shift+F1 speaks one part of the keys at each press, then the first again",
     {"S-F1", "S-F1", "S-F1", "S-F1", "S-F1", "S-F1"},
     {},
     {R, kSection1, R, kSection2, R, kSection3, R, kSection4, R, kSection5, R, kSection1},
     {}},
    {"Control Shift 0 reads the saved rolls alone",
     {"CS-0"},
     {},
     {R,
      "Control 1: Longsword, d8 plus 3. Control 2: Attack, d20 plus 5 with advantage. Control 9: Fireball, 2d6, 2 d6 "
      "plus d4 minus 1."},
     {}},
    // Control alone silences what is being said and nothing more: the pending roll goes on.
    {"Control alone stops the speech", {"F1", "Ctrl"}, {}, {R, kHelp, R}, {}},
    {"Control alone while a roll waits",
     {"F4", "F4", "Ctrl"},
     {{6, 2}, {6, 6}},
     {R, "1", R, "2", R, "d6", " rolled 8"},
     {"2d6 rolled 8"}},
    {"Control alone halfway through the help, and the help goes on at its next part",
     {"S-F1", "Ctrl", "S-F1"},
     {},
     {R, kSection1, R, R, kSection2},
     {}},
    // R rolls again the roll last heard or read, whatever made it, as a new roll.
    {"R rolls a keyed roll again, its count before its die",
     {"F4", "F4", "wait", "R"},
     {{6, 4}, {6, 3}, {6, 1}, {6, 2}},
     {R, "1", R, "2", "d6", " rolled 7", R, "again, 2", "d6", " rolled 3"},
     {"2d6 rolled 3", "2d6 rolled 7"}},
    {"R rolls a saved roll again",
     {"C-1", "R"},
     {{8, 6}, {8, 4}},
     {R, "Longsword: d8 plus 3", " rolled 9", R, "again", "Longsword: d8 plus 3", " rolled 7"},
     {"Longsword 1d8+3 rolled 7 [4]", "Longsword 1d8+3 rolled 9 [6]"}},
    {"R after Page Up rolls the roll read",
     {"F8", "wait", "C-1", "PgUp", "R"},
     {{20, 12}, {8, 6}, {20, 5}},
     {R, "1", "d20", " rolled 12", R, "Longsword: d8 plus 3", " rolled 9", R, "1 of 2: 1d20 rolled 12", R, "again, 1",
      "d20", " rolled 5"},
     {"1d20 rolled 5", "Longsword 1d8+3 rolled 9 [6]", "1d20 rolled 12"}},
    {"R rolls a keyed roll with a modifier again",
     {"F8", "+", "2", "wait", "R"},
     {{20, 3}, {20, 15}},
     {R, "1", R, "plus", R, "2", "d20 plus 2", " rolled 5", R, "again", "d20 plus 2", " rolled 17"},
     {"1d20+2 rolled 17", "1d20+2 rolled 5"}},
    {"R drops a waiting roll",
     {"F8", "wait", "F4", "R"},
     {{20, 12}, {20, 3}},
     {R, "1", "d20", " rolled 12", R, "1", R, "again, 1", "d20", " rolled 3"},
     {"1d20 rolled 3", "1d20 rolled 12"}},
    {"R before any roll", {"R"}, {}, {R, "no roll yet"}, {}},
    // Backspace with no modifier left takes the last die away; the last one cancels the roll.
    {"Backspace takes the dice off and cancels the roll",
     {"F4", "F4", "BS", "BS", "Enter"},
     {},
     {R, "1", R, "2", R, "d6 deleted", R, "Roll cancelled.", R, "no roll yet"},
     {}},
    {"Backspace after the modifier's sign takes the die, and the roll made before stays for Enter",
     {"F2", "wait", "F8", "+", "BS", "BS", "Enter"},
     {{2, 2}},
     {R, "1", "d2", " rolled 2", R, "1", R, "plus", R, "plus deleted", R, "Roll cancelled.", R,
      "repeating: 1d2 rolled 2"},
     {"1d2 rolled 2"}},
    {"Backspace takes an added kind off and the rest is rolled",
     {"F4", "S-F5", "BS"},
     {{6, 4}},
     {R, "1", R, "1 d8", R, "d8 deleted", "d6", " rolled 4"},
     {"1d6 rolled 4"}},
    // A key without a use answers briefly, and a pending roll goes on.
    {"a key without a use", {"x"}, {}, {R, "No use here; F1 for help."}, {}},
    {"a key without a use while a roll waits",
     {"F8", "x"},
     {{20, 11}},
     {R, "1", R, "No use here; F1 for help.", "d20", " rolled 11"},
     {"1d20 rolled 11"}},
};

// Check resets the fixture for each row, so the rows do not depend on their order and one can be
// added anywhere.
TEST_F(RollKeysTest, EveryKeySequenceIsSpokenStepByStepAndWritten) {
  for (const Row& row : kRows) Check(row);
}

// The rolls of an earlier session come before this session's: the review keys say so, Space
// reads their dice as they were kept, R rolls them again as new rolls.
TEST_F(RollKeysTest, EarlierSessionsAreReviewedWithTheirDiceAndRolledAgain) {
  // Builds an entry as an earlier session would have left it. The line and the dice are given as
  // finished text, separate from the roll, so the test can tell kept words from newly made ones.
  const auto entry = [](const char* roll, const char* line, const char* dice, dice::RollForm form) {
    dice::HistoryEntry e;
    e.roll = *dice::ParseRoll(QString::fromUtf8(roll)).roll;
    // Decides how R announces the roll: the entry made by keys comes back as "again, 2" and "d6",
    // the way the die keys would say it.
    e.form = form;
    e.line = QString::fromUtf8(line);
    e.dice = QString::fromUtf8(dice);
    return e;
  };
  // Given oldest first: the 4d6kh3 entry is later read as number 1 and the 2d6 entry as number 2.
  keys_->SetEarlier(
      {entry("4d6kh3", "4d6kh3 rolled 14 [6, 1 dropped, 5, 3]", "6, 1 dropped, 5 and 3", dice::RollForm::Notation),
       entry("2d6", "2d6 rolled 7", "4 and 3", dice::RollForm::Keys)});
  // One roll of this session, 6 + 3 = 9, becomes the third entry, so the first step back lands on
  // 2 of 3, an earlier one.
  SeedForFaces({{8, 6}});
  Press("C-1");
  output_.said.clear();
  keys_->Review(dice::HistoryReview::Move::older);
  Press("Space");
  // The new faces 1 and 6 add up to 7 like the kept 4 and 3. The speech of Space above must still
  // be "4 and 3", which comes from the entry and not from a new draw.
  SeedForFaces({{6, 1}, {6, 6}});
  Press("R");
  // Rolling again added an entry, so the oldest is now 1 of 4, where the step before counted 3.
  keys_->Review(dice::HistoryReview::Move::oldest);
  EXPECT_EQ(output_.said, (std::vector<std::string>{R, "2 of 3, earlier session: 2d6 rolled 7", R, "4 and 3", R,
                                                    "again, 2", "d6", " rolled 7", R,
                                                    "1 of 4, earlier session: 4d6kh3 rolled 14 [6, 1 dropped, 5, 3]"}));
  // Only the two rolls made in this test went through AddHistory; handing over the earlier ones
  // wrote nothing.
  EXPECT_EQ(output_.history, (std::vector<std::string>{"2d6 rolled 7", "Longsword 1d8+3 rolled 9 [6]"}))
      << "the window shows the earlier rolls itself";
}

// Clearing asks first and takes the second press in time; the earlier rolls go too.
TEST_F(RollKeysTest, ClearingTheHistoryAsksFirst) {
  using Clock = dice::SaveConfirmation::Clock;
  // The times are passed in, so the test can be late by seconds without waiting.
  const Clock::time_point t0{};
  // With nothing to clear no question is opened. If this press counted as the first one, the press
  // after the roll, at the same time, would clear at once.
  EXPECT_FALSE(keys_->ClearHistory(t0));
  SeedForFaces({{8, 6}});
  Press("C-1");
  output_.said.clear();
  EXPECT_FALSE(keys_->ClearHistory(t0));
  // A late press does not just fail, it asks anew. That is why the press one second later is the
  // confirming one, although it comes four seconds after the first question.
  EXPECT_FALSE(keys_->ClearHistory(t0 + 3s)) << "too late: asked again";
  EXPECT_TRUE(keys_->ClearHistory(t0 + 4s));
  // Both keys must find nothing: the clearing takes the entries the review walks through and also
  // the roll that R would repeat.
  Press("PgUp");
  Press("R");
  // Starts with the question after the roll, since the speech was cleared before it. The late
  // press asks the same question again in full.
  EXPECT_EQ(output_.said, (std::vector<std::string>{R, "Clear the whole history, 1 in all? Press again to clear.", R,
                                                    "Clear the whole history, 1 in all? Press again to clear.", R,
                                                    "history cleared", R, "no roll yet", R, "no roll yet"}));
}

// The keys return true even when idle, so they count as handled and answer with a reason instead
// of being passed on.
TEST_F(RollKeysTest, TheKeysOfAPendingRollAreAnsweredButArmNothingWhileIdle) {
  for (const char* key : {"+", "-", "5", "a", "d"}) EXPECT_TRUE(Press(key)) << key;
  // Two entries for each of the five keys, a cut-off and an answer.
  EXPECT_EQ(output_.said.size(), 10u);
  EXPECT_FALSE(clock_->Armed());
  EXPECT_TRUE(keys_->Pending().Empty());
}

// A failing output ends the key at the failing call, as an exception through the window's
// guard does: a die key whose cut-off fails has stacked its die but arms no roll.
TEST_F(RollKeysTest, AFailingCutOffEndsTheKeyBeforeTheRollIsArmed) {
  // Only the cut-off throws, so the failure strikes between the stacking of the die and whatever
  // the key does after it.
  class FailingOutput final : public dice::RollOutput {
   public:
    void StopSpeech() override { throw std::runtime_error("stop failed"); }
    void Speak(const QString&) override {}
    void AddHistory(const QString&) override {}
  } failing;
  // Separate keys on the fixture's clock. The clock's tick still leads to the fixture's own keys,
  // which does no harm here because the time is not moved.
  dice::RollKeys keys(failing, *clock_);
  // The three checks after this fix the order inside Die: the die is stacked before the cut-off,
  // so the count is 1, while the clock is started and the text for Enter is set only after it.
  EXPECT_THROW(keys.Die(6), std::runtime_error);
  EXPECT_FALSE(clock_->Armed());
  EXPECT_EQ(keys.Pending().Count(), 1);
  EXPECT_TRUE(keys.LastRoll().isEmpty());
}

TEST(PendingRoll, DiceStopAtTheNotationsLimit) {
  dice::PendingRoll pending;
  // Stack returns the new count, so 0 is free to mean refused. ASSERT stops at the first wrong
  // count instead of reporting the same fault up to a hundred times.
  for (int i = 1; i <= dice::kMaxDice; ++i) ASSERT_EQ(pending.Stack(6), i);
  EXPECT_EQ(pending.Stack(6), 0) << "no die past kMaxDice";
  EXPECT_EQ(pending.AddKind(8), 0);
  // The refused dice left no trace: it is still 100d6, without a d8.
  EXPECT_EQ(pending.Expression(), *dice::ParseRoll(QStringLiteral("100d6")).roll);
  EXPECT_EQ(pending.Stack(8), 1) << "another kind starts over";

  pending.Clear();
  pending.Stack(4);
  // Starts from the single d4 and adds 99 dice, d6 for odd i and d8 for even: 1 + 50 + 49 = 100.
  // No kind comes near the limit by itself, so the refusal below can only come from the sum.
  for (int i = 1; i < dice::kMaxDice; ++i) ASSERT_GT(pending.AddKind(i % 2 ? 6 : 8), 0);
  EXPECT_EQ(pending.AddKind(4), 0) << "the limit is for all kinds together";
}

TEST_F(RollKeysTest, ADieKeyPastTheLimitSaysSoAndTheRollFollows) {
  // The time does not move between the presses, so no tick comes and all hundred dice stay in one
  // pending roll.
  for (int i = 0; i < dice::kMaxDice; ++i) keys_->Die(6);
  output_.said.clear();
  // The two ways to add a die, stacking the same kind and adding another, must be refused with the
  // same words.
  keys_->Die(6);
  keys_->AddDie(8);
  EXPECT_EQ(output_.said, (std::vector<std::string>{R, "100 dice at most.", R, "100 dice at most."}));
  EXPECT_EQ(keys_->LastRoll(), QStringLiteral("100")) << "Enter still repeats the count";
  // The time has stood still since the first key, so one step of 550 ms reaches the deadline.
  clock_->Advance(550ms);
  ASSERT_EQ(output_.history.size(), 1u);
  // The generator is not seeded here, so the total is unknown and only the beginning of the line
  // is compared.
  EXPECT_TRUE(QString::fromStdString(output_.history.front()).startsWith(QStringLiteral("100d6 rolled ")));
}

TEST(PendingRoll, TheModifierTakesAsManyDigitsAsItsLimitHas) {
  // The three nines below are written out by hand; should the limit change, this stops the build
  // so that the test is adapted with it.
  static_assert(dice::kMaxModifierDigits == 3);
  dice::PendingRoll pending;
  pending.Stack(20);
  // A digit before a sign is refused and not stored, or the 1 would turn up in the constant
  // checked below.
  EXPECT_EQ(pending.AddDigit(1), dice::PendingRoll::Digit::NoSign);
  pending.Sign(-1);
  for (int digit : {9, 9, 9}) EXPECT_EQ(pending.AddDigit(digit), dice::PendingRoll::Digit::Added);
  EXPECT_EQ(pending.AddDigit(9), dice::PendingRoll::Digit::TooMany);
  // The digits build -999, sign included, and the refused fourth nine has not altered it.
  EXPECT_EQ(pending.Expression().constant, -dice::kMaxModifier);
  EXPECT_FALSE(pending.IsPlain());
  pending.Clear();
  EXPECT_TRUE(pending.Empty());
  // Clear takes the sign and the digits as well as the dice, so the expression equals a newly made
  // one.
  EXPECT_EQ(pending.Expression(), dice::RollExpression{});
}

// The German table installed as the program installs it at start: the same keys, the
// table's own words and letters.
class GermanRollKeysTest : public RollKeysTest {
 protected:
  // Runs after the base constructor has already made the keys. The ASSERTs end the set-up at the
  // first failure, and the test body is then skipped, so the rows are not compared with another
  // language's words.
  void SetUp() override {
    ASSERT_TRUE(resources::LoadStringTable(table_, QLocale(QStringLiteral("de"))));
    ASSERT_EQ(resources::StringTableLanguage(table_), QStringLiteral("de"));
    ASSERT_TRUE(QCoreApplication::installTranslator(&table_));
    // The default locale belongs to the whole process, so it has to be put back in TearDown or the
    // tests that run later would see German.
    QLocale::setDefault(QLocale(QStringLiteral("de")));
  }
  // GoogleTest calls this even when SetUp failed halfway, so the other tests get their language
  // back in that case too.
  void TearDown() override {
    QCoreApplication::removeTranslator(&table_);
    QLocale::setDefault(saved_);
  }

  // Must exist as long as it is installed, since the application keeps only a pointer to it; as a
  // member it outlasts TearDown.
  QTranslator table_;
  // A default-constructed QLocale takes on the current default. The member is made before SetUp
  // changes that default, so it holds the one to restore.
  QLocale saved_;
};

TEST_F(GermanRollKeysTest, EveryStepIsSpokenAndWrittenInGerman) {
  // Speech and history differ here in ways the English rows do not: F9 is spoken as
  // "Prozentwürfel" but written "1W100", and the natural phrases begin with a capital when spoken
  // but follow a colon in lower case when written. The written "adv" is the same in both
  // languages.
  const Row rows[] = {
      {"2W20",
       {"F8", "F8", "wait", "Enter"},
       {{20, 13}, {20, 10}},
       {R, "1", R, "2", "W20", "ergibt 23", R, "Wiederholung: 2W20 ergibt 23"},
       {"2W20 ergibt 23"}},
      {"a natural 20",
       {"F8"},
       {{20, 20}},
       {R, "1", "W20", "Eine natürliche 20. Gut gemacht, Meister!"},
       {"1W20: eine natürliche 20. Gut gemacht, Meister!"}},
      {"a natural one",
       {"F8"},
       {{20, 1}},
       {R, "1", "W20", "Eine natürliche Eins. Igitt."},
       {"1W20: eine natürliche Eins. Igitt."}},
      {"3W6",
       {"F4", "F4", "F4"},
       {{6, 3}, {6, 4}, {6, 4}},
       {R, "1", R, "2", R, "3", "W6", "ergibt 11"},
       {"3W6 ergibt 11"}},
      {"percentage dice", {"F9"}, {{100, 57}}, {R, "1", "Prozentwürfel", "ergibt 57"}, {"1W100 ergibt 57"}},
      {"a modifier",
       {"F8", "+", "5", "wait", "Space"},
       {{20, 12}},
       {R, "1", R, "plus", R, "5", "W20 plus 5", "ergibt 17", R, "12"},
       {"1W20+5 ergibt 17"}},
      {"advantage",
       {"F8", "a", "wait", "Space"},
       {{20, 3}, {20, 20}},
       {R, "1", R, "Vorteil", "W20 mit Vorteil,", "Eine natürliche 20. Gut gemacht, Meister!", R,
        "3 gestrichen und 20"},
       {"1W20 adv: eine natürliche 20. Gut gemacht, Meister! [3 gestrichen, 20]"}},
      {"a natural one and its total",
       {"F8", "-", "2"},
       {{20, 1}},
       {R, "1", R, "minus", R, "2", "W20 minus 2", "Eine natürliche Eins. Igitt. Insgesamt -1."},
       {"1W20-2: eine natürliche Eins. Igitt. Insgesamt -1."}},
      {"a pool",
       {"F4", "F4", "S-F5", "wait", "Space"},
       {{6, 4}, {6, 3}, {8, 6}},
       {R, "1", R, "2", R, "1 W8", "2 W6 plus W8", "ergibt 13", R, "4, 3 und 6"},
       {"2W6+1W8 ergibt 13"}},
  };
  // The inherited Check resets only the keys, the clock and the output, so the installed table
  // stays in place from row to row.
  for (const Row& row : rows) Check(row);

  output_.said.clear();
  keys_->Help();
  // Fatal on purpose: the next line reads the second entry, which must exist.
  ASSERT_EQ(output_.said.size(), 2u);
  EXPECT_NE(output_.said[1].find("Würfle mit den Funktionstasten."), std::string::npos) << output_.said[1];
}

TEST_F(GermanRollKeysTest, BigTotalsAreWrittenAsTheVoiceReadsThemWithoutGrouping) {
  // Twenty d100 total about 1000: the first seed that reaches four digits.
  int total = 0;
  std::uint32_t seed = 1;
  // The sum of twenty d100 averages 1010, so a fitting seed turns up soon, although the loop
  // itself has no upper bound.
  for (;; ++seed) {
    SetRandSeed(seed);
    total = 0;
    // Random(100) gives 0 to 99, hence the + 1. The total is started again from 0 for each seed.
    for (int i = 0; i < 20; ++i) total += Random(100) + 1;
    if (total >= 1000) break;
  }
  // The search has used up the draws, so the generator is set back to the same seed. The roll must
  // then draw its twenty dice in the same way as the loop for the totals to agree.
  SetRandSeed(seed);
  for (int i = 0; i < 20; ++i) keys_->Die(100);
  // The twenty keys came without the time moving, so this one step makes the roll.
  clock_->Advance(550ms);
  // "1.034" would be read as a break between "one" and "thirty-four".
  EXPECT_EQ(output_.said.back(), "ergibt " + std::to_string(total));
  // std::to_string writes no grouping for an int, so the history line must have its digits
  // unbroken as well.
  EXPECT_EQ(output_.history.front(), "20W100 ergibt " + std::to_string(total));
}

}  // namespace

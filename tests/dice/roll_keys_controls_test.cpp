// SPDX-License-Identifier: GPL-3.0-or-later
// The player's controls over the roll's keys, with no window: the history reviewed by ear,
// copying, brief speech and saving the last roll, each as the exact words spoken, over a fake
// output and clock and a seeded generator.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dice/notation/RollParser.h"
#include "dice/play/RollKeys.h"
#include "dice/play/RollMemory.h"
#include "platform/Random.h"

namespace {

using dice::HistoryReview;
using Move = HistoryReview::Move;
using namespace std::chrono_literals;

dice::RollExpression Notation(const char16_t* text) { return *dice::ParseRoll(text).roll; }

const char* const R = "<stop>";

class Output final : public dice::RollOutput, public dice::RollClock {
 public:
  void StopSpeech() override { spoken.push_back(R); }
  void Speak(const QString& text) override { spoken.push_back(text.toStdString()); }
  void AddHistory(const QString& line) override { history.push_back(line.toStdString()); }
  void Start(std::chrono::milliseconds) override { armed = true; }
  void Stop() override { armed = false; }

  // What was said since the last call.
  std::vector<std::string> Said() { return std::exchange(spoken, {}); }

  std::vector<std::string> spoken;
  std::vector<std::string> history;
  bool armed = false;
};

// The first seed whose next draws of a die with sides are these faces; the generator is left
// seeded with it.
void SeedFaces(int sides, std::vector<int> faces) {
  for (std::uint32_t seed = 1; seed < 2000000; ++seed) {
    SetRandSeed(seed);
    bool match = true;
    for (int face : faces) match = match && Random(sides) + 1 == face;
    if (match) return SetRandSeed(seed);
  }
  FAIL() << "no seed draws these faces";
}

class ControlsTest : public ::testing::Test {
 protected:
  // A plain roll of count dice with sides showing faces, as the keys and the clock make it.
  void Roll(int count, int sides, std::vector<int> faces) {
    SeedFaces(sides, std::move(faces));
    for (int i = 0; i < count; ++i) keys_.Die(sides);
    keys_.Tick();
    out_.Said();
  }

  Output out_;
  dice::RollKeys keys_{out_, out_};
  const dice::SaveConfirmation::Clock::time_point t0_{};
};

TEST_F(ControlsTest, ReviewWalksTheHistoryAsWritten) {
  keys_.Review(Move::older);
  EXPECT_EQ(out_.Said(), (std::vector<std::string>{R, "no roll yet"}));
  EXPECT_EQ(keys_.Copy().toStdString(), "");
  EXPECT_EQ(out_.Said(), (std::vector<std::string>{R, "no roll yet"}));

  Roll(2, 20, {11, 12});
  Roll(1, 6, {4});
  Roll(1, 8, {8});
  EXPECT_EQ(out_.history, (std::vector<std::string>{"2d20 rolled 23", "1d6 rolled 4", "1d8 rolled 8"}));
  const std::pair<Move, const char*> steps[] = {
      {Move::older, "2 of 3: 1d6 rolled 4"},
      {Move::older, "1 of 3: 2d20 rolled 23"},
      {Move::older, "first"},
      {Move::newest, "3 of 3: 1d8 rolled 8"},
      {Move::newer, "last"},
      {Move::oldest, "1 of 3: 2d20 rolled 23"},
      {Move::newer, "2 of 3: 1d6 rolled 4"},
  };
  for (const auto& [move, said] : steps) {
    keys_.Review(move);
    EXPECT_EQ(out_.Said(), (std::vector<std::string>{R, said}));
  }
  EXPECT_EQ(keys_.Copy().toStdString(), "1d6 rolled 4") << "the entry last spoken";
  EXPECT_EQ(out_.Said(), (std::vector<std::string>{R, "copied"}));

  // A new roll: the review starts again from it, and it is what Ctrl+C copies.
  Roll(1, 4, {2});
  EXPECT_EQ(keys_.Copy().toStdString(), "1d4 rolled 2");
  keys_.Review(Move::older);
  EXPECT_EQ(out_.Said(), (std::vector<std::string>{R, "copied", R, "3 of 4: 1d8 rolled 8"}));
}

// Every history entry keeps its dice: Space reads those of the entry last heard, the newest
// or the one the review keys read, keyed rolls as they always were, typed ones as their
// brackets write them.
TEST_F(ControlsTest, SpaceReadsTheDiceOfTheEntryLastHeard) {
  Roll(3, 6, {4, 3, 6});
  SeedFaces(6, {6, 1, 5, 3});
  ASSERT_TRUE(keys_.Typed(QStringLiteral("4d6kh3")));
  out_.Said();
  SeedFaces(20, {7, 15});
  keys_.Die(20);
  keys_.SetAdvantage(dice::Advantage::Advantage);
  keys_.Tick();
  out_.Said();
  EXPECT_EQ(out_.history, (std::vector<std::string>{"3d6 rolled 13", "4d6kh3 rolled 14 [6, 1 dropped, 5, 3]",
                                                    "1d20 adv rolled 15 [7 dropped, 15]"}));
  const std::pair<std::function<void()>, std::vector<std::string>> steps[] = {
      {[&] { keys_.ReadLastDice(); }, {R, "7 dropped and 15"}},
      {[&] { keys_.Review(Move::older); }, {R, "2 of 3: 4d6kh3 rolled 14 [6, 1 dropped, 5, 3]"}},
      {[&] { keys_.ReadLastDice(); }, {R, "6, 1 dropped, 5 and 3"}},
      {[&] { keys_.Review(Move::older); }, {R, "1 of 3: 3d6 rolled 13"}},
      {[&] { keys_.ReadLastDice(); }, {R, "4, 3 and 6"}},
      {[&] { keys_.Review(Move::older); }, {R, "first"}},
      {[&] { keys_.ReadLastDice(); }, {R, "4, 3 and 6"}},
      {[&] { keys_.Review(Move::newest); }, {R, "3 of 3: 1d20 adv rolled 15 [7 dropped, 15]"}},
      {[&] { keys_.ReadLastDice(); }, {R, "7 dropped and 15"}},
  };
  for (const auto& [key, said] : steps) {
    key();
    EXPECT_EQ(out_.Said(), said);
  }
  // After Page Up, a new roll is the one heard last.
  keys_.Review(Move::oldest);
  Roll(1, 8, {2});
  keys_.ReadLastDice();
  EXPECT_EQ(out_.Said(), (std::vector<std::string>{R, "2"}));
}

TEST_F(ControlsTest, BriefSpeechSaysTheResultAlone) {
  struct Case {
    const char* what;
    std::function<void()> keys;  // the keys before the one that rolls
    std::function<void()> roll;
    int sides;
    std::vector<int> faces;
    std::vector<std::string> full, brief;  // said from the key that rolls on
  };
  dice::RollKeys& k = keys_;
  k.SetSavedRolls({{1, QStringLiteral("Longsword"), Notation(u"1d8+3"), {}}});
  const auto tick = [&] { k.Tick(); };
  const Case cases[] = {
      {"a plain roll",
       [&] {
         k.Die(6);
         k.Die(6);
       },
       tick,
       6,
       {3, 4},
       {"d6", " rolled 7"},
       {"7"}},
      {"a natural 20",
       [&] { k.Die(20); },
       tick,
       20,
       {20},
       {"d20", "rolled a natural 20. Good job master!"},
       {"natural 20"}},
      {"a natural one with a modifier",
       [&] {
         k.Die(20);
         k.Sign(1);
         k.Digit(4);
       },
       tick,
       20,
       {1},
       {"d20 plus 4", "rolled a natural one. Yuck. Total 5."},
       {"natural one, total 5"}},
      {"advantage",
       [&] {
         k.Die(20);
         k.SetAdvantage(dice::Advantage::Advantage);
       },
       tick,
       20,
       {5, 14},
       {"d20 with advantage,", " rolled 14"},
       {"14"}},
      {"a saved roll", [] {}, [&] { k.Saved(1); }, 8, {6}, {R, "Longsword: d8 plus 3", " rolled 9"}, {R, "9"}},
  };
  for (const bool brief : {false, true}) {
    k.SetBrief(brief);
    for (const Case& c : cases) {
      SeedFaces(c.sides, c.faces);
      const std::size_t lines = out_.history.size();
      c.keys();
      out_.Said();
      c.roll();
      EXPECT_EQ(out_.Said(), brief ? c.brief : c.full) << c.what << (brief ? ", brief" : ", full");
      EXPECT_EQ(out_.history.size(), lines + 1) << c.what << ": the history is the same either way";
    }
  }
  EXPECT_EQ(out_.history[0], out_.history[5]);
  k.Die(4);
  k.Sign(-1);
  EXPECT_EQ(out_.Said(), (std::vector<std::string>{R, "1", R, "minus"})) << "brief keeps each key's own answer";
  k.Tick();
  out_.Said();

  k.SetBrief(false);
  k.ToggleBrief();
  EXPECT_TRUE(k.Brief());
  k.ToggleBrief();
  EXPECT_FALSE(k.Brief());
  EXPECT_EQ(out_.Said(), (std::vector<std::string>{R, "brief", R, "full"}));
}

TEST_F(ControlsTest, SavingTheLastRollAsksBeforeReplacingAnother) {
  EXPECT_FALSE(keys_.SaveLast(3, t0_));
  EXPECT_EQ(out_.Said(), (std::vector<std::string>{R, "no roll yet"}));

  keys_.SetSavedRolls({{1, QStringLiteral("Longsword"), Notation(u"1d8+3"), {}}});
  Roll(2, 6, {1, 2});
  const std::optional<dice::SavedRoll> plain = keys_.SaveLast(3, t0_);
  ASSERT_TRUE(plain);
  EXPECT_EQ(*plain, (dice::SavedRoll{3, QStringLiteral("2d6"), Notation(u"2d6"), {}})) << "named by its notation";
  EXPECT_EQ(out_.Said(), (std::vector<std::string>{R, "saved on Control 3"}));

  // A saved roll keeps its name on another slot; the slot holding another roll asks first.
  SeedFaces(8, {2});
  keys_.Saved(1);
  out_.Said();
  ASSERT_TRUE(keys_.SaveLast(2, t0_));
  EXPECT_FALSE(keys_.SaveLast(3, t0_ + 10s));
  EXPECT_EQ(out_.Said(),
            (std::vector<std::string>{R, "saved on Control 2", R, "Control 3 holds 2d6; press again to replace"}));
  const std::optional<dice::SavedRoll> replaced = keys_.SaveLast(3, t0_ + 11s);
  ASSERT_TRUE(replaced);
  EXPECT_EQ(replaced->name.toStdString(), "Longsword");
  EXPECT_EQ(out_.Said(), (std::vector<std::string>{R, "saved on Control 3"}));
  // The same roll again needs no second press.
  EXPECT_TRUE(keys_.SaveLast(3, t0_ + 60s));
  out_.Said();

  std::vector<int> taken;
  for (const dice::SavedRoll& roll : keys_.SavedRolls()) taken.push_back(roll.slot);
  EXPECT_EQ(taken, (std::vector<int>{1, 2, 3}));
  SeedFaces(8, {5});
  keys_.Saved(3);
  EXPECT_EQ(out_.Said(), (std::vector<std::string>{R, "Longsword: d8 plus 3", " rolled 8"}));

  // A pending roll goes on while the last one is saved.
  keys_.Die(20);
  ASSERT_TRUE(keys_.SaveLast(4, t0_ + 61s));
  EXPECT_TRUE(out_.armed);
}

TEST(HistoryReview, EndsAndANewEntry) {
  HistoryReview review;
  EXPECT_EQ(review.Go(Move::newest).kind, HistoryReview::Step::Kind::empty);
  dice::HistoryEntry entry;
  entry.line = QStringLiteral("a");
  review.Add(entry);
  EXPECT_EQ(review.Go(Move::older).kind, HistoryReview::Step::Kind::first);
  EXPECT_EQ(review.Go(Move::newer).kind, HistoryReview::Step::Kind::last);
  EXPECT_EQ(review.LastSpoken(), QStringLiteral("a"));
}

TEST(SaveConfirmation, ASecondPressOfTheSameSlotInTimeReplaces) {
  dice::SaveConfirmation confirm;
  const dice::SaveConfirmation::Clock::time_point t0{};
  EXPECT_TRUE(confirm.Press(3, false, t0)) << "a free slot saves at once";
  EXPECT_FALSE(confirm.Press(3, true, t0));
  EXPECT_TRUE(confirm.Press(3, true, t0 + 2000ms));
  EXPECT_FALSE(confirm.Press(3, true, t0 + 3000ms)) << "the confirmation is used up";
  EXPECT_FALSE(confirm.Press(3, true, t0 + 5001ms)) << "too late: asked again";
  EXPECT_FALSE(confirm.Press(4, true, t0 + 5002ms)) << "another slot asks for itself";
  EXPECT_FALSE(confirm.Press(3, true, t0 + 5003ms));
  EXPECT_TRUE(confirm.Press(3, true, t0 + 5004ms));
}

}  // namespace

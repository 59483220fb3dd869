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
#include "platform/Random.h"
#include "tests/support/seed.h"

namespace {

const std::string kStop = "<stop>";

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
  Recorder out_;
  dice::RollKeys keys_{out_, out_};
};

TEST_F(TypedRollTest, ALineRollsAtOnceAndEnterAndSpaceSayItAgain) {
  SeedForFaces({{6, 6}, {6, 1}, {6, 5}, {6, 3}});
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
  keys_.Tick();
  EXPECT_EQ(out_.history.size(), 1u);
}

TEST_F(TypedRollTest, SavedRollsTakeTheNotation) {
  const auto roll = [](const char* text) { return *dice::ParseRoll(QString::fromUtf8(text)).roll; };
  keys_.SetSavedRolls({{1, QStringLiteral("Abilities"), roll("4d6kh3"), {}},
                       {2, QStringLiteral("Pool"), roll("3d10>=8"), QStringLiteral("Dex")}});
  SeedForFaces({{6, 2}, {6, 2}, {6, 4}, {6, 6}});
  keys_.Saved(1);
  SeedForFaces({{10, 9}, {10, 1}, {10, 10}});
  keys_.Saved(2);
  EXPECT_EQ(out_.said, (std::vector<std::string>{kStop, "Abilities: 4 d6 keep highest 3", " rolled 12", kStop,
                                                 "Pool Dex: 3 d10, successes on 8 or more", " rolled 2 successes"}));
  EXPECT_EQ(out_.history, (std::vector<std::string>{"Abilities 4d6kh3 rolled 12 [2, 2 dropped, 4, 6]",
                                                    "Pool Dex 3d10>=8 rolled 2 successes [9, 1, 10]"}));
  out_.said.clear();
  keys_.TableHelp();
  ASSERT_EQ(out_.said.size(), 2u);
  EXPECT_NE(out_.said[1].find("Control 1: Abilities, 4 d6 keep highest 3. Control 2: Pool, 3 d10, successes on 8 or "
                              "more."),
            std::string::npos)
      << out_.said[1];
}

}  // namespace

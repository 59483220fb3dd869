// SPDX-License-Identifier: GPL-3.0-or-later
// The roll controller driven through the real window: real key events, the real roll
// timer, the recording engine's log of resets and texts, and the history pane.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <array>
#include <cmath>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "WindowFixture.h"

using namespace ui_test;

namespace {

// The first draws of the process, taken before any test seeds the generator: the unit's
// initialisation must have seeded it (not left it at the engine's default seed).
class SeedProbe : public ::testing::Environment {
 public:
  void SetUp() override {
    for (int i = 0; i < 4; ++i) first.push_back(Random(1 << 30));
  }
  static inline std::vector<std::int32_t> first;
};
[[maybe_unused]] const auto* const g_probe = ::testing::AddGlobalTestEnvironment(new SeedProbe);

TEST(FrmMainUnit, SeedsTheGeneratorBeforeTheProgramRuns) {
  ASSERT_EQ(SeedProbe::first.size(), 4u);
  // std::mt19937's default seed: what the generator would hold if nobody had seeded it.
  SetRandSeed(5489u);
  std::vector<std::int32_t> unseeded;
  for (int i = 0; i < 4; ++i) unseeded.push_back(Random(1 << 30));
  EXPECT_NE(SeedProbe::first, unseeded);
}

using RollTest = WindowTest;

struct StackCase {
  const char* name;
  std::vector<Qt::Key> keys;
  std::vector<const char*> counts;  // spoken after each key
  int sides;
  const char* dicePhrase;
};

const StackCase kStackCases[] = {
    {"F2", {Qt::Key_F2}, {"1"}, 2, "d2"},
    {"F3", {Qt::Key_F3}, {"1"}, 4, "d4"},
    {"F4", {Qt::Key_F4}, {"1"}, 6, "d6"},
    {"F5", {Qt::Key_F5}, {"1"}, 8, "d8"},
    {"F6", {Qt::Key_F6}, {"1"}, 10, "d10"},
    {"F7", {Qt::Key_F7}, {"1"}, 12, "d12"},
    {"F8", {Qt::Key_F8}, {"1"}, 20, "d20"},
    {"F9", {Qt::Key_F9}, {"1"}, 100, "percentage dice"},
    {"F4 twice stacks", {Qt::Key_F4, Qt::Key_F4}, {"1", "2"}, 6, "d6"},
    {"F4 five times", {Qt::Key_F4, Qt::Key_F4, Qt::Key_F4, Qt::Key_F4, Qt::Key_F4}, {"1", "2", "3", "4", "5"}, 6, "d6"},
    {"F2 then F8 drops the d2", {Qt::Key_F2, Qt::Key_F8}, {"1", "1"}, 20, "d20"},
    {"F4 F4 F9 F9 keeps only the d100s",
     {Qt::Key_F4, Qt::Key_F4, Qt::Key_F9, Qt::Key_F9},
     {"1", "2", "1", "2"},
     100,
     "percentage dice"},
};

TEST_F(RollTest, StacksDiceAndRollsThemTogetherAfterTheLastKey) {
  for (const StackCase& c : kStackCases) {
    SCOPED_TRACE(c.name);
    runtime_.ClearLog();
    history_->clear();
    // Dice rolled: the run of equal keys at the end.
    int rolled = 0;
    for (auto k = c.keys.rbegin(); k != c.keys.rend() && *k == c.keys.back(); ++k) ++rolled;
    const std::vector<int> values = PeekRolls(777u, c.sides, rolled);
    const int total = std::accumulate(values.begin(), values.end(), 0);
    ASSERT_FALSE(rolled == 1 && c.sides == 20 && (total == 20 || total == 1)) << "pick a seed without a natural";

    for (Qt::Key key : c.keys) Key(key);
    std::vector<std::string> expected;
    for (const char* spoken : c.counts) {
      expected.push_back(kReset);
      expected.push_back(Said(QString::fromLatin1(spoken)));
    }
    EXPECT_EQ(Speech(), expected) << "before the roll";
    EXPECT_TRUE(HistoryLines().isEmpty());

    WaitForRoll();
    const QString result = QStringLiteral(" rolled %1").arg(total);
    expected.push_back(Said(QString::fromLatin1(c.dicePhrase)));
    expected.push_back(Said(result));
    EXPECT_EQ(Speech(), expected);
    EXPECT_EQ(HistoryLines(), QStringList{QString::number(rolled) + QString::fromLatin1(c.dicePhrase) + result});
    EXPECT_FALSE(timer_->isActive());
  }
}

struct ResultCase {
  Qt::Key key;
  int presses;
  int sides;
  int total;
  const char* line;    // the history line
  const char* phrase;  // the result phrase spoken
};

TEST_F(RollTest, NaturalPhrasesOnlyForASingleD20) {
  const ResultCase cases[] = {
      {Qt::Key_F8, 1, 20, 20, "1d20rolled a natural 20. Good job master!", "rolled a natural 20. Good job master!"},
      {Qt::Key_F8, 1, 20, 1, "1d20rolled a natural one. Yuck.", "rolled a natural one. Yuck."},
      {Qt::Key_F8, 1, 20, 13, "1d20 rolled 13", " rolled 13"},
      {Qt::Key_F8, 2, 20, 20, "2d20 rolled 20", " rolled 20"},
      {Qt::Key_F8, 2, 20, 2, "2d20 rolled 2", " rolled 2"},
      {Qt::Key_F2, 1, 2, 1, "1d2 rolled 1", " rolled 1"},
      {Qt::Key_F9, 1, 100, 20, "1percentage dice rolled 20", " rolled 20"},
      {Qt::Key_F9, 1, 100, 57, "1percentage dice rolled 57", " rolled 57"},
  };
  for (const ResultCase& c : cases) {
    SCOPED_TRACE(c.line);
    history_->clear();
    SeedForTotal(c.sides, c.presses, c.total);
    for (int i = 0; i < c.presses; ++i) Key(c.key);
    runtime_.ClearLog();
    WaitForRoll();
    const QString dice = c.sides == 100 ? QStringLiteral("percentage dice") : QStringLiteral("d%1").arg(c.sides);
    EXPECT_EQ(Speech(), (std::vector<std::string>{Said(dice), Said(QString::fromLatin1(c.phrase))}));
    EXPECT_EQ(HistoryLines(), QStringList{QString::fromLatin1(c.line)});
  }
}

TEST_F(RollTest, HistoryShowsTheNewestRollFirstAndTheNextKeyStartsAFreshStack) {
  const auto d2 = PeekRolls(11u, 2, 1);
  Key(Qt::Key_F2);
  WaitForRoll();
  const auto d4 = PeekRolls(12u, 4, 1);
  runtime_.ClearLog();
  Key(Qt::Key_F3);
  EXPECT_EQ(Speech(), (std::vector<std::string>{kReset, Said(QStringLiteral("1"))}));
  WaitForRoll();
  Key(Qt::Key_F3);
  WaitForRoll();
  ASSERT_EQ(HistoryLines().size(), 3);
  EXPECT_EQ(HistoryLines().at(1), QStringLiteral("1d4 rolled %1").arg(d4[0]));
  EXPECT_EQ(HistoryLines().at(2), QStringLiteral("1d2 rolled %1").arg(d2[0]));
  EXPECT_EQ(history_->textCursor().position(), 0) << "the caret stays on the newest line";
}

// Enter goes to History (which holds the focus) or straight to the window; either way it
// is handled once.
class RepeatTest : public WindowTest, public ::testing::WithParamInterface<bool> {
 protected:
  void Enter() { QTest::keyClick(GetParam() ? static_cast<QWidget*>(window_.get()) : history_.data(), Qt::Key_Return); }
};

TEST_P(RepeatTest, EnterBeforeAnyDieDoesNothing) {
  Enter();
  QTest::keyClick(history_.data(), Qt::Key_A);
  EXPECT_TRUE(Speech().empty());
  EXPECT_TRUE(shown_.Shown().isEmpty());
}

TEST_P(RepeatTest, EnterWhileStackingRepeatsTheCountAndTheRollStillFollows) {
  for (int i = 0; i < 3; ++i) Key(Qt::Key_F4);
  const auto values = PeekRolls(5u, 6, 3);
  runtime_.ClearLog();
  Enter();
  EXPECT_EQ(Speech(), (std::vector<std::string>{kReset, Said(QStringLiteral("repeating: 3"))}));
  WaitForRoll();
  const QString result = QStringLiteral(" rolled %1").arg(values[0] + values[1] + values[2]);
  EXPECT_EQ(Speech(), (std::vector<std::string>{kReset, Said(QStringLiteral("repeating: 3")),
                                                Said(QStringLiteral("d6")), Said(result)}));
  EXPECT_EQ(HistoryLines(), QStringList{QStringLiteral("3d6") + result});
}

TEST_P(RepeatTest, EnterAfterARollRepeatsTheWholeLineAndLeavesHistoryAlone) {
  SeedForTotal(20, 1, 20);
  Key(Qt::Key_F8);
  WaitForRoll();
  const QString text = history_->toPlainText();
  runtime_.ClearLog();
  Enter();
  Enter();
  const std::string repeat = Said(QStringLiteral("repeating: 1d20rolled a natural 20. Good job master!"));
  EXPECT_EQ(Speech(), (std::vector<std::string>{kReset, repeat, kReset, repeat}));
  EXPECT_EQ(history_->toPlainText(), text) << "Enter is not inserted";
  EXPECT_FALSE(timer_->isActive());
}

INSTANTIATE_TEST_SUITE_P(ToHistoryOrWindow, RepeatTest, ::testing::Bool(),
                         [](const auto& param) { return param.param ? "Window" : "History"; });

TEST_F(RollTest, HelpWhileStackingIsSpokenAndThePendingRollFollowsIt) {
  const auto values = PeekRolls(9u, 6, 2);
  Key(Qt::Key_F4);
  Key(Qt::Key_F4);
  Key(Qt::Key_F1);
  WaitForRoll();
  EXPECT_EQ(Speech(), (std::vector<std::string>{kReset, Said(QStringLiteral("1")), kReset, Said(QStringLiteral("2")),
                                                kReset, Said(kHelp), Said(QStringLiteral("d6")),
                                                Said(QStringLiteral(" rolled %1").arg(values[0] + values[1]))}));
  EXPECT_EQ(HistoryLines().size(), 1);
}

TEST_F(RollTest, HelpWhenIdleArmsNoRoll) {
  Key(Qt::Key_F1);
  EXPECT_EQ(Speech(), (std::vector<std::string>{kReset, Said(kHelp)}));
  EXPECT_FALSE(timer_->isActive());
}

// A failing engine: the handler ends at the failing call, its error is shown once, and the
// window carries on.
TEST_F(RollTest, SpeechErrorInAHandlerIsShownOnceAndNoRollFollows) {
  // A roll to repeat later.
  Key(Qt::Key_F2);
  WaitForRoll();
  struct Case {
    const char* name;
    Qt::Key key;
  } cases[] = {{"die key", Qt::Key_F4}, {"help", Qt::Key_F1}, {"repeat", Qt::Key_Return}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    runtime_.ClearLog();
    shown_.Clear();
    runtime_.failures().audioReset = E_FAIL;
    Key(c.key);
    EXPECT_EQ(shown_.Shown().size(), 1) << shown_.Shown().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Speech(), std::vector<std::string>{kReset}) << "nothing spoken after the failed stop";
    EXPECT_FALSE(timer_->isActive()) << "no roll follows";
  }
  EXPECT_EQ(HistoryLines().size(), 1);

  runtime_.failures().audioReset = S_OK;
  runtime_.ClearLog();
  Key(Qt::Key_F4);
  // The failed die key had already stacked its die before the stop failed.
  EXPECT_EQ(Speech(), (std::vector<std::string>{kReset, Said(QStringLiteral("2"))}));
  WaitForRoll();
  ASSERT_EQ(HistoryLines().size(), 2);
  EXPECT_TRUE(HistoryLines().front().startsWith(QStringLiteral("2d6 rolled ")));
}

// Start-up: the first mode is selected and the welcome spoken once, or one box says why not.
class StartupTest : public WindowTest {
 protected:
  StartupTest() : WindowTest({"Mode B", "Mode A"}) {}
  void SetUp() override {}
};

TEST_F(StartupTest, SelectsTheFirstModeAndSpeaksTheWelcomeOnce) {
  Open();
  QTRY_VERIFY_WITH_TIMEOUT(!Speech().empty(), 5000);
  EXPECT_EQ(runtime_.Calls({"Enum.Select"}), std::vector<std::string>{"Enum.Select \"Mode B\""});
  EXPECT_EQ(Speech(), std::vector<std::string>{Said(kWelcome)}) << "no stop before the welcome";

  runtime_.ClearLog();
  window_->hide();
  window_->show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(runtime_.log().empty()) << "FormShow runs at the first show only";
  EXPECT_TRUE(shown_.Shown().isEmpty());
}

TEST_F(StartupTest, AChosenVoiceIsSelectedByNameAndItsEngineTakesTheRate) {
  struct Case {
    const char* voice;
    std::optional<std::uint32_t> rate;
    const char* selected;
    std::vector<std::string> afterSelection;  // speed calls after the selection's range probe, then the welcome
  };
  const std::string welcome = Said(kWelcome);
  const Case cases[] = {
      {"mode a", 300, "Mode A", {"SpeedSet 300", welcome}},  // the component's lookup ignores case
      {"", 120, "Mode B", {"SpeedSet 120", welcome}},        // a rate alone: the first mode
      {"Mode A", std::nullopt, "Mode A", {welcome}},         // a voice alone: the engine's own rate
  };
  for (const Case& c : cases) {
    window_.reset();
    runtime_.ClearLog();
    Open([&](TMain& w) { w.ChooseVoice(QString::fromLatin1(c.voice), c.rate); });
    QTRY_VERIFY_WITH_TIMEOUT(!Speech().empty(), 5000);
    EXPECT_EQ(runtime_.Calls({"Enum.Select"}),
              std::vector<std::string>{std::string("Enum.Select \"") + c.selected + "\""})
        << c.voice;
    // The selection probes the speed range and sets the speed back (three calls) first.
    std::vector<std::string> speech = runtime_.Calls({"SpeedSet", "TextData"});
    ASSERT_GE(speech.size(), 3u) << c.voice;
    speech.erase(speech.begin(), speech.begin() + 3);
    EXPECT_EQ(speech, c.afterSelection) << c.voice;
    EXPECT_TRUE(shown_.Shown().isEmpty());
  }
}

struct StartupFailure {
  const char* name;
  std::vector<std::string> modes;
  void (*configure)(fake_speech::Failures&);
  const char* box;
};

class StartupFailureTest : public WindowTest, public ::testing::WithParamInterface<StartupFailure> {
 protected:
  StartupFailureTest() : WindowTest(GetParam().modes) {}
  void SetUp() override { GetParam().configure(runtime_.failures()); }
};

TEST_P(StartupFailureTest, IsShownOnceAndNothingIsSpoken) {
  Open();
  QTRY_VERIFY_WITH_TIMEOUT(!shown_.Shown().isEmpty(), 5000);
  EXPECT_EQ(shown_.Shown(), QStringList{QString::fromLatin1(GetParam().box)});
  EXPECT_TRUE(runtime_.Calls({"TextData"}).empty());

  // The window carries on; a die key can neither speak nor roll without an engine.
  shown_.Clear();
  Key(Qt::Key_F4);
  EXPECT_EQ(shown_.Shown().size(), 1);
  EXPECT_FALSE(timer_->isActive());
  EXPECT_TRUE(runtime_.Calls({"TextData"}).empty());
}

const char kNoEngines[] =
    "Could not initialize speech engine, please correct the problem and try again. (No speech engines installed.)";

INSTANTIATE_TEST_SUITE_P(
    Cases, StartupFailureTest,
    ::testing::Values(StartupFailure{"NoVoiceInstalled", {}, [](fake_speech::Failures&) {}, kNoEngines},
                      StartupFailure{"NoEnumerator",
                                     {"Mode A"},
                                     [](fake_speech::Failures& f) { f.createEnumerator = E_FAIL; },
                                     kNoEngines},
                      StartupFailure{"EngineFailsToStart",
                                     {"Mode A"},
                                     [](fake_speech::Failures& f) { f.enumFailMethod = "Select"; },
                                     "Speech Engine not selected."}),
    [](const auto& param) { return std::string(param.param.name); });

// The draw the window makes for every die, Random(sides) + 1, is uniform over 1..sides:
// Pearson's chi-square over 2000 draws per face stays under the bound a fair die exceeds
// with probability 1e-6 (upper quantiles of chi-square with sides - 1 degrees of freedom).
TEST(DiceFairness, EveryDieKindIsUniform) {
  const struct {
    int sides;
    double bound;
  } dice[] = {{2, 23.93}, {4, 30.66}, {6, 35.89}, {8, 40.52}, {10, 44.81}, {12, 48.87}, {20, 63.68}, {100, 180.79}};
  SetRandSeed(20240601u);
  for (const auto& die : dice) {
    SCOPED_TRACE(die.sides);
    constexpr int kPerFace = 2000;
    std::vector<int> counts(static_cast<std::size_t>(die.sides) + 1, 0);
    for (int i = 0; i < kPerFace * die.sides; ++i) {
      const int value = Random(die.sides) + 1;
      ASSERT_GE(value, 1);
      ASSERT_LE(value, die.sides);
      ++counts[static_cast<std::size_t>(value)];
    }
    double chi2 = 0;
    for (int face = 1; face <= die.sides; ++face) {
      const double d = counts[static_cast<std::size_t>(face)] - kPerFace;
      chi2 += d * d / kPerFace;
    }
    EXPECT_LT(chi2, die.bound);
  }
}

}  // namespace

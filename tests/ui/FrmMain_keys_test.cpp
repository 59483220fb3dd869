// SPDX-License-Identifier: GPL-3.0-or-later
// The window's keys, one test for each kind: real key events reach the roll's keys, the real
// roll timer rolls, the recording engine's log and the history pane show the result. What
// every key sequence says and writes is the table of tests/dice/roll_keys_test.cpp.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "WindowFixture.h"
#include "dice/notation/RollParser.h"
#include "share/Webhook.h"
#include "tests/support/seed.h"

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

const char* const R = "<reset>";  // a Stop in the expected speech

// Reads the expected speech: R for a Stop, every other entry a spoken line.
std::vector<std::string> Expected(const std::vector<const char*>& speech) {
  std::vector<std::string> expected;
  for (const char* text : speech) expected.push_back(text == R ? kReset : Said(QString::fromUtf8(text)));
  return expected;
}

using test_support::SeedForFaces;

class KeysTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    const auto roll = [](const char* text) { return *dice::ParseRoll(QString::fromUtf8(text)).roll; };
    window_->SetSavedRolls({{1, QStringLiteral("Longsword"), roll("1d8+3"), {}},
                            {2, QStringLiteral("Attack"), roll("d20+5 adv"), {}},
                            {9, QStringLiteral("Fireball, 2d6"), roll("2d6+1d4-1"), {}}});
  }
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(history_.data(), key, modifiers);
  }
  // Enter, which repeats what the roll's keys made of the pending roll.
  std::string Repeated() {
    runtime_.ClearLog();
    Press(Qt::Key_Return);
    const std::vector<std::string> speech = Speech();
    return speech.size() == 2 ? speech[1] : "(not one text)";
  }
};

TEST_F(KeysTest, DieKeysStackAndTheRollTimerRollsThemIntoTheHistory) {
  SeedForFaces({{6, 4}, {6, 3}});
  Key(Qt::Key_F4);
  Key(Qt::Key_F4);
  EXPECT_EQ(Speech(), Expected({R, "1", R, "2"}));
  EXPECT_TRUE(timer_->isActive());
  EXPECT_EQ(timer_->interval(), 550);
  EXPECT_TRUE(HistoryLines().isEmpty());
  WaitForRoll();
  EXPECT_EQ(Speech(), Expected({R, "1", R, "2", "d6", " rolled 7"}));
  EXPECT_EQ(HistoryLines(), QStringList{QStringLiteral("2d6 rolled 7")});
  EXPECT_FALSE(timer_->isActive());
}

TEST_F(KeysTest, ShiftWithADieKeyAddsAKind) {
  Key(Qt::Key_F4);
  Press(Qt::Key_F5, Qt::ShiftModifier);
  Press(Qt::Key_F9, Qt::ShiftModifier);
  EXPECT_EQ(Speech(), Expected({R, "1", R, "1 d8", R, "1 percentage dice"}));
  EXPECT_TRUE(timer_->isActive());
  EXPECT_EQ(Repeated(), Said(QStringLiteral("repeating: 1d6+1d8+1d100")));
}

TEST_F(KeysTest, ModifierKeysOnTheMainKeysAndTheKeypadAreTaken) {
  Key(Qt::Key_F8);
  Press(Qt::Key_Plus);
  Press(Qt::Key_5);
  Press(Qt::Key_Minus, Qt::KeypadModifier);
  Press(Qt::Key_2, Qt::KeypadModifier);
  EXPECT_EQ(Speech(), Expected({R, "1", R, "plus", R, "5", R, "minus", R, "2"}));
  EXPECT_TRUE(timer_->isActive()) << "each key waits again";
  EXPECT_EQ(Repeated(), Said(QStringLiteral("repeating: 1d20-2")));
  EXPECT_TRUE(history_->toPlainText().isEmpty()) << "no key reached the pane as text";
}

TEST_F(KeysTest, AAndDInEitherCaseGiveASingleD20AdvantageOrDisadvantage) {
  Key(Qt::Key_F8);
  Press(Qt::Key_A);
  EXPECT_EQ(Repeated(), Said(QStringLiteral("repeating: 1d20 advantage")));
  runtime_.ClearLog();
  Press(Qt::Key_D, Qt::ShiftModifier);
  EXPECT_EQ(Speech(), Expected({R, "disadvantage"}));
  EXPECT_EQ(Repeated(), Said(QStringLiteral("repeating: 1d20 disadvantage")));
}

TEST_F(KeysTest, ControlWithADigitRollsASavedRollAtOnceAndSpaceReadsItsDice) {
  SeedForFaces({{8, 6}});
  Press(Qt::Key_1, Qt::ControlModifier);
  EXPECT_EQ(Speech(), Expected({R, "Longsword: d8 plus 3", " rolled 9"}));
  EXPECT_FALSE(timer_->isActive());
  SeedForFaces({{6, 5}, {6, 6}, {4, 4}});
  Press(Qt::Key_9, Qt::ControlModifier | Qt::KeypadModifier);
  runtime_.ClearLog();
  Press(Qt::Key_3, Qt::ControlModifier);
  Press(Qt::Key_Space);
  EXPECT_EQ(Speech(), Expected({R, "No saved roll on Control 3.", R, "5 and 6 plus 4"}));
  EXPECT_EQ(HistoryLines(), (QStringList{QStringLiteral("Fireball, 2d6 2d6+1d4-1 rolled 14 [5, 6] + [4]"),
                                         QStringLiteral("Longsword 1d8+3 rolled 9 [6]")}))
      << "the newest line first";
  EXPECT_EQ(history_->textCursor().position(), 0) << "the caret stays on the newest line";
}

TEST_F(KeysTest, WithNothingToActOnEveryKeySaysWhy) {
  for (Qt::Key key : {Qt::Key_Plus, Qt::Key_Minus, Qt::Key_5, Qt::Key_A, Qt::Key_D, Qt::Key_Space, Qt::Key_Backspace})
    Press(key);
  Press(Qt::Key_Plus, Qt::KeypadModifier);
  Press(Qt::Key_7, Qt::KeypadModifier);
  const char* const first = "Press a die key first.";
  EXPECT_EQ(Speech(), Expected({R, first, R, first, R, first, R, first, R, first, R, "no roll yet", R,
                                "Nothing to delete.", R, first, R, first}));
  EXPECT_FALSE(timer_->isActive());
  EXPECT_TRUE(HistoryLines().isEmpty());
}

// Ctrl+T with no chat to share with says why, at once; the chat's own answers are share_test's
// and the end-to-end test's.
TEST_F(KeysTest, ControlTSaysWhyNothingIsShared) {
  runtime_.ClearLog();
  Press(Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(Speech(), Expected({R, "not shared: no chat is set up in the settings file"}));
  const QString problem = share::CheckWebhookUrl(QStringLiteral("http://chat.example.org/hook")).error;
  window_->SetChat(std::nullopt, problem);
  runtime_.ClearLog();
  Press(Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(Speech(), Expected({R, ("not shared: " + problem.toStdString()).c_str()}));
  EXPECT_TRUE(history_->toPlainText().isEmpty());
}

TEST_F(KeysTest, F1AndShiftF1SpeakTheirHelpAndLeaveThePendingRollAlone) {
  Key(Qt::Key_F4);
  runtime_.ClearLog();
  Key(Qt::Key_F1);
  EXPECT_EQ(Speech(), (std::vector<std::string>{kReset, Said(kHelp)}));
  EXPECT_TRUE(timer_->isActive()) << "the roll still follows";
  runtime_.ClearLog();
  Press(Qt::Key_F1, Qt::ShiftModifier);
  const std::vector<std::string> speech = Speech();
  ASSERT_EQ(speech.size(), 2u);
  EXPECT_EQ(speech[0], kReset);
  EXPECT_NE(speech[1].find("Part 1 of 5, the dice keys."), std::string::npos) << speech[1];
  runtime_.ClearLog();
  Press(Qt::Key_F1, Qt::ShiftModifier);
  ASSERT_EQ(Speech().size(), 2u);
  EXPECT_NE(Speech()[1].find("Part 2 of 5, the roll line."), std::string::npos) << Speech()[1];
  EXPECT_TRUE(timer_->isActive());
}

// Ctrl+Shift+0 (Ctrl+0 alone sets the zoom back).
TEST_F(KeysTest, ControlShiftZeroReadsTheSavedRollsAlone) {
  Press(Qt::Key_0, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Speech(), Expected({R,
                                "Control 1: Longsword, d8 plus 3. Control 2: Attack, d20 plus 5 with advantage. "
                                "Control 9: Fireball, 2d6, 2 d6 plus d4 minus 1."}));
}

// Control pressed and let go alone cuts the speech off and does nothing else; with another
// key it is that key's Control.
TEST_F(KeysTest, ControlAloneSilencesAndNothingElse) {
  Key(Qt::Key_F1);
  Key(Qt::Key_F4);
  runtime_.ClearLog();
  QTest::keyPress(history_.data(), Qt::Key_Control);
  QTest::keyRelease(history_.data(), Qt::Key_Control);
  EXPECT_EQ(Speech(), Expected({R}));
  EXPECT_TRUE(timer_->isActive()) << "the roll still follows";
  runtime_.ClearLog();
  QTest::keyPress(history_.data(), Qt::Key_Control);
  Press(Qt::Key_3, Qt::ControlModifier);
  QTest::keyRelease(history_.data(), Qt::Key_Control);
  EXPECT_EQ(Speech(), Expected({R, "No saved roll on Control 3."})) << "a chord is not Control alone";
}

// Every key without a use answers briefly; none opens a menu or moves the focus.
TEST_F(KeysTest, AKeyWithoutAUseAnswersBrieflyAndPointsToF1) {
  const char* const noUse = "No use here; F1 for help.";
  for (Qt::Key key : {Qt::Key_X, Qt::Key_Q, Qt::Key_Tab, Qt::Key_F11, Qt::Key_F12, Qt::Key_Insert, Qt::Key_Delete,
                      Qt::Key_Left, Qt::Key_Menu}) {
    SCOPED_TRACE(QKeySequence(key).toString().toStdString());
    runtime_.ClearLog();
    Press(key);
    EXPECT_EQ(Speech(), Expected({R, noUse}));
    EXPECT_TRUE(history_->hasFocus());
  }
  EXPECT_EQ(history_->contextMenuPolicy(), Qt::NoContextMenu);
  // Beside a screen reader the arrows are its own reading of the history: the program is still.
  window_->SetScreenReaderQuery([] { return true; });
  runtime_.ClearLog();
  Press(Qt::Key_Left);
  Press(Qt::Key_Down);
  EXPECT_TRUE(Speech().empty());
  Press(Qt::Key_X);
  EXPECT_EQ(Speech(), Expected({R, noUse})) << "other keys answer all the same";
  // Shift with an arrow selects, as in any text; Control with an unused letter is left alone.
  runtime_.ClearLog();
  Press(Qt::Key_Right, Qt::ShiftModifier);
  Press(Qt::Key_X, Qt::ControlModifier);
  EXPECT_TRUE(Speech().empty());
}

// Enter goes to History (which holds the focus) or straight to the window; either way it
// is handled once.
class RepeatTest : public KeysTest, public ::testing::WithParamInterface<bool> {
 protected:
  void Enter() { QTest::keyClick(GetParam() ? static_cast<QWidget*>(window_.get()) : history_.data(), Qt::Key_Return); }
};

TEST_P(RepeatTest, EnterBeforeAnyDieSaysSoOnce) {
  Enter();
  EXPECT_EQ(Speech(), Expected({R, "no roll yet"}));
  EXPECT_TRUE(shown_.Shown().isEmpty());
}

TEST_P(RepeatTest, EnterRepeatsTheLastLineOnceAndLeavesHistoryAlone) {
  SeedForFaces({{8, 6}});
  Press(Qt::Key_1, Qt::ControlModifier);
  const QString text = history_->toPlainText();
  runtime_.ClearLog();
  Enter();
  Enter();
  // As it was heard, not as the history writes it.
  const std::string repeat = Said(QStringLiteral("repeating: Longsword: d8 plus 3 rolled 9"));
  EXPECT_EQ(Speech(), (std::vector<std::string>{kReset, repeat, kReset, repeat}));
  EXPECT_EQ(history_->toPlainText(), text) << "Enter is not inserted";
}

INSTANTIATE_TEST_SUITE_P(ToHistoryOrWindow, RepeatTest, ::testing::Bool(),
                         [](const auto& param) { return param.param ? "Window" : "History"; });

// A failing engine: the handler ends at the failing call, its error is shown once, and the
// window carries on.
TEST_F(KeysTest, SpeechErrorInAHandlerIsShownOnceAndNoRollFollows) {
  // A roll to repeat later.
  Press(Qt::Key_1, Qt::ControlModifier);
  struct Case {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } cases[] = {{"saved roll", Qt::Key_1, Qt::ControlModifier},
               {"die key", Qt::Key_F4, Qt::NoModifier},
               {"help", Qt::Key_F1, Qt::NoModifier},
               {"repeat", Qt::Key_Return, Qt::NoModifier}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    runtime_.ClearLog();
    shown_.Clear();
    runtime_.failures().audioReset = E_FAIL;
    Press(c.key, c.modifiers);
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
  EXPECT_TRUE(timer_->isActive());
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

}  // namespace

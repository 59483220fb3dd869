// SPDX-License-Identifier: GPL-3.0-or-later
// The typed roll line through the real window: / opens it, each key is echoed in the
// program's own voice (not beside a screen reader), Enter rolls and returns to the history,
// a line that is no roll is answered and kept, Esc leaves the line and not the program, Up
// recalls a roll typed before.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <string>
#include <utility>
#include <vector>

#include "WindowFixture.h"
#include "tests/support/seed.h"

using namespace ui_test;

namespace {

// Types into the window's roll line with real key events and compares what is spoken with exact
// lists. Open() sends the slash to the history, Said() builds the expected log, and SeedForFaces
// fixes the dice just before Enter. The log grows until ClearLog(), so the place where a test
// clears it decides what the next comparison covers. After a roll or Esc the focus is back in the
// history, ready for the next Open().
const std::string R = kReset;

using test_support::SeedForFaces;

// A null entry stands for a stop of the speech and becomes R; {nullptr, "Roll"} gives the stop,
// then the logged form of Roll. This name hides the fixture's function of the same name, so the
// inner call has to be qualified.
std::vector<std::string> Said(std::initializer_list<const char*> texts) {
  std::vector<std::string> said;
  for (const char* text : texts) said.push_back(text == nullptr ? R : ui_test::Said(QString::fromUtf8(text)));
  return said;
}

class RollLineTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    line_ = window_->findChild<QLineEdit*>(QStringLiteral("RollLine"));
    ASSERT_NE(line_, nullptr);
  }
  // A failed ASSERT leaves only this helper, not the test that called it.
  void Open(Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(history_.data(), Qt::Key_Slash, modifiers);
    ASSERT_TRUE(line_->isVisible());
    ASSERT_TRUE(line_->hasFocus());
  }
  QLineEdit* line_ = nullptr;
};

TEST_F(RollLineTest, SlashOpensTheLineEveryKeyIsEchoedAndEnterRollsAndReturnsToTheHistory) {
  EXPECT_FALSE(line_->isVisible()) << "hidden until /";
  Open();
  EXPECT_EQ(line_->accessibleName(), QStringLiteral("Roll"));
  EXPECT_EQ(Speech(), Said({nullptr, "Roll"}));

  runtime_.ClearLog();
  QTest::keyClicks(line_, QStringLiteral("4d6kh3!"));
  QTest::keyClick(line_, Qt::Key_Backspace);
  EXPECT_EQ(Speech(), Said({nullptr, "4", nullptr, "d", nullptr, "6", nullptr, "k", nullptr, "h", nullptr, "3", nullptr,
                            "bang", nullptr, "bang deleted"}));
  EXPECT_EQ(line_->text(), QStringLiteral("4d6kh3"));

  runtime_.ClearLog();
  // Pairs of sides and face. Of 6, 1, 5 and 3 the lowest is dropped, and 6 + 5 + 3 gives the 14.
  SeedForFaces({{6, 6}, {6, 1}, {6, 5}, {6, 3}});
  QTest::keyClick(line_, Qt::Key_Return);
  // One stop and then two texts: the result follows the dice without cutting them off.
  EXPECT_EQ(Speech(), Said({nullptr, "4 d6 keep highest 3", " rolled 14"}));
  EXPECT_EQ(HistoryLines(), QStringList{QStringLiteral("4d6kh3 rolled 14 [6, 1 dropped, 5, 3]")});
  EXPECT_FALSE(line_->isVisible());
  EXPECT_TRUE(history_->hasFocus());
  EXPECT_FALSE(timer_->isActive());

  // Space reads the dice; Enter in the history repeats the line.
  runtime_.ClearLog();
  QTest::keyClick(history_.data(), Qt::Key_Space);
  QTest::keyClick(history_.data(), Qt::Key_Return);
  EXPECT_EQ(Speech(),
            Said({nullptr, "6, 1 dropped, 5 and 3", nullptr, "repeating: 4d6kh3 rolled 14 [6, 1 dropped, 5, 3]"}));

  // The keypad's / opens it empty again; Up brings back the roll typed before.
  runtime_.ClearLog();
  Open(Qt::KeypadModifier);
  EXPECT_TRUE(line_->text().isEmpty());
  QTest::keyClick(line_, Qt::Key_Up);
  EXPECT_EQ(line_->text(), QStringLiteral("4d6kh3"));
  // There is no roll older than the first, so this Up only says so; Down then leaves the recalled
  // roll for the empty line.
  QTest::keyClick(line_, Qt::Key_Up);
  QTest::keyClick(line_, Qt::Key_Down);
  EXPECT_TRUE(line_->text().isEmpty());
  EXPECT_EQ(Speech(), Said({nullptr, "Roll", nullptr, "4d6kh3", nullptr, "No earlier rolls.", nullptr, "empty"}));
}

TEST_F(RollLineTest, ALineThatIsNoRollIsAnsweredAndKeptForCorrecting) {
  Open();
  QTest::keyClicks(line_, QStringLiteral("2d6x"));
  runtime_.ClearLog();
  QTest::keyClick(line_, Qt::Key_Return);
  // Columns count from 1: 2, d, 6, x.
  EXPECT_EQ(Speech(), Said({nullptr, "Cannot roll: unexpected 'x' at column 4."}));
  EXPECT_TRUE(HistoryLines().isEmpty());
  EXPECT_TRUE(line_->hasFocus());
  EXPECT_EQ(line_->text(), QStringLiteral("2d6x"));

  QTest::keyClick(line_, Qt::Key_Backspace);
  SeedForFaces({{6, 2}, {6, 5}});
  QTest::keyClick(line_, Qt::Key_Return);
  EXPECT_EQ(HistoryLines(), QStringList{QStringLiteral("2d6 rolled 7 [2, 5]")});
}

TEST_F(RollLineTest, EscLeavesTheLineWithoutRollingAndTheProgramRuns) {
  auto* exit = window_->findChild<QPushButton*>(QStringLiteral("Button1"));
  ASSERT_NE(exit, nullptr);
  // Esc is also the Exit button's key, so a count of 0 shows that leaving the line did not press
  // Exit.
  QSignalSpy clicked(exit, &QPushButton::clicked);
  QTest::keyClick(history_.data(), Qt::Key_F4);  // a pending roll goes on
  Open();
  QTest::keyClicks(line_, QStringLiteral("d20"));
  runtime_.ClearLog();
  QTest::keyClick(line_, Qt::Key_Escape);
  EXPECT_EQ(clicked.count(), 0);
  EXPECT_FALSE(line_->isVisible());
  EXPECT_TRUE(history_->hasFocus());
  EXPECT_EQ(Speech(), Said({nullptr, "Roll closed."}));
  WaitForRoll();
  // The one line is the d6 from F4; the d20 that was typed never rolled.
  EXPECT_EQ(HistoryLines().size(), 1);
  EXPECT_TRUE(HistoryLines().front().startsWith(QStringLiteral("1d6 rolled ")));
}

// A slip of the notation is answered with the word meant, and nothing is rolled; Control
// alone silences in the line as anywhere.
TEST_F(RollLineTest, ALabelOneLetterFromAdvIsAnsweredWithTheWordAndControlAloneSilences) {
  Open();
  QTest::keyClicks(line_, QStringLiteral("1d20+5 avd"));
  runtime_.ClearLog();
  QTest::keyClick(line_, Qt::Key_Return);
  EXPECT_EQ(Speech(), Said({nullptr, "Cannot roll: did you mean 'adv' for 'avd' (column 8)."}));
  EXPECT_TRUE(HistoryLines().isEmpty());
  runtime_.ClearLog();
  QTest::keyPress(line_, Qt::Key_Control);
  QTest::keyRelease(line_, Qt::Key_Control);
  EXPECT_EQ(Speech(), Said({nullptr}));
  EXPECT_EQ(line_->text(), QStringLiteral("1d20+5 avd"));
}

TEST_F(RollLineTest, BesideAScreenReaderOnlyTheRollIsSpoken) {
  window_->SetScreenReaderQuery([] { return true; });
  Open();
  QTest::keyClicks(line_, QStringLiteral("d%"));
  QTest::keyClick(line_, Qt::Key_Backspace);
  QTest::keyClick(line_, Qt::Key_Up);
  // The screen reader echoes the field itself; each key only cuts off what was being said.
  EXPECT_EQ(Speech(), Said({nullptr, nullptr, nullptr, nullptr, "No earlier rolls."}));
  runtime_.ClearLog();
  QTest::keyClicks(line_, QStringLiteral("%"));
  SeedForFaces({{100, 42}});
  QTest::keyClick(line_, Qt::Key_Return);
  EXPECT_EQ(Speech(), Said({nullptr, nullptr, "percentage dice", " rolled 42"}));
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is shown of the real window: a frame whose status bar is the speech
// status line, and, after a typed roll, the focus on the new history line with no later
// change of the hidden roll line (a braille display shows what the last event named; Qt
// sends no events on the offscreen platform, so the line's state stands for them); after an
// answer of odds, the focus on the answer until the next key, which goes where it went before.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>

#include <functional>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "tests/support/seed.h"

using namespace ui_test;

namespace {

class AccessibilityTest : public WindowTest {};

TEST_F(AccessibilityTest, TheWindowIsAFrameAndItsStatusLineAStatusBar) {
  QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window_.get());
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->role(), QAccessible::Window);
  auto* status = window_->findChild<QLabel*>(QStringLiteral("SpeechStatus"));
  ASSERT_NE(status, nullptr);
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(status);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->role(), QAccessible::StatusBar);
  EXPECT_TRUE(bar->text(QAccessible::Name).startsWith(QStringLiteral("Speech: ")))
      << bar->text(QAccessible::Name).toStdString();
  // A screen reader reads a status bar by its items: the text is its one item.
  ASSERT_EQ(bar->childCount(), 1);
  QAccessibleInterface* item = bar->child(0);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->role(), QAccessible::StaticText);
  EXPECT_EQ(item->text(QAccessible::Name), bar->text(QAccessible::Name));
  EXPECT_EQ(item->parent(), bar);
  EXPECT_EQ(bar->indexOfChild(item), 0);
}

TEST_F(AccessibilityTest, AfterATypedRollTheFocusIsOnTheNewLineAndTheRollLineStaysAsItWas) {
  auto* line = window_->findChild<QLineEdit*>(QStringLiteral("RollLine"));
  ASSERT_NE(line, nullptr);
  test_support::SeedForFaces({{20, 3}});
  QTest::keyClick(history_.data(), Qt::Key_F8);
  WaitForRoll();
  history_->moveCursor(QTextCursor::End);  // the player read down the history meanwhile
  QTest::keyClick(history_.data(), Qt::Key_Slash);
  QTest::keyClicks(line, QStringLiteral("2d6"));
  test_support::SeedForFaces({{6, 2}, {6, 5}});
  QTest::keyClick(line, Qt::Key_Return);
  QTest::qWait(50);  // anything queued by the close runs
  ASSERT_TRUE(history_->hasFocus());
  EXPECT_EQ(history_->textCursor().blockNumber(), 0) << "the caret is not on the new line";
  EXPECT_EQ(history_->textCursor().block().text(), QStringLiteral("2d6 rolled 7 [2, 5]"));
  // Any change of the hidden line would be an event that takes a braille display back to it.
  EXPECT_FALSE(line->isVisible());
  EXPECT_EQ(line->text(), QStringLiteral("2d6")) << "the roll line changed after the focus left it";
  // Opened again, it is empty.
  QTest::keyClick(history_.data(), Qt::Key_Slash);
  EXPECT_TRUE(line->text().isEmpty());
}

TEST_F(AccessibilityTest, AfterAnAnswerOfOddsTheFocusHoldsTheAnswerUntilTheNextKeyWhichGoesToTheOpenLine) {
  auto* line = window_->findChild<QLineEdit*>(QStringLiteral("RollLine"));
  ASSERT_NE(line, nullptr);
  const QString answer = QStringLiteral("d20 plus 5: 15 or more, 55 percent");
  const auto ask = [&] {
    QTest::keyClick(history_.data(), Qt::Key_Slash);
    QTest::keyClicks(line, QStringLiteral("1d20+5 ?15"));
    runtime_.ClearLog();
    QTest::keyClick(line, Qt::Key_Return);
  };
  // The key goes where the window system sends it: to the control with the focus.
  const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };

  ask();
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  EXPECT_EQ(focus->objectName(), QStringLiteral("SpeechStatus"));
  QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(focus);
  ASSERT_NE(focused, nullptr);
  EXPECT_EQ(focused->text(QAccessible::Name), answer);
  EXPECT_TRUE(focused->state().focused);
  EXPECT_TRUE(focused->state().focusable);
  // Its text alone, so that a screen reader naming the focus says it once: no item, no
  // description; the item is back once the focus goes.
  EXPECT_EQ(focused->childCount(), 0);
  EXPECT_TRUE(focused->text(QAccessible::Description).isEmpty());
  EXPECT_TRUE(line->isVisible()) << "the line stays open behind the answer";
  // A weak eye still sees the keys' place: the focus ring stays around the line.
  auto* ring = window_->findChild<QWidget*>(QStringLiteral("FocusRing"));
  ASSERT_NE(ring, nullptr);
  EXPECT_TRUE(ring->isVisible());
  EXPECT_EQ(ring->geometry(), QRect(line->mapTo(window_.get(), QPoint(0, 0)), line->size()));
  EXPECT_TRUE(line->text().isEmpty());
  // Kept through a round of timers (the window's own focus news after activation among them),
  // and the focus change says nothing of its own.
  QTest::qWait(400);
  EXPECT_EQ(QApplication::focusWidget(), focus);
  EXPECT_EQ(focused->text(QAccessible::Name), answer);
  EXPECT_EQ(Speech(), (std::vector<std::string>{kReset, Said(answer)}));

  // The next key, each after a new answer, does what it did on the open, emptied line.
  struct Case {
    const char* what;
    Qt::Key key;
    std::function<void()> check;
  };
  const std::vector<Case> cases = {
      {"'/' opens the line again", Qt::Key_Slash,
       [&] {
         EXPECT_TRUE(line->hasFocus());
         EXPECT_EQ(Speech(), (std::vector<std::string>{kReset, Said(QStringLiteral("Roll"))}));
       }},
      {"a digit is typed into the line", Qt::Key_2,
       [&] {
         EXPECT_TRUE(line->hasFocus());
         EXPECT_EQ(line->text(), QStringLiteral("2"));
       }},
      {"Enter says the answer again", Qt::Key_Return,
       [&] {
         EXPECT_EQ(Speech(), (std::vector<std::string>{kReset, Said(answer)}));
       }},
      {"Up brings the question back", Qt::Key_Up, [&] { EXPECT_EQ(line->text(), QStringLiteral("1d20+5 ?15")); }},
      {"Esc closes the line", Qt::Key_Escape,
       [&] {
         EXPECT_FALSE(line->isVisible());
         EXPECT_TRUE(history_->hasFocus());
         EXPECT_TRUE(window_->isVisible()) << "Esc closed the program";
       }},
      {"a die key rolls", Qt::Key_F8,
       [&] {
         WaitForRoll();
         EXPECT_EQ(HistoryLines().size(), 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (line->isVisible()) QTest::keyClick(line, Qt::Key_Escape);
    ask();
    ASSERT_EQ(QApplication::focusWidget(), focus);
    runtime_.ClearLog();
    press(c.key);
    c.check();
    EXPECT_EQ(focused->childCount(), 1);
  }
}

}  // namespace

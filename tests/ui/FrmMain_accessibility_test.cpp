// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is shown of the real window: a frame whose status bar is the speech
// status line, and, after a typed roll, the focus on the new history line with no later
// change of the hidden roll line (a braille display shows what the last event named; Qt
// sends no events on the offscreen platform, so the line's state stands for them).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>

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

}  // namespace

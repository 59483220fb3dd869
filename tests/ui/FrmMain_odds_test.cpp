// SPDX-License-Identifier: GPL-3.0-or-later
// Questions of odds in the real window's typed roll line: the answer spoken and shown in the
// status line, nothing rolled and nothing in the history, the line emptied and left open,
// Enter on it saying the answer again, a question that cannot be answered, a roll ending the
// answer; beside a screen reader the answer is spoken all the same.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <string>
#include <vector>

#include "WindowFixture.h"

using namespace ui_test;

namespace {

const std::string R = kReset;

std::vector<std::string> Said(std::initializer_list<const char*> texts) {
  std::vector<std::string> said;
  for (const char* text : texts) said.push_back(text == nullptr ? R : ui_test::Said(QString::fromUtf8(text)));
  return said;
}

class OddsLineTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    line_ = window_->findChild<QLineEdit*>(QStringLiteral("RollLine"));
    status_ = window_->findChild<QLabel*>(QStringLiteral("SpeechStatus"));
    ASSERT_NE(line_, nullptr);
    ASSERT_NE(status_, nullptr);
  }
  std::string StatusRead() const {
    return QAccessible::queryAccessibleInterface(status_)->text(QAccessible::Name).toStdString();
  }
  void Ask(const QString& line) {
    QTest::keyClick(history_.data(), Qt::Key_Slash);
    ASSERT_TRUE(line_->hasFocus());
    QTest::keyClicks(line_, line);
    runtime_.ClearLog();
    QTest::keyClick(line_, Qt::Key_Return);
  }
  QLineEdit* line_ = nullptr;
  QLabel* status_ = nullptr;
};

TEST_F(OddsLineTest, AQuestionIsAnsweredAloudAndInTheStatusLineWithNothingRolled) {
  const std::string speech = status_->text().toStdString();
  Ask(QStringLiteral("1d20+5 adv ?15"));
  const char* answer = "d20 plus 5 with advantage: 15 or more, 79.8 percent";
  EXPECT_EQ(Speech(), Said({nullptr, answer}));
  EXPECT_TRUE(HistoryLines().isEmpty());
  EXPECT_FALSE(timer_->isActive());
  // The window's status line shows it, and a screen reader reads it there.
  EXPECT_EQ(status_->text().toStdString(), answer);
  EXPECT_EQ(StatusRead(), answer);

  // The line is emptied for the next question; Enter on it says the answer again.
  EXPECT_TRUE(line_->hasFocus());
  EXPECT_TRUE(line_->text().isEmpty());
  runtime_.ClearLog();
  QTest::keyClick(line_, Qt::Key_Return);
  EXPECT_EQ(Speech(), Said({nullptr, answer}));

  // The summary; Up brings the questions back.
  QTest::keyClicks(line_, QStringLiteral("8d6 ?"));
  runtime_.ClearLog();
  QTest::keyClick(line_, Qt::Key_Return);
  EXPECT_EQ(Speech(), Said({nullptr, "8 d6: average 28, from 8 to 48, most often 28"}));
  QTest::keyClick(line_, Qt::Key_Up);
  EXPECT_EQ(line_->text(), QStringLiteral("8d6 ?"));
  QTest::keyClick(line_, Qt::Key_Up);
  EXPECT_EQ(line_->text(), QStringLiteral("1d20+5 adv ?15"));
  EXPECT_TRUE(HistoryLines().isEmpty());

  // A roll ends the answer: the status line tells of the speech again, and Enter on the empty
  // line is a roll again.
  line_->clear();
  QTest::keyClicks(line_, QStringLiteral("2d6"));
  QTest::keyClick(line_, Qt::Key_Return);
  EXPECT_EQ(HistoryLines().size(), 1);
  EXPECT_EQ(status_->text().toStdString(), speech);
  QTest::keyClick(history_.data(), Qt::Key_Slash);
  runtime_.ClearLog();
  QTest::keyClick(line_, Qt::Key_Return);
  EXPECT_EQ(Speech(), Said({nullptr, "Cannot roll: the roll is empty."}));
}

TEST_F(OddsLineTest, AQuestionThatCannotBeAnsweredSaysWhyAndStaysForCorrecting) {
  Ask(QStringLiteral("2d6 ?x"));
  EXPECT_EQ(Speech(), Said({nullptr, "Cannot answer: after the '?' comes a number, such as ?15 or ?<=3, or nothing."}));
  EXPECT_EQ(line_->text(), QStringLiteral("2d6 ?x"));
  QTest::keyClick(line_, Qt::Key_Escape);
  Ask(QStringLiteral("2d ?5"));
  EXPECT_EQ(Speech(),
            Said({nullptr, "Cannot answer: a die needs its sides after the 'd' at column 2, such as d6, d% or dF."}));
  EXPECT_NE(status_->text().toStdString().find("Speech"), std::string::npos) << "no answer shown";
  EXPECT_TRUE(HistoryLines().isEmpty());
}

// After an answer the line stays open: '/' there opens it again instead of being typed, and a
// question refused takes the answer before it away, from the status line and from Enter.
TEST_F(OddsLineTest, SlashOnTheOpenLineOpensItAndARefusedQuestionClearsTheAnswer) {
  const std::string speech = status_->text().toStdString();
  Ask(QStringLiteral("2d6 ?<=4"));
  EXPECT_EQ(status_->text().toStdString(), "2 d6: 4 or less, 16.7 percent");
  runtime_.ClearLog();
  QTest::keyClick(line_, Qt::Key_Slash);
  EXPECT_EQ(Speech(), Said({nullptr, "Roll"}));
  EXPECT_TRUE(line_->text().isEmpty());
  QTest::keyClicks(line_, QStringLiteral("1d20 avd ?15"));
  runtime_.ClearLog();
  QTest::keyClick(line_, Qt::Key_Return);
  EXPECT_EQ(Speech(), Said({nullptr, "Cannot answer: did you mean 'adv' for 'avd' (column 6)."}));
  EXPECT_EQ(status_->text().toStdString(), speech);
  line_->clear();
  runtime_.ClearLog();
  QTest::keyClick(line_, Qt::Key_Return);
  EXPECT_EQ(Speech(), Said({nullptr, "Cannot roll: the roll is empty."})) << "no old answer said again";
}

TEST_F(OddsLineTest, BesideAScreenReaderTheAnswerIsSpokenAllTheSame) {
  window_->SetScreenReaderQuery([] { return true; });
  Ask(QStringLiteral("8d10>=7 ?3"));
  EXPECT_EQ(Speech(), Said({nullptr, "8 d10, successes on 7 or more: 3 or more successes, 68.5 percent"}));
}

}  // namespace

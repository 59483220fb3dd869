// SPDX-License-Identifier: GPL-3.0-or-later
// The history over an evening, through the real window: the rolls of earlier sessions shown
// below a line for each session and reviewed by ear, R rolling the roll heard again, every
// roll handed on to be kept, Control Shift Delete clearing after asking, and Esc with a roll
// waiting rolling it before the program ends. What each key says is in the roll keys' table.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

#include "WindowFixture.h"
#include "dice/notation/RollParser.h"
#include "tests/support/seed.h"

using namespace ui_test;

namespace {

using test_support::SeedForFaces;

// Builds an entry as a former session would have left it. The text in roll must be notation
// ParseRoll accepts, since its result is dereferenced unchecked. Entries with the same session
// string come under one heading.
dice::HistoryEntry Earlier(const char* roll, const char* line, const char* dice, const char* session) {
  dice::HistoryEntry entry;
  entry.roll = *dice::ParseRoll(QString::fromUtf8(roll)).roll;
  entry.line = QString::fromUtf8(line);
  entry.dice = QString::fromUtf8(dice);
  entry.session = QString::fromUtf8(session);
  entry.earlier = true;
  return entry;
}

class EveningTest : public WindowTest {
 protected:
  void SetUp() override {
    Open([this](TMain& window) {
      // Handed over oldest first, while the pane shows the newest on top: the 1d20 given first
      // ends up as the last line.
      window.SetKeptHistory(
          {{Earlier("1d20", "1d20 rolled 4", "4", "2027-01-02T20:00:00Z"),
            Earlier("4d6kh3", "4d6kh3 rolled 14 [6, 1 dropped, 5, 3]", "6, 1 dropped, 5 and 3", "2027-01-03T20:00:00Z"),
            Earlier("2d6", "2d6 rolled 7", "4 and 3", "2027-01-03T20:00:00Z")},
           [this](const dice::HistoryEntry& entry) {
             kept_.push_back(entry.line.toStdString());
             return QString();
           },
           [this] {
             ++cleared_;
             return QString();
           }});
    });
    // The tests compare the speech log from its start, so the welcome has to be over before the
    // first key.
    WaitForWelcome();
  }
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(history_.data(), key, modifiers);
  }
  // A nullptr stands for the stop a key sends before it speaks, every other entry for one spoken
  // text.
  std::vector<std::string> Expected(std::initializer_list<const char*> texts) {
    std::vector<std::string> said;
    for (const char* text : texts) said.push_back(text == nullptr ? kReset : Said(QString::fromUtf8(text)));
    return said;
  }
  std::vector<std::string> kept_;
  int cleared_ = 0;
};

TEST_F(EveningTest, EarlierSessionsAreShownBelowALineEachAndReviewedByEar) {
  const QStringList lines = HistoryLines();
  // Three rolls and two session headings, as the two rolls of 3 January share one.
  ASSERT_EQ(lines.size(), 5);
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Earlier session, 3 January"))) << lines[0].toStdString();
  EXPECT_EQ(lines[1], QStringLiteral("2d6 rolled 7"));
  EXPECT_EQ(lines[2], QStringLiteral("4d6kh3 rolled 14 [6, 1 dropped, 5, 3]"));
  EXPECT_TRUE(lines[3].startsWith(QStringLiteral("Earlier session, 2 January")));
  EXPECT_EQ(lines[4], QStringLiteral("1d20 rolled 4"));

  Press(Qt::Key_End);
  Press(Qt::Key_PageUp);
  Press(Qt::Key_Space);
  // The log runs on over the three keys, so each brings its own stop. The numbers count rolls from
  // the oldest and pass over the headings: 3 of 3, though the pane has five lines.
  EXPECT_EQ(Speech(), Expected({nullptr, "3 of 3, earlier session: 2d6 rolled 7", nullptr,
                                "2 of 3, earlier session: 4d6kh3 rolled 14 [6, 1 dropped, 5, 3]", nullptr,
                                "6, 1 dropped, 5 and 3"}));
  EXPECT_TRUE(kept_.empty()) << "the earlier rolls are kept already";
}

TEST_F(EveningTest, RRollsTheRollReadAgainAndEveryRollIsKept) {
  // Home goes to the oldest entry, the 1d20, so R has to roll that one and not the newest, 2d6.
  Press(Qt::Key_Home);
  runtime_.ClearLog();
  SeedForFaces({{20, 17}});
  Press(Qt::Key_R);
  EXPECT_EQ(Speech(), Expected({nullptr, "again", "d20", " rolled 17"}));
  EXPECT_EQ(HistoryLines().front(), QStringLiteral("1d20 rolled 17 [17]")) << "as it was typed";
  SeedForFaces({{6, 2}, {6, 5}});
  Key(Qt::Key_F4);
  Key(Qt::Key_F4);
  WaitForRoll();
  // Only the two new rolls are handed on, in the order rolled; the second is 2 + 5 = 7 from two
  // stacked F4 presses.
  EXPECT_EQ(kept_, (std::vector<std::string>{"1d20 rolled 17 [17]", "2d6 rolled 7"}));
}

TEST_F(EveningTest, ControlShiftDeleteClearsAfterAsking) {
  runtime_.ClearLog();
  Press(Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
  // The first press only asks: the pane still has its five lines and the clearing callback has not
  // run.
  EXPECT_EQ(HistoryLines().size(), 5);
  EXPECT_EQ(cleared_, 0);
  Press(Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(HistoryLines().isEmpty());
  EXPECT_EQ(cleared_, 1);
  // Home finds nothing to read, so the clearing emptied the reviewed entries as well as the pane.
  Press(Qt::Key_Home);
  EXPECT_EQ(Speech(), Expected({nullptr, "Clear the whole history, 3 in all? Press again to clear.", nullptr,
                                "history cleared", nullptr, "no roll yet"}));
}

// Esc quits as it always has; a roll still waiting is rolled first and kept.
TEST_F(EveningTest, EscWithARollWaitingRollsItBeforeTheProgramEnds) {
  SeedForFaces({{8, 3}, {8, 8}});
  Key(Qt::Key_F5);
  Key(Qt::Key_F5);
  // If Esc fails to end the event loop, this ends it after ten seconds with 99, so the test fails
  // instead of hanging.
  QTimer bound;
  bound.setSingleShot(true);
  QObject::connect(&bound, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  bound.start(10000);
  // Esc is sent from inside the running loop, because a quit requested before exec() starts would
  // have no effect.
  QTimer::singleShot(0, window_.get(), [this] { QTest::keyClick(history_.data(), Qt::Key_Escape); });
  EXPECT_EQ(QApplication::exec(), 0);
  // Nothing waits for the roll timer here: Esc itself brings the roll about, 3 + 8 = 11, and it is
  // kept before exec() returns.
  EXPECT_EQ(kept_, (std::vector<std::string>{"2d8 rolled 11"}));
  EXPECT_EQ(HistoryLines().front(), QStringLiteral("2d8 rolled 11"));
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own keys through the real window, one family each: the history reviewed by ear
// and copied, the rate, the voice, brief speech and saving the last roll, with exactly what the
// recording engine was told and what was handed to the settings file.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QTextCursor>

#include <string>
#include <vector>

#include "WindowFixture.h"
#include "dice/notation/RollParser.h"

using namespace ui_test;

namespace {

const Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
const Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

// Three modes let a voice step move both ways and wrap round the list. The speech log is emptied
// before a key sent through Press, while saved_ keeps growing for the whole test, so a check on
// speech covers the last Press and a check on saved_ covers the full sequence.
class ControlsTest : public WindowTest {
 protected:
  ControlsTest() : WindowTest({"Mode A", "Mode B", "Mode C"}) {}

  void SetUp() override {
    // The base set-up comes first because the saver is installed on window_, which must exist by
    // then.
    WindowTest::SetUp();
    window_->SetSettingsSaver([this](const std::vector<ui::SettingChange>& changes) {
      // Changes are recorded before the result is returned, so a save that reports an error still
      // appears in saved_.
      saved_.insert(saved_.end(), changes.begin(), changes.end());
      // An empty string means the save succeeded; other text is the reason the window speaks after
      // "could not save: ".
      return saveError_;
    });
  }

  // A plain roll of one die, waited for; returns its history line.
  QString Roll(Qt::Key key) {
    Key(key);
    WaitForRoll();
    // The newest line stands at the top of the history, so front() is the roll just made.
    return HistoryLines().front();
  }

  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Without this, speech from earlier keys and rolls would still be in the log and the exact
    // comparisons would fail.
    runtime_.ClearLog();
    QTest::keyClick(history_.data(), key, modifiers);
  }

  std::vector<ui::SettingChange> saved_;
  QString saveError_;
};

TEST_F(ControlsTest, ReviewKeysSpeakTheHistoryAndCtrlCCopiesTheEntryHeard) {
  Press(Qt::Key_PageUp);
  EXPECT_EQ(Speech(), (std::vector<std::string>{kReset, Said(QStringLiteral("no roll yet"))}));

  const QString older = Roll(Qt::Key_F4);
  const QString newer = Roll(Qt::Key_F8);
  const QString pane = history_->toPlainText();
  // Entries are counted from the oldest, the reverse of the pane's order. Review starts at the
  // newest entry, so with two rolls the first Page Up lands on "1 of 2". At either end the key
  // says "first" or "last" and the position stays. The closing Home leaves the review on the older
  // roll, which the copy below relies on.
  const std::pair<Qt::Key, QString> steps[] = {
      {Qt::Key_PageUp, QStringLiteral("1 of 2: ") + older}, {Qt::Key_PageUp, QStringLiteral("first")},
      {Qt::Key_End, QStringLiteral("2 of 2: ") + newer},    {Qt::Key_PageDown, QStringLiteral("last")},
      {Qt::Key_Home, QStringLiteral("1 of 2: ") + older},
  };
  for (const auto& [key, said] : steps) {
    Press(key);
    EXPECT_EQ(Speech(), (std::vector<std::string>{kReset, Said(said)})) << said.toStdString();
  }
  EXPECT_EQ(history_->toPlainText(), pane) << "the pane itself stays as it is";

  // Emptied first so that text left from before cannot satisfy the check.
  QGuiApplication::clipboard()->clear();
  Press(Qt::Key_C, kCtrl);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), older);
  EXPECT_EQ(Speech(), (std::vector<std::string>{kReset, Said(QStringLiteral("copied"))}));

  // A selection in the pane is copied as it is, with nothing said.
  QTextCursor cursor = history_->textCursor();
  // Positions 0 to 2 cover the first two characters of the top line, hence newer.left(2). The
  // review position is still on the older entry, so this also shows that a selection takes
  // precedence over it.
  cursor.setPosition(0);
  cursor.setPosition(2, QTextCursor::KeepAnchor);
  history_->setTextCursor(cursor);
  Press(Qt::Key_C, kCtrl);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), newer.left(2));
  EXPECT_TRUE(Speech().empty());
}

// Every entry keeps its dice: after Page Up, Space reads those of the roll just read, a keyed
// roll's too.
TEST_F(ControlsTest, SpaceAfterPageUpReadsTheDiceOfTheRollJustRead) {
  SeedForTotal(6, 2, 7);
  Key(Qt::Key_F4);
  const QString keyed = Roll(Qt::Key_F4);
  ASSERT_EQ(keyed, QStringLiteral("2d6 rolled 7"));
  Press(Qt::Key_Space);
  const std::vector<std::string> dice = Speech();
  ASSERT_EQ(dice.size(), 2u);
  EXPECT_NE(dice[1].find(" and "), std::string::npos) << dice[1] << ": both dice of the 2d6";

  window_->SetSavedRolls({{1, QStringLiteral("Longsword"), *dice::ParseRoll(u"1d8+3").roll, {}}});
  Press(Qt::Key_1, kCtrl);
  Press(Qt::Key_PageUp);
  EXPECT_EQ(Speech(), (std::vector<std::string>{kReset, Said(QStringLiteral("1 of 2: ") + keyed)}));
  Press(Qt::Key_Space);
  EXPECT_EQ(Speech(), dice);
}

TEST_F(ControlsTest, CtrlUpAndDownStepTheRateAndKeepIt) {
  Press(Qt::Key_Up, kCtrl);
  // Calls returns the named kinds in the order they were logged, so this also fixes the order:
  // stop, change the speed, then say it at the new rate.
  EXPECT_EQ(runtime_.Calls({"SpeedSet", "AudioReset", "TextData"}),
            (std::vector<std::string>{kReset, "SpeedSet 212", Said(QStringLiteral("faster, 212"))}));
  Press(Qt::Key_Down, kCtrl);
  Press(Qt::Key_Down, kCtrl);
  // The step is 37: 212 goes to 175 and then to 138. The log holds the second press alone; saved_
  // below shows both.
  EXPECT_EQ(runtime_.Calls({"SpeedSet", "AudioReset", "TextData"}),
            (std::vector<std::string>{kReset, "SpeedSet 138", Said(QStringLiteral("slower, 138"))}));
  EXPECT_EQ(saved_, (std::vector<ui::SettingChange>{{{}, "rate", "212"}, {{}, "rate", "175"}, {{}, "rate", "138"}}));

  // At the limit: said, and nothing changes.
  for (int i = 0; i < 3; ++i) Press(Qt::Key_Down, kCtrl);
  // From 138 the presses give 101, then 80, since 64 would fall below the limit. The third press
  // finds the rate at 80 already, so no SpeedSet is logged.
  EXPECT_EQ(runtime_.Calls({"SpeedSet", "AudioReset", "TextData"}),
            (std::vector<std::string>{kReset, Said(QStringLiteral("slowest, 80"))}));
  EXPECT_EQ(saved_.back(), (ui::SettingChange{{}, "rate", "80"}));
  const std::size_t writes = saved_.size();

  // A file that cannot be written: said after the change, which holds.
  saveError_ = QStringLiteral("the disk is full");
  // One step up from the limit: 80 + 37 = 117.
  Press(Qt::Key_Up, kCtrl);
  EXPECT_EQ(runtime_.Calls({"SpeedSet", "AudioReset", "TextData"}),
            (std::vector<std::string>{kReset, "SpeedSet 117", Said(QStringLiteral("faster, 117")),
                                      Said(QStringLiteral("could not save: the disk is full"))}));
  EXPECT_EQ(saved_.size(), writes + 1);
  // The failed save is spoken and no message box is shown for it.
  EXPECT_TRUE(shown_.Shown().isEmpty());
}

TEST_F(ControlsTest, CtrlShiftUpAndDownStepTheVoiceAndSayItsName) {
  Press(Qt::Key_Up, kCtrl);  // a rate of the player's, carried to the next voice
  Press(Qt::Key_Up, kCtrlShift);
  EXPECT_EQ(runtime_.Calls({"Enum.Select"}), std::vector<std::string>{"Enum.Select \"Mode B\""});
  std::vector<std::string> after = runtime_.Calls({"SpeedSet", "TextData"});
  ASSERT_FALSE(after.empty());
  EXPECT_EQ(after.back(), Said(QStringLiteral("Mode B")));
  // Selecting a voice can set the speed more than once, so the check looks at the last two
  // entries: the player's rate must be back in force just before the name is spoken.
  EXPECT_EQ(after[after.size() - 2], "SpeedSet 212");
  Press(Qt::Key_Down, kCtrlShift);
  Press(Qt::Key_Down, kCtrlShift);
  // From Mode B, two steps down pass Mode A and wrap to Mode C.
  EXPECT_EQ(runtime_.Calls({"Enum.Select"}), std::vector<std::string>{"Enum.Select \"Mode C\""}) << "round the list";
  EXPECT_EQ(Speech().back(), Said(QStringLiteral("Mode C")));
  EXPECT_EQ(saved_,
            (std::vector<ui::SettingChange>{
                {{}, "rate", "212"}, {{}, "voice", "Mode B"}, {{}, "voice", "Mode A"}, {{}, "voice", "Mode C"}}));

  // A voice that cannot speak is named and passed over.
  runtime_.mode(0).engine.hasDialogs = false;
  // Up from Mode C wraps to Mode A, which fails, and the same key press goes on to Mode B. Both
  // selections are therefore in the log, and the failure is spoken without a box.
  Press(Qt::Key_Up, kCtrlShift);
  EXPECT_EQ(runtime_.Calls({"Enum.Select"}),
            (std::vector<std::string>{"Enum.Select \"Mode A\"", "Enum.Select \"Mode B\""}));
  EXPECT_EQ(Speech().back(), Said(QStringLiteral("Mode B")));
  EXPECT_TRUE(Contains(Speech(), Said(QStringLiteral("Mode A cannot be used."))));
  EXPECT_TRUE(shown_.Shown().isEmpty());
}

// Beside a screen reader the voice keys step through the screen reader's speech server's
// voices only, so that the program's own voice never talks over it.
class ServerVoicesTest : public ControlsTest {
 protected:
  // The modes are added in the constructor, which runs before SetUp, and follow Mode A to Mode C
  // in the list.
  ServerVoicesTest() {
    runtime_.AddMode("Speech Dispatcher: the server's default voice");
    runtime_.AddMode("Speech Dispatcher: the default output module's voice for en");
  }
  void SetUp() override {
    ControlsTest::SetUp();
    // The query reads the flag when called, so a test can change the answer while the window is
    // open.
    window_->SetScreenReaderQuery([this] { return screenReader_; });
  }
  bool screenReader_ = true;
};

TEST_F(ServerVoicesTest, BesideAScreenReaderTheKeysStepThroughTheServersVoices) {
  std::vector<std::string> heard;
  // Stepping starts at Mode A, outside the server's voices. The third press wraps from the second
  // server voice to the first, skipping Modes A to C.
  for (int i = 0; i < 3; ++i) {
    Press(Qt::Key_Up, kCtrlShift);
    heard.push_back(Speech().back());
  }
  EXPECT_EQ(heard, (std::vector<std::string>{
                       Said(QStringLiteral("Speech Dispatcher: the server's default voice")),
                       Said(QStringLiteral("Speech Dispatcher: the default output module's voice for en")),
                       Said(QStringLiteral("Speech Dispatcher: the server's default voice"))}));
  screenReader_ = false;
  // The window sits on the first server voice, fourth in the full list, so one step down reaches
  // Mode C. The changed flag takes effect at the next key.
  Press(Qt::Key_Down, kCtrlShift);
  EXPECT_EQ(Speech().back(), Said(QStringLiteral("Mode C"))) << "without one, every voice again";
}

TEST_F(ControlsTest, CtrlBSwitchesBriefSpeech) {
  Press(Qt::Key_B, kCtrl);
  EXPECT_EQ(Speech(), (std::vector<std::string>{kReset, Said(QStringLiteral("brief"))}));
  // Seeded before the key so that the single d6 gives 4.
  SeedForTotal(6, 1, 4);
  Press(Qt::Key_F4);
  WaitForRoll();
  // Full speech would name the die and say "rolled"; brief speech leaves the die count and the
  // bare total. The history line keeps its full wording.
  EXPECT_EQ(Speech(), (std::vector<std::string>{kReset, Said(QStringLiteral("1")), Said(QStringLiteral("4"))}));
  EXPECT_EQ(HistoryLines().front(), QStringLiteral("1d6 rolled 4"));
  Press(Qt::Key_B, kCtrl);
  EXPECT_EQ(Speech(), (std::vector<std::string>{kReset, Said(QStringLiteral("full"))}));
  EXPECT_EQ(saved_, (std::vector<ui::SettingChange>{{{}, "brief", "true"}, {{}, "brief", "false"}}));
}

TEST_F(ControlsTest, CtrlShiftDigitSavesTheLastRollOnThatSlot) {
  Press(Qt::Key_1, kCtrlShift);
  EXPECT_EQ(Speech(), (std::vector<std::string>{kReset, Said(QStringLiteral("no roll yet"))}));
  Roll(Qt::Key_F4);
  Press(Qt::Key_1, kCtrlShift);
  EXPECT_EQ(Speech(), (std::vector<std::string>{kReset, Said(QStringLiteral("saved on Control 1"))}));
  EXPECT_EQ(saved_, (std::vector<ui::SettingChange>{{"rolls", "1", "1d6, 1d6"}}));

  Press(Qt::Key_1, kCtrl);
  // Saved without a name, it is named by its dice, which are said and written once.
  EXPECT_EQ(Speech().at(1), Said(QStringLiteral("d6"))) << "Ctrl+1 rolls it at once";
  EXPECT_TRUE(HistoryLines().front().startsWith(QStringLiteral("1d6 rolled "))) << HistoryLines().front().toStdString();
  Roll(Qt::Key_F5);
  Press(Qt::Key_1, kCtrlShift);
  EXPECT_EQ(Speech(),
            (std::vector<std::string>{kReset, Said(QStringLiteral("Control 1 holds 1d6; press again to replace"))}));
  Press(Qt::Key_1, kCtrlShift);
  EXPECT_EQ(Speech(), (std::vector<std::string>{kReset, Said(QStringLiteral("saved on Control 1"))}));
  EXPECT_EQ(saved_.back(), (ui::SettingChange{"rolls", "1", "1d8, 1d8"}));

  // Ctrl+Shift+0 reads the saved rolls, now the one just saved.
  Press(Qt::Key_0, kCtrlShift);
  EXPECT_EQ(Speech(), (std::vector<std::string>{kReset, Said(QStringLiteral("Control 1: 1d8, d8."))}));
  EXPECT_TRUE(shown_.Shown().isEmpty());
}

}  // namespace

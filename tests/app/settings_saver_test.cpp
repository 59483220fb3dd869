// SPDX-License-Identifier: GPL-3.0-or-later
// The player's changes from the window's keys kept in a real settings file: the exact bytes
// before and after over a file with comments, CRLF endings and a key the program does not
// know; what the command line chose is not written; a file that cannot be edited is left alone
// and the key says why.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "app/SettingsFile.h"
#include "app/SettingsSaver.h"
#include "dice/notation/RollParser.h"
#include "temp.h"
#include "tests/ui/WindowFixture.h"

namespace {

using namespace ui_test;

const QByteArray kFile =
    "; my table\r\n"
    "voice = Mode A\r\n"
    "volume = 11\r\n"
    "\r\n"
    "# rolls\r\n"
    "[rolls]\r\n"
    "1 = Longsword, 1d8+3\r\n";

class SaverTest : public WindowTest {
 protected:
  SaverTest() : WindowTest({"Mode A", "Mode B", "Mode C"}) {}

  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    Write(kFile);
    const app::SettingsRead read = app::ReadSettingsDocument(path_);
    const app::SettingsFile settings = app::ReadSettings(read, path_);
    // As the program's entry does, with a voice and a rate given on the command line.
    const auto store = std::make_shared<app::SettingsStore>(path_, read.document);
    Open([&](TMain& w) {
      w.ChooseVoice(QStringLiteral("Mode B"), 300);
      w.SetSavedRolls(settings.rolls);
      w.SetSettingsSaver(app::MakeSettingsSaver(store, [this](const QString& line) { reports_.append(line); }));
      w.SetSettingsCheck(app::MakeSettingsCheck(store));
    });
    WaitForWelcome();
  }

  void Write(const QByteArray& bytes) {
    QFile file(path_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QByteArray Read() const {
    QFile file(path_);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    runtime_.ClearLog();
    QTest::keyClick(history_.data(), key, modifiers);
  }

  QTemporaryDir folder_;
  QString path_ = folder_.path() + QStringLiteral("/tumblewick.conf");
  QStringList reports_;  // what went to standard error
};

TEST_F(SaverTest, OnlyTheChangedKeysLinesChange) {
  // The command line's voice and rate are in use, not written: a saved roll changes its line only.
  Key(Qt::Key_F4);
  WaitForRoll();
  Press(Qt::Key_2, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Read(), kFile + "2 = 1d6, 1d6\r\n");

  Press(Qt::Key_Up, Qt::ControlModifier);
  Press(Qt::Key_B, Qt::ControlModifier);
  Press(Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Speech().back(), Said(QStringLiteral("Mode C")));
  const QByteArray after =
      "; my table\r\n"
      "voice = Mode C\r\n"
      "volume = 11\r\n"
      "rate = 337\r\n"
      "brief = true\r\n"
      "\r\n"
      "# rolls\r\n"
      "[rolls]\r\n"
      "1 = Longsword, 1d8+3\r\n"
      "2 = 1d6, 1d6\r\n";
  EXPECT_EQ(Read(), after);

  // Read back at the next start as the keys left it.
  const app::SettingsFile next = app::ReadSettingsFile(path_);
  EXPECT_EQ(next.voice, QStringLiteral("Mode C"));
  EXPECT_EQ(next.rate, QStringLiteral("337"));
  EXPECT_EQ(next.brief, true);
  ASSERT_EQ(next.rolls.size(), 2u);
  EXPECT_EQ(next.rolls[1], (dice::SavedRoll{2, QStringLiteral("1d6"), *dice::ParseRoll(u"1d6").roll, {}}));
  EXPECT_TRUE(next.rollErrors.isEmpty() && next.problem.isEmpty());
  EXPECT_EQ(next.warnings, QStringList{QStringLiteral("tumblewick: %1:3: 'volume' is not a setting (voice, rate, "
                                                      "brief and zoom are); skipped.")
                                           .arg(path_)})
      << "the player's own key is kept, and said to be unused";
  EXPECT_TRUE(shown_.Shown().isEmpty());
}

// The roll book from the typed roll line: a roll saved past the Control keys, renamed and
// deleted, each time only its own line changed, the file replaced whole.
TEST_F(SaverTest, TheRollBookChangesItsOwnLinesOnly) {
  const auto type = [this](const char* line) {
    QTest::keyClick(history_.data(), Qt::Key_Slash);
    auto* edit = window_->findChild<QLineEdit*>(QStringLiteral("RollLine"));
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, QString::fromUtf8(line));
    QTest::keyClick(edit, Qt::Key_Return);
  };
  type("Greataxe = 1d12+4");
  EXPECT_EQ(Read(), kFile + "10 = Greataxe, 1d12+4\r\n");
  type("great = Big axe");
  EXPECT_EQ(Read(), kFile + "10 = Big axe, 1d12+4\r\n");
  type("longsword =");
  EXPECT_EQ(Read(),
            "; my table\r\nvoice = Mode A\r\nvolume = 11\r\n\r\n# rolls\r\n[rolls]\r\n10 = Big axe, 1d12+4\r\n");
  const app::SettingsFile next = app::ReadSettingsFile(path_);
  ASSERT_EQ(next.rolls.size(), 1u);
  EXPECT_EQ(next.rolls[0], (dice::SavedRoll{10, QStringLiteral("Big axe"), *dice::ParseRoll(u"1d12+4").roll, {}}));
  EXPECT_TRUE(reports_.isEmpty()) << reports_.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SaverTest, AFileThatCannotBeEditedIsLeftAloneAndTheChangeHolds) {
  const QByteArray utf16("\xFF\xFEv\0o\0i\0c\0e\0", 12);
  Write(utf16);
  Press(Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(Speech(), (std::vector<std::string>{
                          kReset, Said(QStringLiteral("faster, 337")),
                          Said(QStringLiteral("could not save: the settings file is not a UTF-8 text file"))}));
  EXPECT_EQ(Read(), utf16);
  Press(Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(Speech().at(1), Said(QStringLiteral("faster, 374"))) << "the rate holds for the session";
  EXPECT_TRUE(shown_.Shown().isEmpty());
}

// Another program's edits since the start: kept by every save; a roll it put on a slot is asked
// about before it is replaced, and the rate steps from the value it wrote.
TEST_F(SaverTest, WhatAnotherProgramWroteIsKeptAndAskedAbout) {
  const QByteArray edited =
      "; my table, edited\r\n"
      "voice = Mode A\r\n"
      "rate = 200\r\n"
      "\r\n"
      "# rolls\r\n"
      "[rolls]\r\n"
      "1 = Longsword, 1d8+3\r\n"
      "2 = Axe, 1d12\r\n";
  Write(edited);
  Key(Qt::Key_F4);
  WaitForRoll();
  Press(Qt::Key_2, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Speech(), (std::vector<std::string>{kReset, Said(QStringLiteral("Control 2 holds Axe; press again to "
                                                                            "replace"))}));
  EXPECT_EQ(Read(), edited);
  Press(Qt::Key_2, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Speech(), (std::vector<std::string>{kReset, Said(QStringLiteral("saved on Control 2"))}));
  QByteArray saved = edited;
  saved.replace("2 = Axe, 1d12", "2 = 1d6, 1d6");
  EXPECT_EQ(Read(), saved);

  Press(Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(Speech(), (std::vector<std::string>{kReset, Said(QStringLiteral("faster, 237"))}))
      << "from the file's 200, not the 300 in use";
  saved.replace("rate = 200", "rate = 237");
  EXPECT_EQ(Read(), saved);
  Press(Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(Speech(), (std::vector<std::string>{kReset, Said(QStringLiteral("faster, 274"))}));
  EXPECT_TRUE(reports_.isEmpty());
}

// A file the program may not write through is left alone: the key says why, and so does one
// line on standard error, once for the same reason.
TEST_F(SaverTest, AFileReachedThroughALinkOutOfTheHomeIsLeftAlone) {
  const QString outside = folder_.path() + QStringLiteral("/passwd");
  QFile::remove(path_);
  {
    QFile file(outside);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("root:x:0:0\n");
  }
  ASSERT_TRUE(QFile::link(outside, path_));
  const test_support::ScopedEnv home("HOME", (folder_.path() + QStringLiteral("/nowhere")).toLocal8Bit().constData());
  const QString why = QStringLiteral("the settings file is reached through a link that leads outside your home folder");
  for (int press = 0; press < 2; ++press) {
    Press(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(Speech().back(), Said(QStringLiteral("could not save: ") + why));
  }
  QFile file(outside);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "root:x:0:0\n");
  EXPECT_EQ(reports_,
            QStringList{QStringLiteral("tumblewick: The settings file %1 was not written: %2.").arg(path_, why)});
}

}  // namespace

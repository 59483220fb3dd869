// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file read once: where it is, what a missing or unreadable file gives, and the
// text's lines: the voice and the rate at its top, the saved rolls with the line of each bad one.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/SettingsFile.h"
#include "dice/notation/RollParser.h"
#include "platform/Settings.h"
#include "temp.h"

namespace {

// A private configuration folder ($XDG_CONFIG_HOME) for the settings file.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(config_.isValid()); }

  QString FilePath() const { return config_.path() + QStringLiteral("/tumblewick/tumblewick.conf"); }
  // QFile does not make missing folders, so the folder comes first; mkpath succeeds when it is
  // there already, which lets a test write again. A failed ASSERT leaves this helper alone, not
  // the test that called it. Opening with WriteOnly empties an existing file, so the text given is
  // the whole content.
  void Write(const QByteArray& text) {
    ASSERT_TRUE(QDir(config_.path()).mkpath(QStringLiteral("tumblewick")));
    QFile file(FilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  // A file that cannot be opened gives the same empty array as an empty one, so comparing the
  // result proves something just where non-empty text is expected.
  QByteArray Read() const {
    QFile file(FilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // Declared before home_, whose initializer needs this folder's path: members are built in the
  // order of their declaration. They are destroyed in reverse, so home_ goes while the folder
  // still exists.
  QTemporaryDir config_;
  test_support::ScopedEnv home_{"XDG_CONFIG_HOME", config_.path().toLocal8Bit().constData()};
};

TEST_F(SettingsTest, FileUnderTheConfigurationFolderIsReadAsWritten) {
  EXPECT_EQ(platform::SettingsPath(), FilePath());
  const QByteArray text =
      "# my voice\n[General]\nvoice=eSpeak NG English (America, New York City)\nrate = 320\n\n[rolls]\nattack=1d20\n";
  Write(text);
  const QDateTime written = QFileInfo(FilePath()).lastModified();
  const app::SettingsFile file = app::ReadSettingsFile(platform::SettingsPath());
  EXPECT_EQ(file.voice, QStringLiteral("eSpeak NG English (America, New York City)"));  // commas kept
  EXPECT_EQ(file.rate, QStringLiteral("320"));
  EXPECT_TRUE(file.problem.isEmpty());
  ASSERT_EQ(file.rollErrors.size(), 1) << "a key of [rolls] that is no slot";
  EXPECT_TRUE(file.rollErrors.front().startsWith(FilePath() + QStringLiteral(":7: saved roll skipped: ")))
      << file.rollErrors.front().toStdString();
  // Read only: the comment and the layout survive, the file is not touched.
  EXPECT_EQ(Read(), text);
  EXPECT_EQ(QFileInfo(FilePath()).lastModified(), written);
}

TEST_F(SettingsTest, NoFileGivesTheDefaultsAndNothingIsCreated) {
  const app::SettingsFile file = app::ReadSettingsFile(platform::SettingsPath());
  EXPECT_TRUE(file.voice.isEmpty());
  EXPECT_TRUE(file.rate.isEmpty());
  EXPECT_TRUE(file.problem.isEmpty());
  EXPECT_TRUE(QDir(config_.path()).isEmpty()) << "no folder or file was made";
}

TEST_F(SettingsTest, AnUnreadableFileIsReportedAndIgnored) {
  // mkpath makes a folder of the last name too, so something exists at the path but cannot be
  // opened as a file. That tells this case from a missing file, which leaves the problem empty.
  ASSERT_TRUE(QDir(config_.path()).mkpath(QStringLiteral("tumblewick/tumblewick.conf")));  // a folder in its place
  const app::SettingsFile file = app::ReadSettingsFile(platform::SettingsPath());
  EXPECT_TRUE(file.voice.isEmpty());
  EXPECT_TRUE(file.problem.contains(FilePath())) << file.problem.toStdString();
  EXPECT_TRUE(file.rollErrors.isEmpty()) << "one line for the file, none for its rolls";
}

TEST(SettingsText, TheTopOfTheFileGivesTheVoiceAndTheRate) {
  // An empty voice or rate means that the text sets none. The top of the file and [General] count
  // as one section, so of 'voice = A' at the top and 'voice = B' under [General] the later B wins.
  // A header that lacks its bracket still ends that section, which keeps the 'voice = no' after it
  // from being used. Section names match in either case, keys do not.
  const struct {
    const char* name;
    const char* text;
    const char* voice;
    const char* rate;
  } cases[] = {
      {"plain", "voice = Mode A\nrate = 200\n", "Mode A", "200"},
      {"in [General], any case", "[general]\nvoice=Mode B\n", "Mode B", ""},
      {"quoted, commas kept", "voice = \"English (America, New York City)\"\n", "English (America, New York City)", ""},
      {"the last of a key given twice", "voice = A\n[General]\nvoice = B\n", "B", ""},
      {"CRLF and a byte order mark", "\xEF\xBB\xBFvoice = A\r\nrate = 90\r\n", "A", "90"},
      {"comments and other sections", "; voice = no\n# rate = 1\n[other]\nvoice = no\n[rolls]\nrate = 5\n", "", ""},
      {"a header without its bracket ends the top", "[General\nvoice = no\n", "", ""},
      {"keys match in case", "Voice = no\nRATE = 3\n", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const app::SettingsFile file = app::ParseSettingsText(QString::fromUtf8(c.text), QStringLiteral("f"));
    EXPECT_EQ(file.voice.toStdString(), c.voice);
    EXPECT_EQ(file.rate.toStdString(), c.rate);
  }
}

TEST(SettingsText, BriefSpeechIsOnOrOffAndAnythingElseIsReported) {
  // No value is kept apart from false, so a caller can tell an unset key from one turned off. The
  // last line counts: 'on' followed by '0' gives false, and the carriage return before the line
  // feed is not part of the value. The word 'maybe' gives no value and a warning with its line, 2.
  const struct {
    const char* text;
    std::optional<bool> brief;
    const char* warning;
  } cases[] = {
      {"brief = true\n", true, nullptr},
      {"brief = No\n", false, nullptr},
      {"brief = on\r\nbrief = 0\r\n", false, nullptr},
      {"", std::nullopt, nullptr},
      {"rate = 1\nbrief = maybe\n", std::nullopt,
       "tumblewick: brief in f (line 2) is 'maybe', not true or false; brief speech stays off."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const app::SettingsFile file = app::ParseSettingsText(QString::fromUtf8(c.text), QStringLiteral("f"));
    EXPECT_EQ(file.brief, c.brief);
    EXPECT_EQ(file.warnings, c.warning ? QStringList{QString::fromUtf8(c.warning)} : QStringList());
  }
}

TEST(SettingsText, TheZoomIsAWholePercentageFromFiftyToFourHundredAndAnythingElseIsReported) {
  const struct {
    const char* text;
    std::optional<int> zoom;
    const char* warning;
  } cases[] = {
      {"zoom = 150\n", 150, nullptr},
      {"zoom = 67\nzoom=400\n", 400, nullptr},
      {"", std::nullopt, nullptr},
      {"zoom = 150\nzoom = \n", std::nullopt, "tumblewick: f:2: zoom has no value; its default is used."},
      {"rate = 1\nzoom = 1000\n", std::nullopt,
       "tumblewick: zoom in f (line 2) is '1000', not a whole number from 50 to 400; the zoom stays at 100 percent."},
      {"zoom = 150%\n", std::nullopt,
       "tumblewick: zoom in f (line 1) is '150%', not a whole number from 50 to 400; the zoom stays at 100 percent."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const app::SettingsFile file = app::ParseSettingsText(QString::fromUtf8(c.text), QStringLiteral("f"));
    EXPECT_EQ(file.zoom, c.zoom);
    EXPECT_EQ(file.warnings, c.warning ? QStringList{QString::fromUtf8(c.warning)} : QStringList());
  }
}

TEST(SettingsText, TheRollsSectionKeepsGoodEntriesAndReportsEachBadOneWithItsLine) {
  const QString ini = QStringLiteral(
      "voice = en\n"                   // 1
      "[General]\n"                    // 2
      "rate=180\n"                     // 3
      "[rolls]\n"                      // 4
      "1 = Longsword, 1d8+3\n"         // 5
      "; a comment\n"                  // 6
      "7=Attack,d20+5 adv\r\n"         // 7
      "2 = \"Fireball, big, 8d6\"\n"   // 8
      "3 = Broken, 1d\n"               // 9
      "100 = Too far, 1d6\n"           // 10
      "4 Missing equals\n"             // 11
      "5 = 1d6\n"                      // 12
      "6 = , 1d6\n"                    // 13
      "1 = Again, 1d4\n"               // 14
      "\n"                             // 15
      "[other]\n"                      // 16
      "8 = Not a saved roll, 1d6\n");  // 17
  const app::SettingsFile saved = app::ParseSettingsText(ini, QStringLiteral("tumblewick.conf"));

  // Ordered by slot, not by place in the file, where 7 stands before 2. The last comma parts the
  // name from the roll, so the quoted 'Fireball, big, 8d6' gives the name 'Fireball, big' and the
  // roll 8d6. A die without a count means one: d20+5 equals 1d20+5.
  const std::vector<dice::SavedRoll> rolls = {
      {1, QStringLiteral("Longsword"), *dice::ParseRoll(u"1d8+3").roll, {}},
      {2, QStringLiteral("Fireball, big"), *dice::ParseRoll(u"8d6").roll, {}},
      {7, QStringLiteral("Attack"), *dice::ParseRoll(u"1d20+5 adv").roll, {}},
  };
  EXPECT_EQ(saved.rolls, rolls);

  EXPECT_EQ(saved.voice, QStringLiteral("en"));
  EXPECT_EQ(saved.rate, QStringLiteral("180"));
  std::vector<std::string> errors;
  for (const QString& error : saved.rollErrors) errors.push_back(error.toStdString());
  EXPECT_EQ(
      errors,
      (std::vector<std::string>{
          "tumblewick.conf:9: saved roll skipped: a die needs its sides after the 'd' at column 2, such as d6, d% or "
          "dF: 3 = Broken, 1d",
          "tumblewick.conf:10: saved roll skipped: saved rolls are numbered 1 to 99, not '100': 100 = Too far, 1d6",
          "tumblewick.conf:11: saved roll skipped: expected a number from 1 to 99, '=', a name, a comma and the "
          "roll: 4 Missing equals",
          "tumblewick.conf:12: saved roll skipped: expected a name, a comma and the roll, such as 'Longsword, "
          "1d8+3': 5 = 1d6",
          "tumblewick.conf:13: saved roll skipped: the roll needs a name before the comma: 6 = , 1d6",
          "tumblewick.conf:14: saved roll skipped: roll 1 is already given on line 5: 1 = Again, 1d4",
      }));
}

// Beyond the nine Control keys, the roll book's entries are rolled by their name.
TEST(SettingsText, TheRollBookGoesOnPastTheControlKeys) {
  // The slots come as 12, 99, 9 and must be kept as 9, 12, 99: sorted as numbers, since as text 12
  // would come before 9. Slot 99 is the highest one accepted.
  const app::SettingsFile saved = app::ParseSettingsText(
      QStringLiteral("[rolls]\n12 = Greataxe, 1d12+4\n99 = Last, 1d4\n9 = Dagger, 1d4+2\n"), QStringLiteral("f"));
  const std::vector<dice::SavedRoll> rolls = {
      {9, QStringLiteral("Dagger"), *dice::ParseRoll(u"1d4+2").roll, {}},
      {12, QStringLiteral("Greataxe"), *dice::ParseRoll(u"1d12+4").roll, {}},
      {99, QStringLiteral("Last"), *dice::ParseRoll(u"1d4").roll, {}},
  };
  EXPECT_EQ(saved.rolls, rolls);
  EXPECT_TRUE(saved.rollErrors.empty());
}

TEST(SettingsText, NoRollsSectionGivesNoRollsAndNoErrors) {
  for (const char* text : {"", "voice = en\nrate = 200\n", "[rolls]\n", "[rollsx]\n1 = A, 1d6\n"}) {
    SCOPED_TRACE(text);
    const app::SettingsFile saved = app::ParseSettingsText(QString::fromUtf8(text), QStringLiteral("f"));
    EXPECT_TRUE(saved.rolls.empty());
    EXPECT_TRUE(saved.rollErrors.isEmpty());
  }
}

TEST(SettingsText, EveryLineThatIsNotUsedIsReportedOnce) {
  // Longer than a report quotes: the last case expects 59 of the 100 characters and an ellipsis,
  // 60 together.
  const QString longKey(100, QLatin1Char('k'));
  const struct {
    const char* name;
    QString text;
    QStringList warnings;  // after "tumblewick: f:"
    // How many rolls the text still gives, which shows that skipping stops in time: after
    // [colours] the two keys are passed over under one warning for their header, yet the roll
    // under the following [rolls] is read.
    std::size_t rolls;
  } cases[] = {
      {"a saved roll before [rolls]",
       QStringLiteral("1 = Longsword, 1d8\n"),
       {QStringLiteral("1: '1 = Longsword, 1d8' is a saved roll before any [rolls] line; skipped.")},
       0},
      {"a key that is no setting",
       QStringLiteral("volume = 3\n"),
       {QStringLiteral("1: 'volume' is not a setting (voice, rate, brief and zoom are); skipped.")},
       0},
      {"voice and rate with no value",
       QStringLiteral("voice = A\nvoice =\nrate = \n"),
       {QStringLiteral("2: voice has no value; its default is used."),
        QStringLiteral("3: rate has no value; its default is used.")},
       0},
      {"[Rolls] in another case is the rolls", QStringLiteral("[Rolls]\n1 = A, 1d6\n"), {}, 1},
      {"another section, once",
       QStringLiteral("[colours]\nred = 1\nblue = 2\n[rolls]\n1 = A, 1d6\n"),
       {QStringLiteral(
           "1: '[colours]' is no section of Tumblewick's ([rolls] and [share] are); what follows it is skipped up "
           "to the next section.")},
       1},
      {"a line of [share] that is not key = value is not quoted: it may be the chat's address",
       QStringLiteral("[share]\nhttps://discord.com/api/webhooks/1/secret\n"),
       {QStringLiteral("2: a line of [share] that is not 'key = value' is skipped (it is not quoted, since it may "
                       "hold the chat's address).")},
       0},
      {"[share] is Tumblewick's, its lines kept for the chat",
       QStringLiteral("[share]\nurl = https://chat.example.org/hook\nname = Aria\n[rolls]\n1 = A, 1d6\n"),
       {},
       1},
      {"a line that is not key = value",
       QStringLiteral("just words\n"),
       {QStringLiteral("1: 'just words' is not 'key = value'; skipped.")},
       0},
      {"a long key, cut",
       longKey + QStringLiteral(" = 1\n"),
       {QStringLiteral("1: '%1…' is not a setting (voice, rate, brief and zoom are); skipped.").arg(longKey.left(59))},
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const app::SettingsFile file = app::ParseSettingsText(c.text, QStringLiteral("f"));
    QStringList expected;
    for (const QString& w : c.warnings) expected.append(QStringLiteral("tumblewick: f:") + w);
    EXPECT_EQ(file.warnings, expected);
    EXPECT_EQ(file.rolls.size(), c.rolls);
    EXPECT_TRUE(file.rollErrors.isEmpty());
  }
}

TEST(SettingsText, ReportsAreBoundedAndEachEntryCut) {
  QString text = QStringLiteral("[rolls]\n");
  // Each entry is 212 characters long, 12 for '1 = Broken, ' and 200 of x, and none of them
  // parses, so the text offers 50 reports for the limit to act on.
  for (int i = 0; i < 50; ++i) text += QStringLiteral("1 = Broken, %1\n").arg(QString(200, QLatin1Char('x')));
  const app::SettingsFile file = app::ParseSettingsText(text, QStringLiteral("f"));
  ASSERT_EQ(file.rollErrors.size(), app::kMaxReports);
  EXPECT_EQ(file.unreported, 50 - app::kMaxReports);
  EXPECT_EQ(app::UnreportedText(file, QStringLiteral("f")),
            QStringLiteral("tumblewick: f: and 40 more lines skipped."));
  for (const QString& error : file.rollErrors) EXPECT_LT(error.size(), 200) << error.toStdString();
  // The 12 characters of '1 = Broken, ' and 47 of x make 59, and the ellipsis is the sixtieth.
  const QString cut = QStringLiteral(": 1 = Broken, ") + QString(47, QLatin1Char('x')) + QChar(0x2026);
  EXPECT_TRUE(file.rollErrors.front().endsWith(cut)) << file.rollErrors.front().toStdString();
  EXPECT_EQ(app::UnreportedText(app::ParseSettingsText(QStringLiteral("voice = A\n"), QStringLiteral("f")),
                                QStringLiteral("f")),
            QString());
}

TEST_F(SettingsTest, AFileOfAnyShapeIsReadWithinBounds) {
  // Not UTF-8 text: one line, and nothing of it used.
  for (const QByteArray& bytes : {QByteArray("\xFF\xFEv\0o\0i\0c\0e\0", 12), QByteArray("voice = A\n\0\x01\x02", 13)}) {
    // The lengths 12 and 13 are given because the bytes hold NULs, at which a plain C string would
    // end. The second case starts with a good 'voice = A' line, and still the NUL after it rejects
    // the whole file, so the voice stays empty.
    Write(bytes);
    const app::SettingsFile file = app::ReadSettingsFile(FilePath());
    EXPECT_EQ(file.problem,
              QStringLiteral("tumblewick: The settings file %1 is not a UTF-8 text file; the defaults are "
                             "used.")
                  .arg(FilePath()));
    EXPECT_TRUE(file.voice.isEmpty());
  }

  // Larger than the bound: its first part, as far as a whole line, and one line that says so.
  const QString tooLarge =
      QStringLiteral("tumblewick: The settings file %1 is larger than 1 MB; only its first 1 MB are read.")
          .arg(FilePath());
  QByteArray big = "voice = A\n";
  while (big.size() <= 2 * 1024 * 1024) big += "# a comment line of the player's, long enough\n";
  // The voice stands in the first line and the rate after more than 2 MB of comments, so with a
  // bound of 1 MB the first must be read and the second must not.
  Write(big + "rate = 5\n");
  app::SettingsFile file = app::ReadSettingsFile(FilePath());
  EXPECT_EQ(file.voice, QStringLiteral("A"));
  EXPECT_TRUE(file.rate.isEmpty()) << "past the bound";
  EXPECT_EQ(file.warnings, QStringList{tooLarge});

  // One line of 3 MB: nothing of it is read or quoted.
  Write(QByteArray("1 = ") + QByteArray(3 * 1024 * 1024, 'x'));
  // No line ends within the first 1 MB, so no whole line is left to parse. The entry would
  // otherwise be a roll before [rolls] and give a second warning beside the one about the size.
  file = app::ReadSettingsFile(FilePath());
  EXPECT_EQ(file.warnings, QStringList{tooLarge});
  EXPECT_TRUE(file.rollErrors.isEmpty());
}

// Text of the file reaches a terminal escaped: a line meant to retitle and clear the terminal is
// reported as the characters it holds, and so is a path with control characters in it.
TEST(SettingsText, ControlCharactersReachTheTerminalEscaped) {
  const struct {
    QString text;
    const char* shown;
  } cases[] = {
      {QStringLiteral("\x1B]0;owned\x07\x1B[2J"), "\\x1B]0;owned\\x07\\x1B[2J"},
      {QStringLiteral("a\tb\rc\x7F\u0085"), "a\\x09b\\x0Dc\\x7F\\x85"},
      {QStringLiteral("abc\u202Edef\u2066\u2028"), "abc\\u202Edef\\u2066\\u2028"},
      {QStringLiteral("W\u00FCrfel \u2603, 1d6"), "W\xC3\xBCrfel \xE2\x98\x83, 1d6"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(app::TerminalText(c.text), QString::fromUtf8(c.shown));
    // The backslash is not escaped itself, so text already escaped holds nothing more to change
    // and can pass through twice without its backslashes being doubled.
    EXPECT_EQ(app::TerminalText(app::TerminalText(c.text)), app::TerminalText(c.text)) << "escaped once only";
  }

  // The first line becomes a warning, its key being no setting, and the third a roll error, its
  // die having no sides. One text so covers both lists of reports.
  const QString text = QStringLiteral("\x1B]0;owned\x07\x1B[2J = 1\n[rolls]\n3 = \x1B[31mRed, 1d\n");
  const app::SettingsFile file = app::ParseSettingsText(text, QStringLiteral("f\x1B[K"));
  const QStringList lines = file.warnings + file.rollErrors;
  ASSERT_EQ(lines.size(), 2);
  for (const QString& line : lines) {
    EXPECT_FALSE(std::any_of(line.begin(), line.end(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        << line.toStdString();
    EXPECT_TRUE(line.contains(QStringLiteral("f\\x1B[K:"))) << line.toStdString();
  }
  EXPECT_TRUE(file.warnings.front().contains(QStringLiteral("'\\x1B]0;owned\\x07\\x1B[2J'")))
      << file.warnings.front().toStdString();
  EXPECT_TRUE(file.rollErrors.front().endsWith(QStringLiteral("3 = \\x1B[31mRed, 1d")))
      << file.rollErrors.front().toStdString();
}

}  // namespace

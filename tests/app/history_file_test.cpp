// SPDX-License-Identifier: GPL-3.0-or-later
// The history kept across sessions, on a real file in a temporary folder: rolls kept and read
// back with their dice and session, a damaged file costing only its damaged lines, a line cut
// short by a crash not swallowing the next roll, the file bounded, emptied on request, made
// for the player alone, and never written through a link to another user's file.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/HistoryFile.h"
#include "dice/notation/RollParser.h"
#include "dice/notation/Roller.h"
#include "platform/Settings.h"
#include "temp.h"

namespace {

namespace fs = std::filesystem;

// Rolls are appended through one app::HistoryFile and read back through another with a different
// session name, which stands in for a restart of the program. Helpers read and write the file's
// raw bytes behind the class's back, to plant damage or to see what reached the disk. The file
// lies in a temporary folder made for each test, so no test sees another's rolls. The last test
// leaves files alone and checks how the path follows the environment.
QString Path(const fs::path& path) { return QFile::decodeName(path.c_str()); }

// A file that cannot be opened gives the same empty array as an empty file, so the check after
// Clear holds whether the file is emptied or removed.
QByteArray Bytes(const fs::path& path) {
  QFile file(Path(path));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The fatal assertion returns from the function it stands in, which is why this helper returns
// nothing; its caller runs on after a failure.
void Write(const fs::path& path, const QByteArray& bytes) {
  QFile file(Path(path));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

// The roll must be valid notation, since the parse result is used unchecked. The dice are thrown
// for real while the line is free text, so "2d6 rolled 7" need not match the dice held; tests
// compare the dice with those of the same entry, not with the line.
dice::HistoryEntry Entry(const char* roll, const char* line, const char* label = "",
                         dice::RollForm form = dice::RollForm::Notation) {
  dice::HistoryEntry entry;
  entry.roll = *dice::ParseRoll(QString::fromUtf8(roll)).roll;
  entry.result = dice::Roll(entry.roll);
  entry.label = QString::fromUtf8(label);
  entry.form = form;
  entry.line = QString::fromUtf8(line);
  return entry;
}

class HistoryFileTest : public ::testing::Test {
 protected:
  // The two folders between the temporary one and the file do not exist at first, so the first
  // Append has to make them; a test that writes the file itself must create them before.
  fs::path File() const { return dir_ / "state" / "tumblewick" / "history.jsonl"; }
  test_support::TempDir dir_;
};

TEST_F(HistoryFileTest, RollsAreKeptWithTheirDiceAndSessionAndComeBackOldestFirst) {
  const dice::HistoryEntry keys = Entry("2d6", "2d6 rolled 7", "", dice::RollForm::Keys);
  const dice::HistoryEntry saved = Entry("1d8+3", "Longsword 1d8+3 rolled 9 [6]", "Longsword");
  {
    // The session given here is stored with each roll, and must come back below although the
    // reading object has a session of its own.
    app::HistoryFile first(Path(File()), QStringLiteral("2027-01-04T20:00:00Z"));
    EXPECT_TRUE(first.Load().entries.empty()) << "no file yet is no error";
    EXPECT_TRUE(first.Append(keys).isEmpty());
    EXPECT_TRUE(first.Append(saved).isEmpty());
  }
  // Both are looked at: the folder needs the execute bit for its owner to enter it, hence 0700
  // beside the file's 0600.
  struct stat folder {};
  struct stat file {};
  ASSERT_EQ(::stat(File().parent_path().c_str(), &folder), 0);
  ASSERT_EQ(::stat(File().c_str(), &file), 0);
  EXPECT_EQ(folder.st_mode & 0777, 0700u) << "the rolls are the player's alone";
  EXPECT_EQ(file.st_mode & 0777, 0600u);

  app::HistoryFile second(Path(File()), QStringLiteral("2027-01-05T20:00:00Z"));
  const app::HistoryFile::Loaded loaded = second.Load();
  EXPECT_TRUE(loaded.error.isEmpty());
  EXPECT_EQ(loaded.damaged, 0);
  ASSERT_EQ(loaded.entries.size(), 2u);
  const dice::HistoryEntry& keyed = loaded.entries[0];
  EXPECT_EQ(keyed.line, QStringLiteral("2d6 rolled 7"));
  EXPECT_EQ(dice::RollNotation(keyed.roll), QStringLiteral("2d6"));
  EXPECT_EQ(keyed.form, dice::RollForm::Keys);
  // Neither entry was marked as earlier when it was appended; the mark comes from loading it.
  EXPECT_TRUE(keyed.earlier);
  EXPECT_EQ(keyed.session, QStringLiteral("2027-01-04T20:00:00Z"));
  EXPECT_EQ(dice::RollPhrases::EntryDice(keyed), dice::RollPhrases::EntryDice(keys))
      << "Space reads the dice after a restart as it did before";
  EXPECT_EQ(loaded.entries[1].label, QStringLiteral("Longsword"));
  EXPECT_EQ(loaded.entries[1].form, dice::RollForm::Notation);
  EXPECT_EQ(dice::RollPhrases::EntryDice(loaded.entries[1]), dice::RollPhrases::EntryDice(saved));
}

// A damaged file costs its damaged lines and no more; a line cut short by a crash is not
// continued by the next roll.
TEST_F(HistoryFileTest, ADamagedFileCostsOnlyItsDamagedLines) {
  fs::create_directories(File().parent_path());
  const QByteArray good = app::HistoryFile::EntryLine(Entry("1d20", "1d20 rolled 13"), QStringLiteral("s1"));
  // Five lines are damaged: the plain words, the bytes that are not UTF-8, the roll "2d" with no
  // sides, the entry whose line is empty, and the last one, cut to 20 bytes with no line end. The
  // two whole copies of the good line stay readable around them.
  Write(File(), good + "not json\n" + "\xff\xfe\x00binary\n" +
                    R"({"roll":"2d","line":"x"})"
                    "\n" +
                    R"({"roll":"1d6","line":""})"
                    "\n" +
                    good + good.left(20));
  app::HistoryFile history(Path(File()), QStringLiteral("s2"));
  const app::HistoryFile::Loaded loaded = history.Load();
  EXPECT_EQ(loaded.entries.size(), 2u);
  EXPECT_EQ(loaded.damaged, 5);
  const std::vector<QString> warnings = app::HistoryFile::Warnings(loaded, QStringLiteral("h"));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], QStringLiteral("h: damaged lines skipped: 5"));

  // The file now ends in the middle of a line. Were the new roll written straight after it, both
  // would make one unreadable line, and the load below would find two entries instead of three.
  ASSERT_TRUE(history.Append(Entry("1d4", "1d4 rolled 2")).isEmpty());
  app::HistoryFile after(Path(File()), QStringLiteral("s3"));
  const app::HistoryFile::Loaded again = after.Load();
  ASSERT_EQ(again.entries.size(), 3u) << "the cut line stays cut, the new roll is whole";
  EXPECT_EQ(again.entries.back().line, QStringLiteral("1d4 rolled 2"));
  EXPECT_EQ(again.damaged, 5);
}

TEST_F(HistoryFileTest, TheFileKeepsTheNewestRollsAndIsEmptiedOnRequest) {
  {
    app::HistoryFile history(Path(File()), QStringLiteral("s1"));
    // The count starts at 0 and includes its end, so 2 * kKeptRolls + 6 rolls are appended, the
    // last named with 2 * kKeptRolls + 5. That is more than the 2 * kKeptRolls lines the file may
    // hold, so it must have been shortened on the way.
    for (int i = 0; i <= 2 * app::kKeptRolls + 5; ++i)
      ASSERT_TRUE(history.Append(Entry("1d6", qPrintable(QStringLiteral("roll %1").arg(i)))).isEmpty());
  }
  app::HistoryFile history(Path(File()), QStringLiteral("s2"));
  const app::HistoryFile::Loaded loaded = history.Load();
  // Loading gives no more than kKeptRolls entries even if the file holds up to twice as many
  // lines, and those given end with the newest roll.
  ASSERT_EQ(loaded.entries.size(), static_cast<std::size_t>(app::kKeptRolls));
  EXPECT_EQ(loaded.entries.back().line, QStringLiteral("roll %1").arg(2 * app::kKeptRolls + 5));
  EXPECT_LE(Bytes(File()).count('\n'), 2 * app::kKeptRolls) << "compacted as it grew";

  EXPECT_TRUE(history.Clear().isEmpty());
  EXPECT_TRUE(Bytes(File()).isEmpty());
  // The same object goes on appending after Clear, so nothing it remembers of the old file may
  // bring the old rolls back.
  ASSERT_TRUE(history.Append(Entry("1d6", "after clearing")).isEmpty());
  app::HistoryFile later(Path(File()), QStringLiteral("s3"));
  ASSERT_EQ(later.Load().entries.size(), 1u);
}

// A link to a file of the player's own is followed and stays a link; one to another user's
// file, or to no regular file, is never written through.
TEST_F(HistoryFileTest, NeverThroughALinkToAnotherUsersFile) {
  fs::create_directories(File().parent_path());
  const fs::path own = dir_ / "own.jsonl";
  Write(own, {});
  fs::create_symlink(own, File());
  {
    app::HistoryFile history(Path(File()), QStringLiteral("s1"));
    EXPECT_TRUE(history.Append(Entry("1d6", "through my link")).isEmpty());
  }
  // Replacing the file by renaming a new one over it would leave a plain file here and the
  // player's own file without the roll; both checks together rule that out.
  EXPECT_TRUE(fs::is_symlink(File()));
  EXPECT_TRUE(Bytes(own).contains("through my link"));

  // The skip ends the test at this point, so without root the part about the player's own link has
  // still been checked.
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
  const fs::path foreign = dir_ / "foreign.jsonl";
  Write(foreign, "theirs\n");
  ASSERT_EQ(::chown(foreign.c_str(), 65534, 65534), 0);
  // This removes the link and not its target; a new link cannot be made while the name is taken.
  fs::remove(File());
  fs::create_symlink(foreign, File());
  app::HistoryFile history(Path(File()), QStringLiteral("s2"));
  // Appending, loading and clearing must all refuse with the same message, and the bytes compared
  // at the end show that none of them touched the target.
  EXPECT_EQ(history.Append(Entry("1d6", "not theirs")), QStringLiteral("the history file belongs to another user"));
  EXPECT_EQ(history.Load().error, QStringLiteral("the history file belongs to another user"));
  EXPECT_EQ(history.Clear(), QStringLiteral("the history file belongs to another user"));
  EXPECT_EQ(Bytes(foreign), QByteArray("theirs\n"));
}

TEST(HistoryPath, FollowsXdgStateHomeWhenAbsolute) {
  // The variable belongs to the whole process, so its value is kept here and put back at the end
  // for the tests that run after this one.
  const QByteArray saved = qgetenv("XDG_STATE_HOME");
  qputenv("XDG_STATE_HOME", "/somewhere/state");
  EXPECT_EQ(platform::HistoryPath(), QStringLiteral("/somewhere/state/tumblewick/history.jsonl"));
  // A relative value is ignored in favour of the default below the home folder; followed, it would
  // make the place depend on the folder the program was started in.
  qputenv("XDG_STATE_HOME", "relative/state");
  EXPECT_TRUE(platform::HistoryPath().endsWith(QStringLiteral("/.local/state/tumblewick/history.jsonl")));
  EXPECT_TRUE(platform::HistoryPath().startsWith(QLatin1Char('/')));
  // A null array means the variable was not set at all, which is not the same as set to nothing,
  // so it is unset again instead of being set empty.
  if (saved.isNull())
    qunsetenv("XDG_STATE_HOME");
  else
    qputenv("XDG_STATE_HOME", saved);
}

}  // namespace

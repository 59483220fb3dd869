// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file writer: the exact bytes of an edit, and the file on disk replaced whole or
// left alone, with real files in a temporary folder (and simulated failures of write, fsync and
// rename).
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "app/SettingsFile.h"
#include "app/SettingsSaver.h"
#include "app/SettingsWriter.h"
#include "platform/SettingsStorage.h"
#include "temp.h"

namespace {

using app::SettingLine;
namespace fs = std::filesystem;

// The first member is the section; left empty it means the top of the file, as in 'rate = 210'
// written before the sections. kRoll2 below names the section rolls and the key 2 instead.
const SettingLine kRate{{}, QStringLiteral("rate"), QStringLiteral("210")};
const SettingLine kVoice{{}, QStringLiteral("voice"), QStringLiteral("eSpeak NG English (America)")};
const SettingLine kBrief{{}, QStringLiteral("brief"), QStringLiteral("true")};
const SettingLine kRoll2{QStringLiteral("rolls"), QStringLiteral("2"), QStringLiteral("Attack, 1d20+5")};

// A file as a player writes it: comments of both kinds, CRLF endings, a key the program does
// not know, a blank line before the section, and no line ending at the very end.
const QByteArray kPlayerFile =
    "; Tumblewick settings\r\n"
    "# by hand\r\n"
    "voice=eSpeak NG German\r\n"
    "volume = 11\r\n"
    "\r\n"
    "; the table's rolls\r\n"
    "[rolls]\r\n"
    "1 = Longsword, 1d8+3\r\n"
    "3 = Fireball, 8d6";

// Writes line endings out as \r and \n, and follows each \n with a real line break, so a failed
// comparison prints line by line and shows an ending that differs.
std::string Show(const QByteArray& bytes) {
  std::string s;
  for (char c : bytes) {
    if (c == '\r')
      s += "\\r";
    else if (c == '\n')
      s += "\\n\n";
    else
      s += c;
  }
  return s;
}

TEST(EditSettingsText, SetsOnlyTheKeysLines) {
  struct Case {
    const char* what;
    QByteArray before;
    std::vector<SettingLine> lines;
    QByteArray after;
  };
  // New keys at the top go after its last setting: in the player's file the rate lands below
  // volume, before the blank line and the comment that lead into [rolls]. New rolls go by number,
  // so 2 lands between 1 and 3. A replaced value keeps the key's own spacing, 'voice=' staying
  // tight, while a trailing comment such as '; slow' goes with the old value. Of a key given twice
  // the first line is set and the other commented out, since a reader taking the last one would
  // otherwise still find the old value.
  const Case cases[] = {
      {"empty file", "", {kRate}, "rate = 210\n"},
      {"the player's file",
       kPlayerFile,
       {kRate, kVoice, kRoll2},
       "; Tumblewick settings\r\n"
       "# by hand\r\n"
       "voice=eSpeak NG English (America)\r\n"
       "volume = 11\r\n"
       "rate = 210\r\n"
       "\r\n"
       "; the table's rolls\r\n"
       "[rolls]\r\n"
       "1 = Longsword, 1d8+3\r\n"
       "2 = Attack, 1d20+5\r\n"
       "3 = Fireball, 8d6"},
      {"a roll after the last, in a file without a last line ending",
       kPlayerFile,
       {{QStringLiteral("rolls"), QStringLiteral("9"), QStringLiteral("Heal, 2d4+2")}},
       QByteArray(kPlayerFile).append("\r\n9 = Heal, 2d4+2")},
      {"the value replaced, indentation, spacing and trailing comment of the old value not kept",
       "  rate  =  180 ; slow\nvoice=x\n",
       {kRate},
       "  rate  =  210\nvoice=x\n"},
      {"an empty value spaced like the key",
       "voice =\nrate=\n",
       {kVoice, kRate},
       "voice = eSpeak NG English (America)\nrate=210\n"},
      {"a key given twice: set once, the other a comment",
       "rate = 1\nx = 2\nrate = 3\n",
       {kRate},
       "rate = 210\nx = 2\n; rate = 3\n"},
      {"[General] is the top of the file",
       "[general]\nvoice = v\n[rolls]\n1 = A, d6\n",
       {kRate},
       "[general]\nvoice = v\nrate = 210\n[rolls]\n1 = A, d6\n"},
      {"the same key in another section is another key",
       "[other]\nrate = 5\n",
       {kRate},
       "rate = 210\n\n[other]\nrate = 5\n"},
      {"before the comments that lead into the first section",
       "# Tumblewick\n\n# my rolls\n[rolls]\n",
       {kBrief},
       "# Tumblewick\n\nbrief = true\n\n# my rolls\n[rolls]\n"},
      {"a commented-out key is not the key", "# rate = 100\n", {kRate}, "# rate = 100\nrate = 210\n"},
      {"a section in another case", "[Rolls]\n1 = A, d6\n", {kRoll2}, "[Rolls]\n1 = A, d6\n2 = Attack, 1d20+5\n"},
      {"rolls kept in number order",
       "[rolls]\n1 = A, d6\n4 = B, d8\n\n[x]\n",
       {kRoll2},
       "[rolls]\n1 = A, d6\n2 = Attack, 1d20+5\n4 = B, d8\n\n[x]\n"},
      {"an empty section", "[rolls]\n; none yet\n", {kRoll2}, "[rolls]\n2 = Attack, 1d20+5\n; none yet\n"},
      {"a missing section added at the end", "voice = v", {kRoll2}, "voice = v\n\n[rolls]\n2 = Attack, 1d20+5"},
      {"a new line takes the ending of the line before it",
       "a = 1\r\nb = 2\n[rolls]\n",
       {kRate},
       "a = 1\r\nb = 2\nrate = 210\n[rolls]\n"},
      {"old Mac line endings", "a = 1\rrate = 2\r", {kRate}, "a = 1\rrate = 210\r"},
      {"a byte order mark stays", "\xEF\xBB\xBFrate = 1\n", {kRate}, "\xEF\xBB\xBFrate = 210\n"},
      {"text in other scripts, junk lines and a broken header kept",
       "name = Würfel\njunk line\n[broken\nrate = 1\n",
       {kRate},
       "name = Würfel\nrate = 210\njunk line\n[broken\nrate = 1\n"},
      {"a value that is already there", "rate = 210\n", {kRate}, "rate = 210\n"},
  };
  for (const Case& c : cases) {
    const app::SettingsEdit edit = app::EditSettingsText(c.before, c.lines);
    ASSERT_TRUE(edit.bytes) << c.what << ": " << edit.error.toStdString();
    EXPECT_EQ(Show(*edit.bytes), Show(c.after)) << c.what;
  }
}

TEST(EditSettingsText, RefusesWhatItCannotEditFaithfully) {
  struct Case {
    const char* what;
    QByteArray before;
    SettingLine line;
    const char* error;
  };
  // The explicit length of 10 keeps the NUL bytes, where a plain C string would end. The last two
  // inputs would come back as something else: a line break in the voice would put a [rolls] header
  // into the file, and the key 'a=b' with the value 1 would be read as key a with the value 'b =
  // 1'.
  const Case cases[] = {
      {"UTF-16 with its byte order mark", QByteArray("\xFF\xFEr\0a\0t\0e\0", 10), kRate,
       "the settings file is not a UTF-8 text file"},
      {"a NUL byte", QByteArray("rate = 1\n\0", 10), kRate, "the settings file is not a UTF-8 text file"},
      {"Latin-1 text", "name = W\xFCrfel\n", kRate, "the settings file is not a UTF-8 text file"},
      {"a value with a line break",
       "",
       {{}, QStringLiteral("voice"), QStringLiteral("a\n[rolls]")},
       "the setting voice cannot be written on one line"},
      {"a key with '='",
       "",
       {{}, QStringLiteral("a=b"), QStringLiteral("1")},
       "the setting a=b cannot be written on one line"},
  };
  for (const Case& c : cases) {
    const app::SettingsEdit edit = app::EditSettingsText(c.before, std::span(&c.line, 1));
    EXPECT_FALSE(edit.bytes) << c.what;
    EXPECT_EQ(edit.error.toStdString(), c.error) << c.what;
  }
}

QByteArray Read(const fs::path& file) {
  // Through QFile: GCC 12's optimiser warns of a null dereference inside istreambuf_iterator.
  QFile in(QString::fromStdString(file.string()));
  return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// Rewrites the file in place, so its inode and permissions stay, unlike a save, which puts a new
// file there.
void Write(const fs::path& file, const QByteArray& bytes) {
  std::ofstream(file, std::ios::binary).write(bytes.constData(), bytes.size());
}

QString Path(const fs::path& file) { return QFile::decodeName(file.c_str()); }

// The names in a folder, to see that no temporary file was left behind.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  // The iterator leaves out '.' and '..' but gives names that start with a dot, as the temporary
  // files' names do, so a leftover is seen.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(SaveSettingsFile, ReplacesTheFileKeepingItsPermissions) {
  test_support::TempDir dir;
  const fs::path file = dir / "tumblewick.conf";
  Write(file, kPlayerFile);
  // A mode that a file made under the usual umask of 022 would not get, which is 0644, so the
  // check below shows that the mode was carried over to the new file.
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
  struct stat before {};
  ASSERT_EQ(::stat(file.c_str(), &before), 0);

  EXPECT_EQ(app::SaveSettingsFile(Path(file), std::span(&kRate, 1)).toStdString(), "");
  EXPECT_EQ(Show(Read(file)), Show(*app::EditSettingsText(kPlayerFile, std::span(&kRate, 1)).bytes));
  struct stat after {};
  ASSERT_EQ(::stat(file.c_str(), &after), 0);
  EXPECT_EQ(after.st_mode & 07777, 0640u);
  // The new file is made while the old one still exists, so the two cannot share an inode number;
  // an equal one would mean that the old file was written over in place.
  EXPECT_NE(after.st_ino, before.st_ino) << "a new file renamed over the old";
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"tumblewick.conf"});

  // Nothing to change: the file is not touched.
  EXPECT_EQ(app::SaveSettingsFile(Path(file), std::span(&kRate, 1)).toStdString(), "");
  struct stat again {};
  ASSERT_EQ(::stat(file.c_str(), &again), 0);
  // The rate is 210 already, so the edit gives the bytes that are there; an unchanged inode shows
  // that no rename took place.
  EXPECT_EQ(again.st_ino, after.st_ino);
}

TEST(SaveSettingsFile, CreatesAMissingFileAndFolder) {
  test_support::TempDir dir;
  const fs::path file = dir / "config" / "tumblewick" / "tumblewick.conf";
  // The umask belongs to the whole process, so it is put back directly after the save and before a
  // check can leave the test. With 027 a file asked for with 0666 gets 0640, as expected below.
  const mode_t mask = ::umask(027);
  const QString error = app::SaveSettingsFile(Path(file), std::span(&kRate, 1));
  ::umask(mask);
  EXPECT_EQ(error.toStdString(), "");
  EXPECT_EQ(Read(file), "rate = 210\n");
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u) << "a new file follows the umask";
}

TEST(SaveSettingsFile, FollowsALinkToTheUsersFileAndKeepsTheLink) {
  test_support::TempDir dir;
  const test_support::ScopedEnv home("HOME", dir.path().c_str());
  fs::create_directory(dir / "dotfiles");
  const fs::path real = dir / "dotfiles" / "tumblewick.conf";
  const fs::path link = dir / "tumblewick.conf";
  Write(real, "voice = v\n");
  // The target is relative, so it must be resolved from the link's own folder, not from the
  // process's working directory.
  fs::create_symlink("dotfiles/tumblewick.conf", link);

  EXPECT_EQ(app::SaveSettingsFile(Path(link), std::span(&kRate, 1)).toStdString(), "");
  // Renaming the new file over the link's path would replace the link by a plain file; the rename
  // has to go to the target's path instead.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Read(real), "voice = v\nrate = 210\n");
  EXPECT_EQ(Names(dir / "dotfiles"), std::vector<std::string>{"tumblewick.conf"});
}

TEST(SaveSettingsFile, LeavesAFileItCannotEditAlone) {
  test_support::TempDir dir;
  const test_support::ScopedEnv home("HOME", dir.path().c_str());
  struct Case {
    const char* what;
    std::function<fs::path()> make;  // the settings path, with what it shows
    std::string error;
  };
  const fs::path file = dir / "tumblewick.conf";
  const Case cases[] = {
      {"not UTF-8",
       [&] {
         Write(file, QByteArray("\xFF\xFEr\0a\0t\0e\0", 10));
         return file;
       },
       "the settings file is not a UTF-8 text file"},
      {"too large",
       [&] {
         Write(file, QByteArray(app::kMaxSettingsFileBytes + 1, '#'));
         return file;
       },
       "the settings file is larger than 1 MB"},
      {"a dangling link",
       [&] {
         fs::create_symlink("nowhere.conf", file);
         return file;
       },
       "the settings file is a link that cannot be followed (No such file or directory)"},
      {"a link that loops",
       [&] {
         // The link names itself, so following it ends with the system's error ELOOP, whose text
         // the expected message carries.
         fs::create_symlink("tumblewick.conf", file);
         return file;
       },
       "the settings file is a link that cannot be followed (Too many levels of symbolic links)"},
      {"a link to a folder",
       [&] {
         fs::create_directory(dir / "folder");
         fs::create_directory_symlink("folder", file);
         return file;
       },
       "the settings file is not a regular file"},
      {"a folder",
       [&] {
         fs::create_directory(file);
         return file;
       },
       "the settings file is not a regular file"},
      {"a file where its folder should be",
       [&] {
         // Here the path's parent is a regular file, so making the folder fails. It lies beside
         // the settings path, which is why the loop clears 'folder' as well.
         Write(dir / "folder", "x");
         return dir / "folder" / "tumblewick.conf";
       },
       "the settings folder " + (dir / "folder").string() + " cannot be made"},
      {"a folder linked to nowhere",
       [&] {
         fs::create_directory_symlink("nowhere", dir / "folder");
         return dir / "folder" / "tumblewick.conf";
       },
       "the settings file is a link that cannot be followed (No such file or directory)"},
  };
  for (const Case& c : cases) {
    fs::remove_all(file);
    fs::remove_all(dir / "folder");
    const fs::path path = c.make();
    std::error_code noThrow;  // a link that loops has no status
    // Follows links, and is false for folders, dangling links and loops. The content is therefore
    // compared just for the first two cases, which make regular files.
    const bool isFile = fs::is_regular_file(path, noThrow);
    const QByteArray before = isFile ? Read(path) : QByteArray();
    EXPECT_EQ(app::SaveSettingsFile(Path(path), std::span(&kRate, 1)).toStdString(), c.error) << c.what;
    if (isFile) {
      EXPECT_EQ(Read(path), before) << c.what;
    }
    EXPECT_FALSE(fs::exists(dir / "nowhere.conf")) << c.what;
  }
  fs::remove_all(file);
  fs::remove_all(dir / "folder");
  // With the cases' own files gone the folder must be empty; a temporary file left in it by one of
  // the saves would still be here.
  EXPECT_TRUE(Names(dir.path()).empty());
}

TEST(SaveSettingsFile, LeavesAnotherUsersFileAlone) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a file to another user";
  test_support::TempDir dir;
  const fs::path file = dir / "tumblewick.conf";
  Write(file, "rate = 1\n");
  // Root may write to the file whatever its permissions, so the refusal must come from looking at
  // the owner.
  ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
  EXPECT_EQ(app::SaveSettingsFile(Path(file), std::span(&kRate, 1)).toStdString(),
            "the settings file belongs to another user");
  EXPECT_EQ(Read(file), "rate = 1\n");
}

// Each step after reading failing in turn: the old bytes stay and no temporary file is left.
TEST(SaveSettingsFile, AFailedWriteLeavesTheOldFileWhole) {
  struct Case {
    const char* what;
    app::SettingsFileOps ops;
    std::string error;
  };
  const app::SettingsFileOps& system = app::SystemFileOps();
  int writes = 0;
  const Case cases[] = {
      {"the disk full after a first part",
       {[&](int fd, const char* data, std::size_t size) -> long {
          // The first call takes 5 bytes at most and succeeds, so the save has to go on with the
          // rest; the second call then finds the disk full. The temporary file holds a part of the
          // text at that moment, and it must not take the old file's place.
          if (writes++ == 0) return system.write(fd, data, std::min<std::size_t>(size, 5));
          errno = ENOSPC;
          return -1;
        },
        system.fsync, system.rename},
       "the settings file cannot be written (No space left on device)"},
      {"the flush failing",
       {system.write,
        [](int) {
          errno = EIO;
          return -1;
        },
        system.rename},
       "the settings file cannot be written (Input/output error)"},
      {"the rename refused",
       {system.write, system.fsync,
        [](int, const char*, const char*) {
          errno = EACCES;
          return -1;
        }},
       "the settings file cannot be written (Permission denied)"},
  };
  for (const Case& c : cases) {
    test_support::TempDir dir;
    const fs::path file = dir / "tumblewick.conf";
    Write(file, kPlayerFile);
    EXPECT_EQ(app::SaveSettingsFile(Path(file), std::span(&kRate, 1), c.ops).toStdString(), c.error) << c.what;
    EXPECT_EQ(Read(file), kPlayerFile) << c.what;
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"tumblewick.conf"}) << c.what;
  }
}

// A real write refused by the kernel: the process may write no file past a few bytes.
TEST(SaveSettingsFile, AWriteTheSystemRefusesLeavesTheOldFileWhole) {
  test_support::TempDir dir;
  const fs::path file = dir / "tumblewick.conf";
  Write(file, kPlayerFile);
  struct rlimit old {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  // Passing the limit raises SIGXFSZ, which ends the process by default. Ignored, the write fails
  // with EFBIG instead, the error the message below names.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  // Just the soft limit is lowered, since a process without privileges may raise it again up to
  // the hard one but could not raise a lowered hard limit. 16 bytes are less than the first line
  // of the file, so the new text cannot be written whole.
  small.rlim_cur = 16;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // The result is kept and looked at after the limit and the handler are back, because a failing
  // check may itself write to a file.
  const QString error = app::SaveSettingsFile(Path(file), std::span(&kRate, 1));
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(error.toStdString(), "the settings file cannot be written (File too large)");
  EXPECT_EQ(Read(file), kPlayerFile);
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"tumblewick.conf"});
}

// Links that end outside the home, or at another user's file or folder, are neither followed to
// read nor to write: the target stays as it was and nothing of it is quoted; a FIFO in the
// file's place is refused without waiting for a writer.
TEST(SaveSettingsFile, LinksOutOfTheHomeOrToAnotherUsersFilesAreNotFollowed) {
  test_support::TempDir dir;
  fs::create_directories(dir / "home" / "config");
  fs::create_directories(dir / "outside");
  const test_support::ScopedEnv home("HOME", (dir / "home").c_str());
  const fs::path file = dir / "home" / "config" / "tumblewick.conf";
  // The second line has the form of a setting, so following the link would show as a rate in what
  // is read.
  const QByteArray passwd = "root:x:0:0:root:/root:/bin/bash\nrate = not mine\n";
  const bool root = ::geteuid() == 0;
  struct Case {
    const char* what;
    std::function<void()> make;
    std::string error;
    bool needsRoot = false;
    bool nothingToRead = false;  // the file is not there: reading finds nothing, and says nothing
  };
  const Case cases[] = {
      {"a link to a file outside the home",
       [&] {
         Write(dir / "outside" / "passwd", passwd);
         fs::create_symlink(dir / "outside" / "passwd", file);
       },
       "the settings file is reached through a link that leads outside your home folder"},
      {"a folder linked outside the home, the file not there yet",
       [&] {
         // remove deletes an empty folder, which makes room for a link of the same name. The path
         // to the settings file then stays the same while its folder lies elsewhere, so checking
         // the last part of the path alone would miss it.
         fs::remove(dir / "home" / "config");
         fs::create_directory_symlink(dir / "outside", dir / "home" / "config");
       },
       "the settings file is reached through a link that leads outside your home folder"},
      {"a link to another user's file in the home",
       [&] {
         Write(dir / "home" / "theirs.conf", passwd);
         ASSERT_EQ(::chown((dir / "home" / "theirs.conf").c_str(), 65534, 65534), 0);
         // Resolved from home/config, where the link is, so it leads to home/theirs.conf: inside
         // the home, which leaves the owner as the reason for the refusal.
         fs::create_symlink("../theirs.conf", file);
       },
       "the settings file is reached through a link to another user's file", true},
      {"a folder linked to another user's folder in the home",
       [&] {
         fs::create_directory(dir / "home" / "their-folder");
         ASSERT_EQ(::chown((dir / "home" / "their-folder").c_str(), 65534, 65534), 0);
         fs::remove(dir / "home" / "config");
         fs::create_directory_symlink("their-folder", dir / "home" / "config");
       },
       "the settings file is reached through a link to another user's folder", true, true},
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, "the settings file is not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.needsRoot && !root) continue;
    // An earlier case may have turned config into a link. remove_all takes the link alone, so the
    // folder it led to is removed by a line of its own before both are made again.
    fs::remove_all(dir / "home" / "config");
    fs::remove_all(dir / "outside");
    fs::remove_all(dir / "home" / "theirs.conf");
    fs::remove_all(dir / "home" / "their-folder");
    fs::create_directories(dir / "home" / "config");
    fs::create_directories(dir / "outside");
    c.make();
    EXPECT_EQ(app::SaveSettingsFile(Path(file), std::span(&kRate, 1)).toStdString(), c.error);
    const app::SettingsFile read = app::ReadSettingsFile(Path(file));
    EXPECT_EQ(read.problem.toStdString(), c.nothingToRead
                                              ? std::string()
                                              : "tumblewick: The settings file " + file.string() +
                                                    " is not read: " + c.error + "; the defaults are used.");
    EXPECT_TRUE(read.warnings.isEmpty() && read.rate.isEmpty()) << "nothing of the target is quoted or used";
    for (const char* target : {"outside/passwd", "home/theirs.conf"})
      if (fs::exists(dir / target)) {
        EXPECT_EQ(Read(dir / target), passwd) << target;
      }
    EXPECT_TRUE(Names(dir / "outside").size() <= 1) << "nothing made outside the home";
  }
}

// Another program's change between the save's reading and its rename is read and kept.
TEST(SaveSettingsFile, AChangeMadeDuringTheSaveIsKept) {
  test_support::TempDir dir;
  const fs::path file = dir / "tumblewick.conf";
  Write(file, "voice = v\n");
  const app::SettingsFileOps& system = app::SystemFileOps();
  int writes = 0;
  const app::SettingsFileOps ops{[&](int fd, const char* data, std::size_t size) -> long {
                                   // The editor saves its own change while the first attempt writes.
                                   if (writes++ == 0) Write(file, "voice = v\n[rolls]\n2 = Axe, 1d12\n");
                                   // On the first call the text is still the one made from the old
                                   // content. The save has to notice the change before its rename,
                                   // drop this file and start over from the new content.
                                   return system.write(fd, data, size);
                                 },
                                 system.fsync, system.rename};
  EXPECT_EQ(app::SaveSettingsFile(Path(file), std::span(&kRate, 1), ops).toStdString(), "");
  EXPECT_EQ(Show(Read(file)), Show("voice = v\nrate = 210\n[rolls]\n2 = Axe, 1d12\n"));
  EXPECT_EQ(writes, 2);
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"tumblewick.conf"});
}

TEST(SaveSettingsFile, StaleTemporaryFilesGoAndARunningSavesStays) {
  test_support::TempDir dir;
  const fs::path file = dir / "tumblewick.conf";
  Write(file, kPlayerFile);
  // A leftover is known by the settings file's name with a dot before it and a dot and six
  // characters after it. Ab3xYz and 000000 fit; 'running' has seven characters, 'toolong1' eight,
  // and .other.conf belongs to another file.
  for (const char* name : {".tumblewick.conf.Ab3xYz", ".tumblewick.conf.000000", ".tumblewick.conf.running",
                           ".tumblewick.conf.toolong1", ".other.conf.Ab3xYz", "notes.txt"})
    Write(dir / name, "x");
  Write(dir / ".tumblewick.conf.Runnin", "a save in progress");
  const int running = ::open((dir / ".tumblewick.conf.Runnin").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(running, 0);
  // 'Runnin' has six characters, so the lock is what marks it as in use. flock ties the lock to
  // this open file, so it counts against a second opening even within the same process.
  ASSERT_EQ(::flock(running, LOCK_EX), 0);
  fs::create_directory(dir / "kept");
  Write(dir / "kept" / "target", "not ours to remove");
  // The name fits as well, but it is a link, so it stays, and its target with it.
  fs::create_symlink(dir / "kept" / "target", dir / ".tumblewick.conf.Link00");

  EXPECT_EQ(platform::RemoveStaleSettingsFiles(Path(file)), 2);
  EXPECT_EQ(Names(dir.path()),
            (std::vector<std::string>{".other.conf.Ab3xYz", ".tumblewick.conf.Link00", ".tumblewick.conf.Runnin",
                                      ".tumblewick.conf.running", ".tumblewick.conf.toolong1", "kept", "notes.txt",
                                      "tumblewick.conf"}));
  EXPECT_EQ(Read(dir / "kept" / "target"), "not ours to remove");
  ::close(running);
  // Closing the descriptor released the lock, so the file now counts as a leftover. It is the one
  // removed; the link stays.
  EXPECT_EQ(platform::RemoveStaleSettingsFiles(Path(file)), 1) << "its save is over";
  EXPECT_EQ(Read(file), kPlayerFile);
}

// A save killed at any moment leaves the old file or the new one, whole; what it leaves beside
// them is gone after the next start's clean-up.
TEST(SaveSettingsFile, KilledSavesLeaveAWholeFileAndTheirLeftoversGoAtTheNextStart) {
  test_support::TempDir dir;
  const fs::path file = dir / "tumblewick.conf";
  // Large enough that a kill often falls inside the write.
  QByteArray padding;
  while (padding.size() < 64 * 1024) padding += "# the player's own notes, kept as they are\n";
  // The file starts as a, and the child's saves switch between a and b, so these are the two whole
  // contents a kill may leave.
  const QByteArray a = padding + "rate = 100\n";
  const QByteArray b = padding + "rate = 200\n";
  Write(file, a);
  std::mt19937 random(31);
  int leftovers = 0;
  for (int kill = 0; kill < 60; ++kill) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child saves in an endless loop until it is killed, so it does not get back into the
    // test's own code or run its destructors, which would remove the folder the parent still uses.
    if (child == 0) {
      // The two values alternate because saving a rate that is already there would not touch the
      // file and would leave nothing to interrupt.
      const SettingLine lines[] = {{{}, QStringLiteral("rate"), QStringLiteral("200")},
                                   {{}, QStringLiteral("rate"), QStringLiteral("100")}};
      // A slow disk: the flush takes a while, as it does on a real one.
      const app::SettingsFileOps& system = app::SystemFileOps();
      const app::SettingsFileOps slow{system.write,
                                      [&](int fd) {
                                        ::usleep(3000);
                                        return system.fsync(fd);
                                      },
                                      system.rename};
      for (int i = 0;; ++i) (void)app::SaveSettingsFile(Path(file), std::span(&lines[i % 2], 1), slow);
    }
    ::usleep(std::uniform_int_distribution<useconds_t>(5000, 40000)(random));
    ::kill(child, SIGKILL);
    int status = 0;
    // Waiting for the child's end before reading makes sure that it no longer writes and that its
    // files and locks are closed, so the clean-up sees its temporary file as a leftover.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    const QByteArray now = Read(file);
    ASSERT_TRUE(now == a || now == b) << "kill " << kill << ": " << now.size() << " bytes";
    // The settings file is one of the names, so what goes beyond one was left behind by the killed
    // save.
    leftovers += static_cast<int>(Names(dir.path()).size()) - 1;
    platform::RemoveStaleSettingsFiles(Path(file));
    ASSERT_EQ(Names(dir.path()), std::vector<std::string>{"tumblewick.conf"}) << "kill " << kill;
  }
  // Without this check the test could pass with no kill falling at a critical moment.
  EXPECT_GT(leftovers, 0) << "some kills fell between the temporary file's making and its rename";
  std::cout << "leftover temporary files removed: " << leftovers << " after 60 kills\n";
}

// The store knows each key as it read or last wrote it, and tells once what another program
// changed; any edit (a key taken away, a section added) goes through it by the same rules.
TEST(SettingsStore, TellsOnceWhatAnotherProgramChangedAndEditsByKey) {
  test_support::TempDir dir;
  const fs::path file = dir / "tumblewick.conf";
  Write(file, "rate = 100\n[rolls]\n1 = A, d6\n");
  app::SettingsStore store(Path(file), app::ReadSettingsDocument(Path(file)).document);
  EXPECT_EQ(store.Changed({}, QStringLiteral("rate")), std::nullopt);

  Write(file, "rate = 150\nrate = 200\n[rolls]\n1 = A, d6\n2 = Axe, 1d12\n2 = Other, 1d4\n");
  // For a key given twice the store tells the line that the program would use: the last one at the
  // top, here 200, and the first one in [rolls], here the Axe.
  EXPECT_EQ(store.Changed({}, QStringLiteral("rate")), QStringLiteral("200")) << "a top key's last line";
  EXPECT_EQ(store.Changed({}, QStringLiteral("rate")), std::nullopt) << "known now";
  EXPECT_EQ(store.Changed(QStringLiteral("Rolls"), QStringLiteral("2")), QStringLiteral("Axe, 1d12"))
      << "another section's first line";

  // The edit works on the file as it is now, so the other program's lines stay: both rates and
  // both entries for 2 are still there afterwards. Set makes the missing [share] section at the
  // end, and its result is what the function hands back.
  EXPECT_EQ(store
                .Edit(
                    [](app::SettingsDocument& d) {
                      d.Remove(QStringLiteral("rolls"), QStringLiteral("1"));
                      return d.Set(QStringLiteral("share"), QStringLiteral("url"),
                                   QStringLiteral("https://example.org/t"));
                    },
                    app::SettingsFileMode::userOnly)
                .toStdString(),
            "");
  EXPECT_EQ(Show(Read(file)), Show("rate = 150\nrate = 200\n[rolls]\n2 = Axe, 1d12\n2 = Other, 1d4\n\n[share]\n"
                                   "url = https://example.org/t\n"));
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  // The mask takes the bits of the group and of others, which userOnly must leave clear.
  EXPECT_EQ(st.st_mode & 0077, 0u) << "readable by the user alone";
  EXPECT_EQ(store.Changed(QStringLiteral("rolls"), QStringLiteral("1")), std::nullopt) << "its own removal";
  EXPECT_EQ(store.Changed(QStringLiteral("share"), QStringLiteral("url")), std::nullopt) << "its own key";

  const app::SettingLine rate{{}, QStringLiteral("rate"), QStringLiteral("237")};
  EXPECT_EQ(store.Save(std::span(&rate, 1)).toStdString(), "");
  EXPECT_EQ(store.Changed({}, QStringLiteral("rate")), std::nullopt);
  // Roll 1 was taken away through the store, which therefore knows it as absent; putting it back
  // from outside counts as a change and gives the new value.
  Write(file, Read(file).replace("[rolls]\n", "[rolls]\n1 = Back, d8\n"));
  EXPECT_EQ(store.Changed(QStringLiteral("rolls"), QStringLiteral("1")), QStringLiteral("Back, d8"));
}

}  // namespace

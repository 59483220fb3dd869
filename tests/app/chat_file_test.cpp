// SPDX-License-Identifier: GPL-3.0-or-later
// The table's chat read from a real settings file, which is made readable by its owner alone
// once it holds the chat's address.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "app/ChatFile.h"
#include "app/SettingsFile.h"
#include "temp.h"

namespace {

// Each case writes a settings file into a folder of its own, sets the file's mode, reads the chat
// from it, and then compares the mode on disk, the chat and the warnings with the table. ModeOf
// asks the disk again after the read and masks off the file type, so only permission bits are
// compared. The expected mode follows from an address being in the file, not from its being
// usable.
mode_t ModeOf(const std::filesystem::path& file) {
  struct stat st {};
  ::stat(file.c_str(), &st);
  return st.st_mode & 07777;
}

TEST(ChatFileTest, AFileHoldingTheAddressIsMadePrivate) {
  const struct {
    const char* name;
    const char* text;
    mode_t before;
    mode_t after;
    bool chat;
  } cases[] = {
      {"an address, readable by all", "[share]\nurl = https://discord.com/api/webhooks/1/secret\nname = Aria\n", 0644,
       0600, true},
      {"an address refused, still a secret", "[share]\nurl = http://chat.example.org/secret\n", 0664, 0600, false},
      {"already private", "[share]\nurl = https://discord.com/api/webhooks/1/secret\n", 0600, 0600, true},
      {"no address: left alone", "rate = 300\n[share]\nname = Aria\n", 0644, 0644, false},
  };
  for (const auto& c : cases) {
    test_support::TempDir dir;
    const std::filesystem::path file = dir / "tumblewick.conf";
    // The unnamed stream closes at the end of this statement, so the text is on file before the
    // mode is set and the reader opens it.
    std::ofstream(file) << c.text;
    ::chmod(file.c_str(), c.before);
    const QString path = QString::fromStdString(file.string());
    const share::ChatSetup setup = app::ReadChat(app::ReadSettingsDocument(path).document, path);
    EXPECT_EQ(ModeOf(file), c.after) << c.name;
    EXPECT_EQ(setup.chat.has_value(), c.chat) << c.name;
    // The warning is tied to a change of mode: 0644 to 0600 must be told, 0600 to 0600 must not.
    const bool said = setup.warnings.join(QLatin1Char('\n')).contains(QLatin1String("(mode 0600)"));
    EXPECT_EQ(said, c.before != c.after) << c.name << ": " << setup.warnings.join(QLatin1Char('\n')).toStdString();
    // Both kinds of address in the table contain this word, so finding it would mean a warning
    // repeats the address.
    EXPECT_FALSE(setup.warnings.join(QLatin1Char('\n')).contains(QLatin1String("secret"))) << c.name;
  }
}

}  // namespace

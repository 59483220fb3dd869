// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the program's own keys into the player's settings file. The file is the player's:
// only the lines of the keys being set change, and every other byte (comments, blank lines,
// order, line endings, a byte order mark) stays as it was. The file on disk is replaced
// atomically or not at all.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <functional>
#include <optional>
#include <span>

#include "app/SettingsDocument.h"

namespace app {

// One key to set. An empty section is the top of the file: the lines before any section header,
// and any [General] section (in any case), which INI readers take as the same place. Other
// sections match their name in any case. The value is the value to be read back: the document
// puts it in double quotes where it must (SettingsDocument::Set).
struct SettingLine {
  QString section;
  QString key;
  QString value;
};

// The edited file, or why this text cannot be edited (the file is then to be left alone).
struct SettingsEdit {
  std::optional<QByteArray> bytes;
  QString error;  // one translated phrase, such as "the settings file is not a UTF-8 text file"
};

// Sets each key in the file's bytes (SettingsDocument::Set); pure. Fails for text that is not
// UTF-8 (or holds a NUL), and for a key or value that could not stand on one line.
SettingsEdit EditSettingsText(QByteArrayView file, std::span<const SettingLine> lines);

// The file operations SaveSettingsFile makes after reading, replaceable by tests to simulate
// failures (a full disk, a refused rename). Each returns 0 or sets errno and returns -1, like
// the system calls of the same names; write may write less than asked.
struct SettingsFileOps {
  std::function<long(int fd, const char* data, std::size_t size)> write;
  std::function<int(int fd)> fsync;
  std::function<int(const char* from, const char* to)> rename;
};
const SettingsFileOps& SystemFileOps();

// Sets the keys in the settings file at path: reads the file as it is now, edits it with
// EditSettingsText, writes the result to a temporary file in the same folder (with the old file's
// permissions), flushes it to the disk and renames it over the old one, so that a crash or a
// full disk leaves the old file whole. A missing file (and its folder) is created. A symbolic link
// is followed when it ends at a regular file of the user's; the link stays. The file is left
// alone when it cannot be read, is not UTF-8 text, is larger than kMaxSettingsFileBytes, is not a
// regular file, belongs to another user or is a link that cannot be followed safely. Returns
// empty on success, else the reason as one translated phrase for "could not save: %1". Main
// thread or any other; not safe against a second writer of the same file at the same time.
QString SaveSettingsFile(const QString& path, std::span<const SettingLine> lines,
                         const SettingsFileOps& ops = SystemFileOps());

}  // namespace app

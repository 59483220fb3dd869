// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the program's own keys into the player's settings file. The file is the player's:
// only the lines of the keys being set change, and every other byte (comments, blank lines,
// order, line endings, a byte order mark) stays as it was. The file on disk is replaced
// atomically or not at all.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>
#include <span>

#include "app/SettingsDocument.h"
#include "platform/SettingsStorage.h"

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

// The file operations a save makes after reading, replaceable by tests (platform/SettingsStorage.h).
using platform::SettingsFileMode;
using platform::SettingsFileOps;
using platform::SystemFileOps;

// Sets the keys in the settings file at path: reads the file as it is now and edits it with
// EditSettingsText, replacing it whole through platform::EditSettingsFile (a temporary file in
// the same folder, renamed over the old one; another program's change in between is read and
// kept). A missing file (and its folder) is created. A symbolic link is followed when it ends
// inside the user's home at a file of the user's; the link stays. The file is left alone when it
// cannot be read, is not UTF-8 text, is larger than kMaxSettingsFileBytes, is not a regular file,
// belongs to another user or is reached through a link it may not be. Returns empty on success,
// else the reason as one translated phrase for "could not save: %1". Any thread.
QString SaveSettingsFile(const QString& path, std::span<const SettingLine> lines,
                         const SettingsFileOps& ops = SystemFileOps(), SettingsFileMode mode = SettingsFileMode::kept);

// Any edit of the document (SettingsDocument::Set, Remove, AddSection), made on the file as it is
// at that moment: returns empty, or why it cannot be made (the file is then left alone).
using DocumentEdit = std::function<QString(SettingsDocument& document)>;
// SaveSettingsFile for any edit: the file read, edit applied to its document, the file replaced
// by the same rules. A missing file starts as an empty document.
QString EditSettingsFile(const QString& path, const DocumentEdit& edit, const SettingsFileOps& ops = SystemFileOps(),
                         SettingsFileMode mode = SettingsFileMode::kept);

}  // namespace app

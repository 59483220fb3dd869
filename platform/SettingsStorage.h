// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file on the disk, reached safely: read, replaced whole, and the temporary files
// of saves that were killed before their end removed. What the bytes mean is the caller's.
//
// The file is reached as the path names it, or through symbolic links (a dotfiles folder, say)
// when they end inside the user's home folder ($HOME where it is a folder of the user's, else
// the home of the user's account) at a file, or for a new file a folder, of the user's. Nothing
// else is followed: the folder is opened one component at a time without following links, the
// file with O_NOFOLLOW, and its owner and kind are checked on the open descriptor (fstat), so
// that a link swapped in between is refused rather than followed, as root too. The file is never
// written through: a save writes a new file beside it (O_EXCL) and renames it over the old one.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <functional>
#include <optional>

namespace platform {

// What reading the settings file found.
struct SettingsFileBytes {
  enum class Status { read, missing, refused };
  Status status = Status::missing;
  QByteArray bytes;  // read: at most limit + 1 bytes; more than limit means the file is larger
  QString error;     // refused: why, one translated phrase ('the settings file is not a regular file')
};

// Reads the settings file at path, at most limit + 1 bytes of it. A missing file (or folder)
// is missing, never created. Any thread.
SettingsFileBytes ReadSettingsBytes(const QString& path, qsizetype limit);

// The operations a save makes after reading, replaceable by tests to simulate failures (a full
// disk, a refused rename). Each returns 0 or sets errno and returns -1, like the system calls of
// the same names (rename as renameat within the file's folder); write may write less than asked.
struct SettingsFileOps {
  std::function<long(int fd, const char* data, std::size_t size)> write;
  std::function<int(int fd)> fsync;
  std::function<int(int folder, const char* from, const char* to)> rename;
};
const SettingsFileOps& SystemFileOps();

// A save's edit of the file as it is at that moment (exists false: there is none yet): the new
// bytes, or none with an error to leave the file alone (none and no error: nothing to change).
struct SettingsFileEdit {
  std::optional<QByteArray> bytes;
  QString error;
};
using SettingsFileEditor = std::function<SettingsFileEdit(const QByteArray& current, bool exists)>;

// How a save leaves the file's permissions: as they were (a new file: as the umask gives them),
// or readable and writable by the user alone (0600), for a file that holds something private.
enum class SettingsFileMode { kept, userOnly };

// Reads the file, hands its bytes to edit and replaces the file with the result: written to a
// temporary file in the same folder (with the old file's permissions and group), flushed to the
// disk and renamed over it, so that a crash or a full disk leaves the old file whole. Where
// another program changed the file between the reading and the rename, the file is read and
// edited again (three times at most), so that its change is kept. A missing file (and its
// folders) is created. The file is left alone when it is refused as ReadSettingsBytes refuses
// it, belongs to another user, is larger than limit or cannot be read. Returns empty on success
// (or when there was nothing to change), else why, one translated phrase for 'could not save:
// %1'. Any thread; a second save of the same file at the same time keeps both changes or says
// why not.
QString EditSettingsFile(const QString& path, qsizetype limit, const SettingsFileEditor& edit,
                         SettingsFileMode mode = SettingsFileMode::kept, const SettingsFileOps& ops = SystemFileOps());

// Removes the temporary files that saves of this file left when they were killed before their
// end: the user's own regular files named as a save names them, which no running save holds (a
// save keeps its temporary file locked). Returns how many went. Any thread.
int RemoveStaleSettingsFiles(const QString& path);

}  // namespace platform

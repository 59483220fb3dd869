// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SettingsWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace app {

namespace {

class SettingsWriter {
  Q_DECLARE_TR_FUNCTIONS(SettingsWriter)
};

QString ErrnoText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString NotWritten(int error) {
  return SettingsWriter::tr("the settings file cannot be written (%1)").arg(ErrnoText(error));
}

// The umask, read without changing it (umask(2) can only set it, for the whole process).
mode_t CurrentUmask() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (status.open(QIODevice::ReadOnly)) {
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
      if (!line.startsWith("Umask:")) continue;
      bool ok = false;
      const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
      if (ok) return static_cast<mode_t>(mask);
    }
  }
  return 022;
}

struct FdCloser {
  int fd = -1;
  ~FdCloser() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

SettingsEdit EditSettingsText(QByteArrayView file, std::span<const SettingLine> settings) {
  if (!IsSettingsText(file)) return {std::nullopt, SettingsWriter::tr("the settings file is not a UTF-8 text file")};
  SettingsDocument document = SettingsDocument::FromBytes(file);
  for (const SettingLine& setting : settings)
    if (QString error = document.Set(setting.section, setting.key, setting.value); !error.isEmpty())
      return {std::nullopt, error};
  return {document.Bytes(), {}};
}

const SettingsFileOps& SystemFileOps() {
  static const SettingsFileOps ops{
      [](int fd, const char* data, std::size_t size) { return static_cast<long>(::write(fd, data, size)); },
      [](int fd) { return ::fsync(fd); },
      [](const char* from, const char* to) { return ::rename(from, to); },
  };
  return ops;
}

QString SaveSettingsFile(const QString& path, std::span<const SettingLine> settings, const SettingsFileOps& ops) {
  std::string target = QFile::encodeName(path).toStdString();
  QByteArray original;
  struct stat st {};
  bool exists = false;
  if (::lstat(target.c_str(), &st) == 0) {
    if (S_ISLNK(st.st_mode)) {
      // Followed to its end, so the link stays a link (a dotfiles folder, say) and the file it
      // names is replaced in its own folder.
      const std::unique_ptr<char, decltype(&std::free)> real(::realpath(target.c_str(), nullptr), &std::free);
      if (!real)
        return SettingsWriter::tr("the settings file is a link that cannot be followed (%1)").arg(ErrnoText(errno));
      target = real.get();
      if (::lstat(target.c_str(), &st) != 0)
        return SettingsWriter::tr("the settings file is a link that cannot be followed (%1)").arg(ErrnoText(errno));
    }
    if (!S_ISREG(st.st_mode)) return SettingsWriter::tr("the settings file is not a regular file");
    // Replacing another user's file would hand it to this user.
    if (st.st_uid != ::geteuid()) return SettingsWriter::tr("the settings file belongs to another user");
    FdCloser in{::open(target.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC)};
    struct stat opened {};
    if (in.fd < 0 || ::fstat(in.fd, &opened) != 0)
      return SettingsWriter::tr("the settings file cannot be read (%1)").arg(ErrnoText(errno));
    if (opened.st_dev != st.st_dev || opened.st_ino != st.st_ino)
      return SettingsWriter::tr("the settings file changed while it was read");
    char buffer[65536];
    for (;;) {
      const ssize_t n = ::read(in.fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return SettingsWriter::tr("the settings file cannot be read (%1)").arg(ErrnoText(errno));
      if (n == 0) break;
      original.append(buffer, n);
      if (original.size() > kMaxSettingsFileBytes)
        return SettingsWriter::tr("the settings file is larger than %1 MB").arg(kMaxSettingsFileBytes / (1024 * 1024));
    }
    exists = true;
  } else if (errno == ENOENT) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) return SettingsWriter::tr("the settings folder %1 cannot be made").arg(folder);
  } else {
    return SettingsWriter::tr("the settings file cannot be read (%1)").arg(ErrnoText(errno));
  }

  const SettingsEdit edit = EditSettingsText(original, settings);
  if (!edit.bytes) return edit.error;
  if (exists && *edit.bytes == original) return {};

  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string(".") : target.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  std::string temp = folder + "." + base + ".XXXXXX";
  FdCloser out{::mkostemp(temp.data(), O_CLOEXEC)};
  if (out.fd < 0) return NotWritten(errno);
  const auto fail = [&](int error) {
    ::unlink(temp.c_str());
    return NotWritten(error);
  };
  const mode_t mode = exists ? (st.st_mode & 07777) : (0666 & ~CurrentUmask());
  if (::fchmod(out.fd, mode) != 0) return fail(errno);
  // The group too, where the player gave the file another one of theirs; best effort.
  if (exists && ::fchown(out.fd, static_cast<uid_t>(-1), st.st_gid) != 0) {
    // the folder's group stays; the permissions above are what matter
  }
  const QByteArray& bytes = *edit.bytes;
  for (qsizetype done = 0; done < bytes.size();) {
    const long n = ops.write(out.fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return fail(n < 0 ? errno : ENOSPC);
    done += n;
  }
  if (ops.fsync(out.fd) != 0) return fail(errno);
  const int fd = out.fd;
  out.fd = -1;
  if (::close(fd) != 0) return fail(errno);
  if (ops.rename(temp.c_str(), target.c_str()) != 0) return fail(errno);
  // The rename itself reaches the disk with the folder; best effort, the file is whole either way.
  if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return {};
}

}  // namespace app

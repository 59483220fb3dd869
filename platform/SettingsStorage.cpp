// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SettingsStorage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

namespace {

// The phrases keep the context they were first translated in.
class SettingsWriter {
  Q_DECLARE_TR_FUNCTIONS(SettingsWriter)
};

QString ErrnoText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

class Fd {
 public:
  Fd() = default;
  explicit Fd(int fd) : fd_(fd) {}
  Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Fd& operator=(Fd&& other) noexcept {
    if (this != &other) {
      Reset();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  ~Fd() { Reset(); }
  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  void Reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
};

// The path with every link followed; empty, with errno set, when it cannot be.
std::string RealPath(const std::string& path) {
  char* real = ::realpath(path.c_str(), nullptr);
  if (!real) return {};
  std::string resolved(real);
  std::free(real);
  return resolved;
}

// The user's home folder, resolved: $HOME where it is a folder of the user's (so that a test or
// a session can name its own), else the home of the user's account; empty when there is none.
std::string HomeFolder() {
  const uid_t uid = ::geteuid();
  if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
    const std::string real = RealPath(home);
    struct stat st {};
    if (!real.empty() && ::stat(real.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == uid) return real;
  }
  std::vector<char> buffer(16384);
  struct passwd entry {};
  struct passwd* found = nullptr;
  if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
    return RealPath(found->pw_dir);
  return {};
}

bool Inside(const std::string& path, const std::string& folder) {
  if (folder.empty()) return false;
  if (folder == "/") return true;
  return path == folder ||
         (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/');
}

std::vector<std::string> Components(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start < path.size()) {
    const std::size_t slash = path.find('/', start);
    const std::size_t end = slash == std::string::npos ? path.size() : slash;
    if (end > start) parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// The folder that holds the settings file, opened, and the file's name in it.
struct Place {
  Fd folder;              // O_PATH, or readable where it could be opened so
  bool readable = false;  // folder can be listed and flushed
  std::string name;
  bool throughLink = false;  // a symbolic link was followed to reach it
  bool folderMissing = false;
  QString error;
};

// Finds the file's folder as the rules of the header allow: resolved once, then opened one
// component at a time from the root without following any link. With create, missing folders
// are made; without, a missing one gives folderMissing.
Place Locate(const QString& path, bool create) {
  Place place;
  const std::string given = QFile::encodeName(QDir::cleanPath(QFileInfo(path).absoluteFilePath())).toStdString();
  const std::size_t slash = given.rfind('/');
  std::string folder = given.substr(0, slash == 0 ? 1 : slash);
  std::string name = given.substr(slash + 1);

  // The deepest folder there is, resolved, and the ones below it still to be made.
  std::vector<std::string> missing;
  std::string existing = folder;
  std::string real;
  for (;;) {
    real = RealPath(existing);
    if (!real.empty()) break;
    const int error = errno;
    struct stat link {};
    if (error == ELOOP || (error == ENOENT && ::lstat(existing.c_str(), &link) == 0 && S_ISLNK(link.st_mode))) {
      place.error =
          SettingsWriter::tr("the settings file is a link that cannot be followed (%1)").arg(ErrnoText(error));
      return place;
    }
    if (error == ENOTDIR) {
      // A file where a folder should be: there is no settings file, and none can be made.
      if (!create) {
        place.folderMissing = true;
      } else {
        place.error =
            SettingsWriter::tr("the settings folder %1 cannot be made").arg(QFile::decodeName(folder.c_str()));
      }
      return place;
    }
    if (error != ENOENT || existing == "/") {
      place.error = SettingsWriter::tr("the settings file cannot be read (%1)").arg(ErrnoText(error));
      return place;
    }
    const std::size_t up = existing.rfind('/');
    missing.insert(missing.begin(), existing.substr(up + 1));
    existing = existing.substr(0, up == 0 ? 1 : up);
  }
  place.throughLink = real != existing;
  std::string target = real;
  for (const std::string& part : missing) target += (target == "/" ? "" : "/") + part;

  // The file itself a link: followed to its end, where the file is replaced in its own folder.
  struct stat st {};
  const std::string file = target + (target == "/" ? "" : "/") + name;
  if (missing.empty() && ::lstat(file.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    const std::string end = RealPath(file);
    if (const int error = errno; end.empty()) {
      place.error =
          SettingsWriter::tr("the settings file is a link that cannot be followed (%1)").arg(ErrnoText(error));
      return place;
    }
    place.throughLink = true;
    const std::size_t cut = end.rfind('/');
    target = end.substr(0, cut == 0 ? 1 : cut);
    name = end.substr(cut + 1);
  }
  if (place.throughLink && !Inside(target + "/" + name, HomeFolder())) {
    place.error = SettingsWriter::tr("the settings file is reached through a link that leads outside your home folder");
    return place;
  }

  Fd at(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
  const std::vector<std::string> parts = Components(target);
  for (std::size_t i = 0; i < parts.size() && at; ++i) {
    int next = ::openat(at.get(), parts[i].c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (next < 0 && errno == ENOENT) {
      if (!create) {
        place.folderMissing = true;
        return place;
      }
      // Through a link, folders are made only in a folder of the user's.
      struct stat parent {};
      if (place.throughLink && (::fstat(at.get(), &parent) != 0 || parent.st_uid != ::geteuid())) {
        place.error = SettingsWriter::tr("the settings file is reached through a link to another user's folder");
        return place;
      }
      if (::mkdirat(at.get(), parts[i].c_str(), 0777) != 0 && errno != EEXIST) {
        place.error =
            SettingsWriter::tr("the settings folder %1 cannot be made").arg(QFile::decodeName(target.c_str()));
        return place;
      }
      next = ::openat(at.get(), parts[i].c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    }
    if (next < 0) {
      const int error = errno;
      struct stat there {};
      const bool link =
          ::fstatat(at.get(), parts[i].c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(there.st_mode);
      if (error == ENOTDIR && !link) {
        // A file where a folder should be: there is no settings file, and none can be made.
        if (create)
          place.error =
              SettingsWriter::tr("the settings folder %1 cannot be made").arg(QFile::decodeName(folder.c_str()));
        else
          place.folderMissing = true;
      } else if (error == ENOTDIR || error == ELOOP) {
        // A link where the resolved path had a folder: something changed it since.
        place.error = SettingsWriter::tr("the settings file changed while it was read");
      } else {
        place.error = SettingsWriter::tr("the settings file cannot be read (%1)").arg(ErrnoText(error));
      }
      return place;
    }
    at = Fd(next);
  }
  if (!at) {
    place.error = SettingsWriter::tr("the settings file cannot be read (%1)").arg(ErrnoText(errno));
    return place;
  }
  if (Fd readable(::openat(at.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)); readable) {
    at = std::move(readable);
    place.readable = true;
  }
  place.folder = std::move(at);
  place.name = name;
  return place;
}

// The file opened for reading, checked: a regular file, the user's where a link led to it.
struct Opened {
  Fd fd;
  struct stat st {};
  bool missing = false;
  QString error;
};

Opened OpenFile(const Place& place) {
  Opened opened;
  opened.fd =
      Fd(::openat(place.folder.get(), place.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!opened.fd) {
    if (errno == ENOENT) {
      opened.missing = true;
    } else if (errno == ELOOP) {
      opened.error = SettingsWriter::tr("the settings file changed while it was read");
    } else {
      opened.error = SettingsWriter::tr("the settings file cannot be read (%1)").arg(ErrnoText(errno));
    }
    return opened;
  }
  if (::fstat(opened.fd.get(), &opened.st) != 0) {
    opened.error = SettingsWriter::tr("the settings file cannot be read (%1)").arg(ErrnoText(errno));
  } else if (!S_ISREG(opened.st.st_mode)) {
    opened.error = SettingsWriter::tr("the settings file is not a regular file");
  } else if (place.throughLink && opened.st.st_uid != ::geteuid()) {
    opened.error = SettingsWriter::tr("the settings file is reached through a link to another user's file");
  }
  return opened;
}

// Reads at most limit + 1 bytes; empty and an error phrase when reading failed.
std::optional<QByteArray> ReadAll(int fd, qsizetype limit, QString& error) {
  QByteArray bytes;
  char buffer[65536];
  while (bytes.size() <= limit) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = SettingsWriter::tr("the settings file cannot be read (%1)").arg(ErrnoText(errno));
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.append(buffer, n);
  }
  if (bytes.size() > limit + 1) bytes.truncate(limit + 1);
  return bytes;
}

// A save's temporary file is named ".<name>.XXXXXX", six letters or digits.
constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
bool IsTemporaryName(const std::string& entry, const std::string& name) {
  const std::string prefix = "." + name + ".";
  if (entry.size() != prefix.size() + 6 || entry.compare(0, prefix.size(), prefix) != 0) return false;
  return entry.find_first_not_of(kLetters, prefix.size()) == std::string::npos;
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

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
         a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// A new temporary file in the folder, created exclusively and locked for as long as it is open,
// so that RemoveStaleSettingsFiles leaves it alone.
Fd CreateTemporary(const Place& place, std::string& name) {
  for (int tries = 0; tries < 100; ++tries) {
    unsigned char random[6];
    if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) return {};
    name = "." + place.name + ".";
    for (const unsigned char r : random) name += kLetters[r % (sizeof kLetters - 1)];
    Fd fd(::openat(place.folder.get(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd) {
      if (errno == EEXIST) continue;
      return {};
    }
    // Where the file system has no locks (some network ones), the save goes on without: a
    // clean-up at another start can then make its rename fail, never its file half written.
    (void)::flock(fd.get(), LOCK_EX);
    // Taken away by a clean-up before the lock was held: made again.
    struct stat st {};
    if (::fstat(fd.get(), &st) == 0 && st.st_nlink == 0) continue;
    return fd;
  }
  errno = EEXIST;
  return {};
}

}  // namespace

SettingsFileBytes ReadSettingsBytes(const QString& path, qsizetype limit) {
  SettingsFileBytes result;
  const Place place = Locate(path, false);
  if (!place.error.isEmpty()) return {SettingsFileBytes::Status::refused, {}, place.error};
  if (place.folderMissing) return result;
  Opened opened = OpenFile(place);
  if (opened.missing) return result;
  if (!opened.error.isEmpty()) return {SettingsFileBytes::Status::refused, {}, opened.error};
  QString error;
  std::optional<QByteArray> bytes = ReadAll(opened.fd.get(), limit, error);
  if (!bytes) return {SettingsFileBytes::Status::refused, {}, error};
  return {SettingsFileBytes::Status::read, std::move(*bytes), {}};
}

const SettingsFileOps& SystemFileOps() {
  static const SettingsFileOps ops{
      [](int fd, const char* data, std::size_t size) { return static_cast<long>(::write(fd, data, size)); },
      [](int fd) { return ::fsync(fd); },
      [](int folder, const char* from, const char* to) { return ::renameat(folder, from, folder, to); },
  };
  return ops;
}

QString EditSettingsFile(const QString& path, qsizetype limit, const SettingsFileEditor& edit, SettingsFileMode mode,
                         const SettingsFileOps& ops) {
  const Place place = Locate(path, true);
  if (!place.error.isEmpty()) return place.error;
  const auto notWritten = [](int error) {
    return SettingsWriter::tr("the settings file cannot be written (%1)").arg(ErrnoText(error));
  };
  for (int attempt = 0;; ++attempt) {
    Opened opened = OpenFile(place);
    if (!opened.error.isEmpty()) return opened.error;
    const bool exists = !opened.missing;
    QByteArray current;
    if (exists) {
      // Replacing another user's file would hand it to this user.
      if (opened.st.st_uid != ::geteuid()) return SettingsWriter::tr("the settings file belongs to another user");
      QString error;
      std::optional<QByteArray> bytes = ReadAll(opened.fd.get(), limit, error);
      if (!bytes) return error;
      if (bytes->size() > limit)
        return SettingsWriter::tr("the settings file is larger than %1 MB").arg(limit / (1024 * 1024));
      current = std::move(*bytes);
    } else if (place.throughLink) {
      struct stat folder {};
      if (::fstat(place.folder.get(), &folder) != 0 || folder.st_uid != ::geteuid())
        return SettingsWriter::tr("the settings file is reached through a link to another user's folder");
    }

    const SettingsFileEdit change = edit(current, exists);
    if (!change.bytes) return change.error;
    if (exists && *change.bytes == current) return {};

    std::string temp;
    Fd out = CreateTemporary(place, temp);
    if (!out) return notWritten(errno);
    const auto fail = [&](int error) {
      ::unlinkat(place.folder.get(), temp.c_str(), 0);
      return notWritten(error);
    };
    mode_t permissions = exists ? (opened.st.st_mode & 07777) : (0666 & ~CurrentUmask());
    if (mode == SettingsFileMode::userOnly) permissions &= 0700;
    if (::fchmod(out.get(), permissions) != 0) return fail(errno);
    // The group too, where the player gave the file another one of theirs; best effort.
    if (exists && ::fchown(out.get(), static_cast<uid_t>(-1), opened.st.st_gid) != 0) {
      // the folder's group stays; the permissions above are what matter
    }
    const QByteArray& bytes = *change.bytes;
    for (qsizetype done = 0; done < bytes.size();) {
      const long n = ops.write(out.get(), bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return fail(n < 0 ? errno : ENOSPC);
      done += n;
    }
    if (ops.fsync(out.get()) != 0) return fail(errno);

    // Another program's change since the reading is kept: read and edit again.
    struct stat now {};
    const bool there = ::fstatat(place.folder.get(), place.name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0;
    if (there != exists || (exists && !SameFile(now, opened.st))) {
      ::unlinkat(place.folder.get(), temp.c_str(), 0);
      if (attempt < 2) continue;
      return SettingsWriter::tr("the settings file changed while it was read");
    }
    if (ops.rename(place.folder.get(), temp.c_str(), place.name.c_str()) != 0) return fail(errno);
    out.Reset();
    // The rename itself reaches the disk with the folder; best effort, the file is whole either way.
    if (place.readable) ::fsync(place.folder.get());
    return {};
  }
}

int RemoveStaleSettingsFiles(const QString& path) {
  const Place place = Locate(path, false);
  if (!place.error.isEmpty() || place.folderMissing || !place.readable) return 0;
  const int listing = ::openat(place.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return 0;
  struct CloseDir {
    void operator()(DIR* d) const { ::closedir(d); }
  };
  const std::unique_ptr<DIR, CloseDir> dir(::fdopendir(listing));
  if (!dir) {
    ::close(listing);
    return 0;
  }
  std::vector<std::string> candidates;
  while (const dirent* entry = ::readdir(dir.get()))
    if (IsTemporaryName(entry->d_name, place.name)) candidates.emplace_back(entry->d_name);
  int removed = 0;
  for (const std::string& name : candidates) {
    Fd fd(::openat(place.folder.get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat opened {};
    struct stat there {};
    if (!fd || ::fstat(fd.get(), &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_uid != ::geteuid()) continue;
    // A save that runs holds its file locked.
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;
    if (::fstatat(place.folder.get(), name.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0 ||
        there.st_ino != opened.st_ino || there.st_dev != opened.st_dev)
      continue;
    if (::unlinkat(place.folder.get(), name.c_str(), 0) == 0) ++removed;
  }
  return removed;
}

}  // namespace platform

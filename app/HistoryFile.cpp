// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HistoryFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "dice/notation/RollParser.h"

namespace app {

namespace {

// The most of the file read at start: its end, where the newest rolls are. A line of the
// file is a few hundred bytes, so kKeptRolls of them fit many times over.
constexpr qint64 kMaxReadBytes = 4 * 1024 * 1024;

QString ErrnoText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

// The file's path with a link followed, when that names a regular file of this user's; the
// path itself when it is no link or does not exist. Empty, with why, otherwise.
std::string OwnTarget(const std::string& path, QString& error) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return path;
  if (!S_ISLNK(st.st_mode)) return path;
  const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
  if (!real) {
    error = HistoryFile::tr("the history file is a link that cannot be followed (%1)").arg(ErrnoText(errno));
    return {};
  }
  return real.get();
}

// An opened file is one the program may use: a regular file of this user's.
QString CheckOpened(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return HistoryFile::tr("the history file cannot be read (%1)").arg(ErrnoText(errno));
  if (!S_ISREG(st.st_mode)) return HistoryFile::tr("the history file is not a regular file");
  if (st.st_uid != ::geteuid()) return HistoryFile::tr("the history file belongs to another user");
  return {};
}

bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

QString Text(const QJsonObject& object, const char* key) { return object.value(QLatin1String(key)).toString(); }

}  // namespace

HistoryFile::HistoryFile(QString path, QString session) : path_(std::move(path)), session_(std::move(session)) {}

HistoryFile::~HistoryFile() {
  Sync();
  if (fd_ >= 0) ::close(fd_);
}

QByteArray HistoryFile::EntryLine(const dice::HistoryEntry& entry, const QString& session) {
  QJsonObject object;
  object.insert(QStringLiteral("session"), session);
  object.insert(QStringLiteral("roll"), dice::RollNotation(entry.roll));
  if (!entry.label.isEmpty()) object.insert(QStringLiteral("label"), entry.label);
  object.insert(QStringLiteral("form"),
                entry.form == dice::RollForm::Keys ? QStringLiteral("keys") : QStringLiteral("notation"));
  object.insert(QStringLiteral("line"), entry.line);
  object.insert(QStringLiteral("dice"), dice::RollPhrases::EntryDice(entry));
  // Compact JSON escapes every line break, so one roll is one line.
  return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

bool HistoryFile::ReadLine(const QByteArray& line, dice::HistoryEntry& entry) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(line, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) return false;
  const QJsonObject object = document.object();
  const dice::ParsedRoll parsed = dice::ParseRoll(Text(object, "roll"));
  const QString text = Text(object, "line");
  if (!parsed.roll || !parsed.label.isEmpty() || text.isEmpty()) return false;
  entry = {};
  entry.roll = *parsed.roll;
  entry.label = Text(object, "label");
  entry.form = Text(object, "form") == QLatin1String("keys") ? dice::RollForm::Keys : dice::RollForm::Notation;
  entry.line = text;
  entry.earlier = true;
  entry.dice = Text(object, "dice");
  entry.session = Text(object, "session");
  return true;
}

HistoryFile::Loaded HistoryFile::Load() {
  Loaded loaded;
  QString error;
  const std::string target = OwnTarget(QFile::encodeName(path_).toStdString(), error);
  if (target.empty()) return {{}, 0, error};
  Fd in{::open(target.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC)};
  if (in.fd < 0) {
    if (errno == ENOENT) return loaded;
    return {{}, 0, tr("the history file cannot be read (%1)").arg(ErrnoText(errno))};
  }
  if (QString refused = CheckOpened(in.fd); !refused.isEmpty()) return {{}, 0, refused};
  QFile file;
  if (!file.open(in.fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
    return {{}, 0, tr("the history file cannot be read (%1)").arg(file.errorString())};
  const qint64 size = file.size();
  const bool cut = size > kMaxReadBytes;
  if (cut) file.seek(size - kMaxReadBytes);
  const QByteArray bytes = file.readAll();
  std::vector<QByteArray> lines;
  for (qsizetype start = 0; start < bytes.size();) {
    qsizetype end = bytes.indexOf('\n', start);
    if (end < 0) end = bytes.size();
    // The first line of a cut read begins somewhere inside a line.
    if (!(cut && start == 0)) lines.push_back(bytes.sliced(start, end - start));
    start = end + 1;
  }
  newline_ = !bytes.isEmpty() && !bytes.endsWith('\n');
  std::vector<QByteArray> good;
  for (const QByteArray& line : lines) {
    if (line.trimmed().isEmpty()) continue;
    dice::HistoryEntry entry;
    if (!ReadLine(line, entry)) {
      ++loaded.damaged;
      continue;
    }
    loaded.entries.push_back(std::move(entry));
    good.push_back(line);
  }
  lines_ = static_cast<int>(lines.size());
  if (loaded.entries.size() > static_cast<std::size_t>(kKeptRolls)) {
    loaded.entries.erase(loaded.entries.begin(), loaded.entries.end() - kKeptRolls);
    good.erase(good.begin(), good.end() - kKeptRolls);
  }
  // Too long, or cut: the newest rolls are written anew, and the rest goes.
  if (cut || lines_ > 2 * kKeptRolls) loaded.error = Compact(good);
  return loaded;
}

std::vector<QString> HistoryFile::Warnings(const Loaded& loaded, const QString& path) {
  std::vector<QString> lines;
  //: On standard error; %1: the history file, %2: why.
  if (!loaded.error.isEmpty()) lines.push_back(tr("%1: the rolls of earlier sessions: %2").arg(path, loaded.error));
  //: On standard error; %1: the history file, %2: how many of its lines could not be read.
  if (loaded.damaged > 0) lines.push_back(tr("%1: damaged lines skipped: %2").arg(path).arg(loaded.damaged));
  return lines;
}

QString HistoryFile::Open() {
  if (fd_ >= 0) return {};
  const QString folder = QFileInfo(path_).absolutePath();
  // The folder is the player's alone: the rolls are nobody else's business.
  if (!QDir(folder).exists()) {
    QDir().mkpath(QFileInfo(folder).absolutePath());
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST)
      return tr("the history folder %1 cannot be made (%2)").arg(folder, ErrnoText(errno));
  }
  QString error;
  const std::string target = OwnTarget(QFile::encodeName(path_).toStdString(), error);
  if (target.empty()) return error;
  const int fd = ::open(target.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return tr("the history file cannot be written (%1)").arg(ErrnoText(errno));
  if (QString refused = CheckOpened(fd); !refused.isEmpty()) {
    ::close(fd);
    return refused;
  }
  // A last line cut short (by a crash) is not continued by the next roll.
  const off_t end = ::lseek(fd, 0, SEEK_END);
  if (end > 0) {
    const int reader = ::open(target.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    char last = '\n';
    if (reader >= 0) {
      if (::pread(reader, &last, 1, end - 1) != 1) last = '\n';
      ::close(reader);
    }
    newline_ = last != '\n';
  }
  fd_ = fd;
  return {};
}

QString HistoryFile::Append(const dice::HistoryEntry& entry) {
  if (QString error = Open(); !error.isEmpty()) return error;
  QByteArray line = EntryLine(entry, session_);
  if (newline_) line.prepend('\n');
  if (!WriteAll(fd_, line.constData(), static_cast<std::size_t>(line.size()))) {
    const int error = errno;
    newline_ = true;  // part of the line may be there
    return tr("the history file cannot be written (%1)").arg(ErrnoText(error));
  }
  newline_ = false;
  dirty_ = true;
  if (++lines_ > 2 * kKeptRolls) {
    Sync();
    Loaded kept = Load();  // compacts
    if (!kept.error.isEmpty()) return kept.error;
  }
  return {};
}

void HistoryFile::Sync() {
  if (!dirty_ || fd_ < 0) return;
  ::fdatasync(fd_);
  dirty_ = false;
}

QString HistoryFile::Clear() {
  if (QString error = Open(); !error.isEmpty()) return error;
  if (::ftruncate(fd_, 0) != 0) return tr("the history file cannot be written (%1)").arg(ErrnoText(errno));
  ::fdatasync(fd_);
  dirty_ = false;
  newline_ = false;
  lines_ = 0;
  return {};
}

QString HistoryFile::Compact(const std::vector<QByteArray>& lines) {
  QString error;
  const std::string target = OwnTarget(QFile::encodeName(path_).toStdString(), error);
  if (target.empty()) return error;
  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string(".") : target.substr(0, slash + 1);
  std::string temp = target + ".XXXXXX";
  Fd out{::mkostemp(temp.data(), O_CLOEXEC)};
  if (out.fd < 0) return tr("the history file cannot be written (%1)").arg(ErrnoText(errno));
  QByteArray bytes;
  for (const QByteArray& line : lines) bytes += line + '\n';
  if (::fchmod(out.fd, 0600) != 0 || !WriteAll(out.fd, bytes.constData(), static_cast<std::size_t>(bytes.size())) ||
      ::fsync(out.fd) != 0 || ::rename(temp.c_str(), target.c_str()) != 0) {
    const int failure = errno;
    ::unlink(temp.c_str());
    return tr("the history file cannot be written (%1)").arg(ErrnoText(failure));
  }
  if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  // Appending goes on in the new file.
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  lines_ = static_cast<int>(lines.size());
  newline_ = false;
  return {};
}

}  // namespace app

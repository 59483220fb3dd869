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

constexpr char kBom[] = "\xEF\xBB\xBF";

// One line of the file: its bytes without the line ending, the ending ("\r\n", "\n", "\r" or
// none for a last line without one), and what an INI reader makes of it.
struct Line {
  enum class Kind { blank, comment, header, key, other };
  QByteArray content;
  QByteArray ending;
  Kind kind = Kind::other;
  QString name;               // header: the section's name; key: the key
  qsizetype equals = -1;      // key: index of '=' in content
  qsizetype valueStart = -1;  // key: index of the value's first byte, or content's size
};

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

QByteArrayView Trimmed(QByteArrayView bytes) {
  qsizetype begin = 0, end = bytes.size();
  while (begin < end && IsSpace(bytes[begin])) ++begin;
  while (end > begin && IsSpace(bytes[end - 1])) --end;
  return bytes.sliced(begin, end - begin);
}

void Classify(Line& line) {
  const QByteArrayView text = Trimmed(line.content);
  line.name.clear();
  line.equals = line.valueStart = -1;
  if (text.isEmpty()) {
    line.kind = Line::Kind::blank;
  } else if (text.front() == ';' || text.front() == '#') {
    line.kind = Line::Kind::comment;
  } else if (text.front() == '[') {
    line.kind = Line::Kind::header;
    const qsizetype close = text.indexOf(']');
    // A header without its ']' still ends the section before it; "]" matches no section's name.
    if (close > 0)
      line.name = QString::fromUtf8(Trimmed(text.sliced(1, close - 1)));
    else
      line.name = QStringLiteral("]");
  } else if (const qsizetype equals = line.content.indexOf('='); equals >= 0) {
    line.kind = Line::Kind::key;
    line.name = QString::fromUtf8(Trimmed(QByteArrayView(line.content).first(equals)));
    line.equals = equals;
    qsizetype value = equals + 1;
    while (value < line.content.size() && IsSpace(line.content[value])) ++value;
    line.valueStart = value;
  } else {
    line.kind = Line::Kind::other;
  }
}

std::vector<Line> SplitLines(QByteArrayView bytes) {
  std::vector<Line> lines;
  qsizetype start = 0;
  while (start < bytes.size()) {
    qsizetype end = start;
    while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r') ++end;
    Line line;
    line.content = bytes.sliced(start, end - start).toByteArray();
    qsizetype next = end;
    if (next < bytes.size()) {
      next += (bytes[next] == '\r' && next + 1 < bytes.size() && bytes[next + 1] == '\n') ? 2 : 1;
      line.ending = bytes.sliced(end, next - end).toByteArray();
    }
    Classify(line);
    lines.push_back(std::move(line));
    start = next;
  }
  return lines;
}

// A run of lines under one header (or the top of the file, before any header).
struct Section {
  QString name;
  qsizetype header = -1;  // index of the header line; -1 for the top
  qsizetype first = 0;    // first line after the header
  qsizetype end = 0;      // one past the last line
};

std::vector<Section> Sections(const std::vector<Line>& lines) {
  std::vector<Section> sections{{QString(), -1, 0, 0}};
  for (qsizetype i = 0; i < static_cast<qsizetype>(lines.size()); ++i) {
    const Line& line = lines[static_cast<std::size_t>(i)];
    if (line.kind == Line::Kind::header) {
      sections.back().end = i;
      sections.push_back({line.name, i, i + 1, i + 1});
    }
  }
  sections.back().end = static_cast<qsizetype>(lines.size());
  return sections;
}

// Whether a section holds the keys of the named one ("" for the top of the file).
bool Holds(const Section& section, const QString& wanted) {
  if (wanted.isEmpty())
    return section.header < 0 || section.name.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0;
  return section.header >= 0 && section.name.compare(wanted, Qt::CaseInsensitive) == 0;
}

std::optional<long long> Number(const QString& key) {
  bool ok = false;
  const long long n = key.toLongLong(&ok);
  return ok ? std::optional(n) : std::nullopt;
}

const Line& At(const std::vector<Line>& lines, qsizetype i) { return lines[static_cast<std::size_t>(i)]; }
Line& At(std::vector<Line>& lines, qsizetype i) { return lines[static_cast<std::size_t>(i)]; }

// The ending new lines take at index: that of the line before, else the file's first, else LF.
QByteArray EndingAt(const std::vector<Line>& lines, qsizetype index) {
  if (index > 0 && !At(lines, index - 1).ending.isEmpty()) return At(lines, index - 1).ending;
  for (const Line& line : lines)
    if (!line.ending.isEmpty()) return line.ending;
  return QByteArrayLiteral("\n");
}

// Inserts texts as lines at index, each with the ending of the place.
void Insert(std::vector<Line>& lines, qsizetype index, const std::vector<QByteArray>& texts) {
  const QByteArray ending = EndingAt(lines, index);
  std::vector<Line> added;
  for (const QByteArray& text : texts) {
    Line line;
    line.content = text;
    line.ending = ending;
    Classify(line);
    added.push_back(std::move(line));
  }
  // Appended after a last line that had no ending: that line gets one, and the file still ends
  // without one, as the player left it.
  if (index == static_cast<qsizetype>(lines.size()) && index > 0 && lines.back().ending.isEmpty()) {
    lines.back().ending = ending;
    added.back().ending.clear();
  }
  lines.insert(lines.begin() + index, std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
}

QByteArray NewLine(const SettingLine& setting) {
  return (setting.key + QStringLiteral(" = ") + setting.value).toUtf8();
}

// The last key line of a section, or -1.
qsizetype LastKey(const std::vector<Line>& lines, const Section& section) {
  for (qsizetype i = section.end - 1; i >= section.first; --i)
    if (At(lines, i).kind == Line::Kind::key) return i;
  return -1;
}

// Where a missing key goes in a section that has keys: after its last key, or, where the
// section's keys are all numbers, before the first with a higher number.
qsizetype KeyPlace(const std::vector<Line>& lines, const Section& section, const QString& key) {
  const qsizetype last = LastKey(lines, section);
  const std::optional<long long> number = Number(key);
  if (!number) return last + 1;
  qsizetype before = -1;
  for (qsizetype i = section.first; i < section.end; ++i) {
    const Line& line = At(lines, i);
    if (line.kind != Line::Kind::key) continue;
    const std::optional<long long> other = Number(line.name);
    if (!other) return last + 1;
    if (*other > *number && before < 0) before = i;
  }
  return before >= 0 ? before : last + 1;
}

void Set(std::vector<Line>& lines, const SettingLine& setting) {
  const std::vector<Section> sections = Sections(lines);
  bool found = false;
  for (const Section& section : sections) {
    if (!Holds(section, setting.section)) continue;
    for (qsizetype i = section.first; i < section.end; ++i) {
      Line& line = At(lines, i);
      if (line.kind != Line::Kind::key || line.name != setting.key) continue;
      if (found) {
        line.content.prepend("; ");
      } else {
        // Keep the line up to '=' and the space the player put after it; with no value yet,
        // space it as the key is spaced before '='.
        QByteArray head = line.content.first(line.valueStart);
        if (line.valueStart == line.content.size()) {
          head = line.content.first(line.equals + 1);
          if (line.equals > 0 && IsSpace(line.content[line.equals - 1])) head += ' ';
        }
        line.content = head + setting.value.toUtf8();
        found = true;
      }
      Classify(line);
    }
  }
  if (found) return;

  const Section* withKeys = nullptr;
  const Section* first = nullptr;
  for (const Section& section : sections) {
    if (!Holds(section, setting.section)) continue;
    if (!first) first = &section;
    if (LastKey(lines, section) >= 0) withKeys = &section;
  }
  if (withKeys) {
    Insert(lines, KeyPlace(lines, *withKeys, setting.key), {NewLine(setting)});
  } else if (setting.section.isEmpty()) {
    // Before the first section and the comment lines that lead into it, set apart from it by
    // a blank line.
    qsizetype place = sections.size() > 1 ? sections[1].header : static_cast<qsizetype>(lines.size());
    if (sections.size() > 1) {
      while (place > 0 && At(lines, place - 1).kind == Line::Kind::comment) --place;
      Insert(lines, place, {NewLine(setting), QByteArray()});
    } else {
      Insert(lines, place, {NewLine(setting)});
    }
  } else if (first) {
    Insert(lines, first->header + 1, {NewLine(setting)});
  } else {
    std::vector<QByteArray> texts;
    if (!lines.empty() && lines.back().kind != Line::Kind::blank) texts.emplace_back();
    texts.push_back((QLatin1Char('[') + setting.section + QLatin1Char(']')).toUtf8());
    texts.push_back(NewLine(setting));
    Insert(lines, static_cast<qsizetype>(lines.size()), texts);
  }
}

bool FitsOnALine(const QString& text) {
  return std::none_of(text.cbegin(), text.cend(), [](QChar c) {
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar(0) || c == QChar(0x2028) ||
           c == QChar(0x2029) || c == QChar(0x85);
  });
}

bool IsValidKey(const QString& key) {
  return !key.isEmpty() && key == key.trimmed() && FitsOnALine(key) && !key.contains(QLatin1Char('=')) &&
         !key.startsWith(QLatin1Char('[')) && !key.startsWith(QLatin1Char(';')) && !key.startsWith(QLatin1Char('#'));
}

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

bool IsSettingsText(QByteArrayView bytes) {
  if (bytes.contains('\0')) return false;
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  [[maybe_unused]] const QString text = decoder.decode(bytes);  // decodes when converted
  return !decoder.hasError();
}

SettingsEdit EditSettingsText(QByteArrayView file, std::span<const SettingLine> settings) {
  if (!IsSettingsText(file)) return {std::nullopt, SettingsWriter::tr("the settings file is not a UTF-8 text file")};
  for (const SettingLine& setting : settings) {
    if (!IsValidKey(setting.key) || !FitsOnALine(setting.value) || !FitsOnALine(setting.section) ||
        setting.section.contains(QLatin1Char(']')))
      return {std::nullopt, SettingsWriter::tr("the setting %1 cannot be written on one line").arg(setting.key)};
  }
  const bool bom = file.startsWith(QByteArrayView(kBom));
  std::vector<Line> lines = SplitLines(bom ? file.sliced(3) : file);
  for (const SettingLine& setting : settings) Set(lines, setting);
  QByteArray out;
  out.reserve(file.size() + 256);
  if (bom) out += kBom;
  for (const Line& line : lines) out += line.content + line.ending;
  return {out, {}};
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

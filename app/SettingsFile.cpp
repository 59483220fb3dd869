// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SettingsFile.h"

#include <QCoreApplication>
#include <QFile>

#include "app/SettingsWriter.h"

namespace app {
namespace {

constexpr char kContext[] = "CommandLine";

// One line for standard error, prefixed with the program's name.
QString Line(const QString& text) { return QStringLiteral("tumblewick: ") + text; }

// A value wholly in double quotes without them.
QStringView Unquoted(QStringView value) {
  if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
    return value.sliced(1, value.size() - 2).trimmed();
  return value;
}

QString Tr(const char* text) { return QCoreApplication::translate(kContext, text); }

// A part of the file as a report quotes it: at most kMaxQuoted characters.
constexpr qsizetype kMaxQuoted = 60;
QString Quoted(QStringView text) {
  if (text.size() <= kMaxQuoted) return text.toString();
  return text.first(kMaxQuoted - 1).toString() + QChar(0x2026);  // …
}

// A setting that is on or off, as a player may write it; none for anything else.
std::optional<bool> Switch(QStringView value) {
  for (const char* on : {"true", "yes", "on", "1"})
    if (value.compare(QLatin1String(on), Qt::CaseInsensitive) == 0) return true;
  for (const char* off : {"false", "no", "off", "0"})
    if (value.compare(QLatin1String(off), Qt::CaseInsensitive) == 0) return false;
  return std::nullopt;
}

}  // namespace

SettingsFile ParseSettingsText(QStringView text, const QString& path) {
  enum class Section { top, rolls, share, other };
  SettingsFile file;
  dice::SavedRollsReader rolls;
  // At most kMaxReports lines are kept; the rest are only counted.
  const auto report = [&file](QStringList& list, const QString& line) {
    if (file.warnings.size() + file.rollErrors.size() < kMaxReports)
      list.append(line);
    else
      ++file.unreported;
  };
  const auto warn = [&](int line, const QString& what) {
    //: A line of the settings file that is not used; %1: the file, %2: the line's number, %3: why.
    report(file.warnings, Line(Tr(QT_TRANSLATE_NOOP("CommandLine", "%1:%2: %3")).arg(path).arg(line).arg(what)));
  };
  Section section = Section::top;
  int lineNumber = 0;
  if (text.startsWith(QChar(0xFEFF))) text = text.sliced(1);  // a byte order mark
  qsizetype start = 0;
  while (start < text.size()) {
    // Lines end with "\n", "\r\n" or "\r".
    qsizetype end = start;
    while (end < text.size() && text[end] != QLatin1Char('\n') && text[end] != QLatin1Char('\r')) ++end;
    const QStringView entry = text.sliced(start, end - start).trimmed();
    start =
        end + (end + 1 < text.size() && text[end] == QLatin1Char('\r') && text[end + 1] == QLatin1Char('\n') ? 2 : 1);
    ++lineNumber;

    if (entry.isEmpty() || entry.startsWith(QLatin1Char(';')) || entry.startsWith(QLatin1Char('#'))) continue;
    if (entry.startsWith(QLatin1Char('['))) {
      // A header without its ']' still ends the section before it and starts none of ours.
      const qsizetype close = entry.indexOf(QLatin1Char(']'));
      const QStringView name = close > 0 ? entry.sliced(1, close - 1).trimmed() : QStringView();
      if (close > 0 && name.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0) {
        section = Section::top;
      } else if (close > 0 && name.compare(QLatin1String("rolls"), Qt::CaseInsensitive) == 0) {
        section = Section::rolls;
      } else if (close > 0 && name.compare(QLatin1String("share"), Qt::CaseInsensitive) == 0) {
        section = Section::share;
      } else {
        section = Section::other;
        warn(lineNumber, Tr(QT_TRANSLATE_NOOP("CommandLine",
                                              "'%1' is no section of Tumblewick's ([rolls] and [share] are); "
                                              "what follows it is skipped up to the next section."))
                             .arg(Quoted(entry)));
      }
      continue;
    }
    const qsizetype equals = entry.indexOf(QLatin1Char('='));
    if (section == Section::rolls) {
      if (equals < 0)
        rolls.NotAnEntry(lineNumber, entry.toString());
      else
        rolls.Entry(lineNumber, entry.first(equals).trimmed(), Unquoted(entry.sliced(equals + 1).trimmed()),
                    entry.toString());
      continue;
    }
    if (section == Section::other) continue;
    if (section == Section::share) {
      if (equals < 0)
        warn(lineNumber,
             Tr(QT_TRANSLATE_NOOP("CommandLine", "'%1' is not 'key = value'; skipped.")).arg(Quoted(entry)));
      else
        file.share.push_back({lineNumber, entry.first(equals).trimmed().toString(),
                              Unquoted(entry.sliced(equals + 1).trimmed()).toString()});
      continue;
    }
    if (equals < 0) {
      warn(lineNumber, Tr(QT_TRANSLATE_NOOP("CommandLine", "'%1' is not 'key = value'; skipped.")).arg(Quoted(entry)));
      continue;
    }
    const QStringView key = entry.first(equals).trimmed();
    const QStringView value = Unquoted(entry.sliced(equals + 1).trimmed());
    const bool known = key == QLatin1String("voice") || key == QLatin1String("rate") || key == QLatin1String("brief");
    if (!known) {
      if (key.size() == 1 && key[0] >= QLatin1Char('1') && key[0] <= QLatin1Char('9'))
        warn(lineNumber, Tr(QT_TRANSLATE_NOOP("CommandLine", "'%1' is a saved roll before any [rolls] line; skipped."))
                             .arg(Quoted(entry)));
      else
        warn(lineNumber,
             Tr(QT_TRANSLATE_NOOP("CommandLine", "'%1' is not a setting (voice, rate and brief are); skipped."))
                 .arg(Quoted(key)));
      continue;
    }
    if (value.isEmpty()) {
      warn(lineNumber, Tr(QT_TRANSLATE_NOOP("CommandLine", "%1 has no value; its default is used.")).arg(key));
      if (key == QLatin1String("voice")) file.voice.clear();
      if (key == QLatin1String("rate")) file.rate.clear();
      if (key == QLatin1String("brief")) file.brief.reset();
      continue;
    }
    if (key == QLatin1String("voice")) file.voice = value.toString();
    if (key == QLatin1String("rate")) file.rate = value.toString();
    if (key == QLatin1String("brief")) {
      file.brief = Switch(value);
      if (!file.brief)
        report(file.warnings, Line(Tr(QT_TRANSLATE_NOOP("CommandLine",
                                                        "brief in %1 (line %2) is '%3', not true or false; "
                                                        "brief speech stays off."))
                                       .arg(path)
                                       .arg(lineNumber)
                                       .arg(Quoted(value))));
    }
  }

  dice::SavedRolls saved = rolls.Take();
  file.rolls = std::move(saved.rolls);
  for (dice::SavedRollError& error : saved.errors) {
    error.entry = Quoted(error.entry);
    report(file.rollErrors, dice::SavedRollErrorText(path, error));
  }
  return file;
}

QString UnreportedText(const SettingsFile& file, const QString& path) {
  if (file.unreported == 0) return {};
  //: After the reports of the settings file's lines; %1: the file, %2: how many more there are.
  return Line(Tr(QT_TRANSLATE_NOOP("CommandLine", "%1: and %2 more lines skipped.")).arg(path).arg(file.unreported));
}

SettingsFile ReadSettingsFile(const QString& path) {
  QFile in(path);
  if (!in.exists()) return {};
  if (!in.open(QIODevice::ReadOnly)) {
    SettingsFile file;
    file.problem = Line(
        QCoreApplication::translate(
            kContext, QT_TRANSLATE_NOOP("CommandLine", "The settings file %1 cannot be read; the defaults are used."))
            .arg(path));
    return file;
  }
  // Read up to its bound: a larger file is used as far as its last whole line within it.
  QByteArray bytes = in.read(kMaxSettingsFileBytes + 1);
  const bool tooLarge = bytes.size() > kMaxSettingsFileBytes;
  if (tooLarge) bytes.truncate(bytes.lastIndexOf('\n', kMaxSettingsFileBytes - 1) + 1);
  if (!IsSettingsText(bytes)) {
    SettingsFile file;
    file.problem = Line(
        Tr(QT_TRANSLATE_NOOP("CommandLine", "The settings file %1 is not a UTF-8 text file; the defaults are used."))
            .arg(path));
    return file;
  }
  SettingsFile file = ParseSettingsText(QString::fromUtf8(bytes), path);
  if (tooLarge)
    file.warnings.prepend(Line(Tr(QT_TRANSLATE_NOOP("CommandLine",
                                                    "The settings file %1 is larger than %2 MB; only its first %2 MB "
                                                    "are read."))
                                   .arg(path)
                                   .arg(kMaxSettingsFileBytes / (1024 * 1024))));
  return file;
}

}  // namespace app

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SettingsFile.h"

#include <QCoreApplication>
#include <QFile>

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
  enum class Section { top, rolls, other };
  SettingsFile file;
  dice::SavedRollsReader rolls;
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
      if (close > 0 && name.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
        section = Section::top;
      else if (close > 0 && name.compare(QLatin1String("rolls"), Qt::CaseInsensitive) == 0)
        section = Section::rolls;
      else
        section = Section::other;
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
    if (section != Section::top || equals < 0) continue;
    const QStringView key = entry.first(equals).trimmed();
    const QStringView value = Unquoted(entry.sliced(equals + 1).trimmed());
    if (key == QLatin1String("voice")) file.voice = value.toString();
    if (key == QLatin1String("rate")) file.rate = value.toString();
    if (key == QLatin1String("brief")) {
      file.brief = Switch(value);
      if (!file.brief)
        file.warnings.append(Line(
            QCoreApplication::translate(kContext, QT_TRANSLATE_NOOP("CommandLine",
                                                                    "brief in %1 (line %2) is '%3', not true or false; "
                                                                    "brief speech stays off."))
                .arg(path)
                .arg(lineNumber)
                .arg(value)));
    }
  }

  dice::SavedRolls saved = rolls.Take();
  file.rolls = std::move(saved.rolls);
  for (const dice::SavedRollError& error : saved.errors) file.rollErrors.append(dice::SavedRollErrorText(path, error));
  return file;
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
  return ParseSettingsText(QString::fromUtf8(in.readAll()), path);
}

}  // namespace app

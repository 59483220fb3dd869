// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SettingsFile.h"

#include <QCoreApplication>

#include "platform/SettingsStorage.h"
#include "ui/Zoom.h"

namespace app {
namespace {

// Turns the settings file into values and printable reports in two stages. ReadSettingsDocument
// fetches the bytes, cuts them to the size bound, checks that they are text and only then builds
// the document. ReadSettings walks that document's lines once, carrying the current section along,
// and hands the lines under [rolls] to a collector that is emptied after the walk. Text taken from
// the file goes through TerminalText before it is stored for output.
constexpr char kContext[] = "CommandLine";

// One line for standard error, prefixed with the program's name.
QString Line(const QString& text) { return QStringLiteral("tumblewick: ") + text; }

// The text passed here has to be marked with QT_TRANSLATE_NOOP under the same context as kContext,
// or the lookup finds no translation and shows the source text.
QString Tr(const char* text) { return QCoreApplication::translate(kContext, text); }

// A part of the file as a report quotes it: at most kMaxQuoted characters.
constexpr qsizetype kMaxQuoted = 60;
// The ellipsis counts towards the limit: 60 characters come back whole, while 61 become the first
// 59 and the ellipsis, 60 again.
QString Quoted(QStringView text) {
  if (text.size() <= kMaxQuoted) return text.toString();
  return text.first(kMaxQuoted - 1).toString() + QChar(0x2026);  // …
}

// A setting that is on or off, as a player may write it; none for anything else.
std::optional<bool> Switch(QStringView value) {
  // The whole word has to match, so "ON" is true but "on please" is none. The caller needs none as
  // a third answer to warn about a bad value.
  for (const char* on : {"true", "yes", "on", "1"})
    if (value.compare(QLatin1String(on), Qt::CaseInsensitive) == 0) return true;
  for (const char* off : {"false", "no", "off", "0"})
    if (value.compare(QLatin1String(off), Qt::CaseInsensitive) == 0) return false;
  return std::nullopt;
}

}  // namespace

// The walk starts in the top section, so keys before the first header count as settings. Later
// lines overwrite earlier ones.
SettingsFile ReadSettings(const SettingsDocument& document, const QString& path) {
  enum class Section { top, rolls, share, other };
  SettingsFile file;
  dice::SavedRollsReader rolls;
  // At most kMaxReports lines are kept; the rest are only counted.
  const auto report = [&file](QStringList& list, const QString& line) {
    // The two lists share one limit: with nine lines kept, a tenth is appended and the next only
    // raises unreported.
    if (file.warnings.size() + file.rollErrors.size() < kMaxReports)
      list.append(TerminalText(line));
    else
      ++file.unreported;
  };
  const auto warn = [&](int line, const QString& what) {
    //: A line of the settings file that is not used; %1: the file, %2: the line's number, %3: why.
    report(file.warnings, Line(Tr(QT_TRANSLATE_NOOP("CommandLine", "%1:%2: %3")).arg(path).arg(line).arg(what)));
  };
  Section section = Section::top;
  int lineNumber = 0;
  // The number goes up before the kind is looked at, so blank and comment lines count too and a
  // report's number matches what an editor shows, from 1.
  for (const SettingsLine& line : document.Lines()) {
    ++lineNumber;
    switch (line.kind) {
      case SettingsLine::Kind::blank:
      case SettingsLine::Kind::comment:
        continue;
      case SettingsLine::Kind::header: {
        // A throwaway run with just the header's name lets Holds judge it, so section names are
        // matched by the document's rule and not by a second one here.
        const SettingsDocument::Section run{line.name, 0, 0, 0};
        if (SettingsDocument::Holds(run, u"")) {
          section = Section::top;
        } else if (SettingsDocument::Holds(run, u"rolls")) {
          section = Section::rolls;
        } else if (SettingsDocument::Holds(run, u"share")) {
          section = Section::share;  // its keys are the table's chat's (app::ReadChat)
        } else {
          section = Section::other;
          // The warning is given once, at the header; the lines below it are passed over in
          // silence.
          warn(lineNumber, Tr(QT_TRANSLATE_NOOP("CommandLine",
                                                "'%1' is no section of Tumblewick's ([rolls] and [share] are); "
                                                "what follows it is skipped up to the next section."))
                               .arg(Quoted(LineText(line))));
        }
        continue;
      }
      case SettingsLine::Kind::key:
      case SettingsLine::Kind::other:
        break;
    }
    const QString entry = LineText(line);
    const bool isKey = line.kind == SettingsLine::Kind::key;
    // Lines that are not keys are passed on as well, so the collector can list them among its own
    // errors with their numbers.
    if (section == Section::rolls) {
      if (!isKey)
        rolls.NotAnEntry(lineNumber, entry);
      else
        rolls.Entry(lineNumber, line.name, LineValue(line), entry);
      continue;
    }
    // After this test a line of [share] can only be one that is not a key. Its keys pass without a
    // warning because another reader uses them.
    if (section == Section::other || (section == Section::share && isKey)) continue;
    if (section == Section::share) {
      // Not quoted: the line may be the chat's address, written without "url =".
      warn(lineNumber, Tr(QT_TRANSLATE_NOOP("CommandLine",
                                            "a line of [share] that is not 'key = value' is skipped (it is not "
                                            "quoted, since it may hold the chat's address).")));
      continue;
    }
    if (!isKey) {
      warn(lineNumber, Tr(QT_TRANSLATE_NOOP("CommandLine", "'%1' is not 'key = value'; skipped.")).arg(Quoted(entry)));
      continue;
    }
    const QString& key = line.name;
    const QString value = LineValue(line);
    const bool known = key == QLatin1String("voice") || key == QLatin1String("rate") || key == QLatin1String("brief") ||
                       key == QLatin1String("zoom");
    if (!known) {
      // A top line such as "3 = Dagger, 1d4" gets the hint about [rolls] and is quoted whole. A
      // key such as "10" gets the general message, which quotes the key alone.
      if (key.size() == 1 && key[0] >= QLatin1Char('1') && key[0] <= QLatin1Char('9'))
        warn(lineNumber, Tr(QT_TRANSLATE_NOOP("CommandLine", "'%1' is a saved roll before any [rolls] line; skipped."))
                             .arg(Quoted(entry)));
      else
        warn(lineNumber,
             Tr(QT_TRANSLATE_NOOP("CommandLine", "'%1' is not a setting (voice, rate, brief and zoom are); skipped."))
                 .arg(Quoted(key)));
      continue;
    }
    // An empty value also undoes an earlier line: "rate = 320" followed by "rate =" leaves no
    // rate, in keeping with the last line winning.
    if (value.isEmpty()) {
      warn(lineNumber, Tr(QT_TRANSLATE_NOOP("CommandLine", "%1 has no value; its default is used.")).arg(key));
      if (key == QLatin1String("voice")) file.voice.clear();
      if (key == QLatin1String("rate")) file.rate.clear();
      if (key == QLatin1String("brief")) file.brief.reset();
      if (key == QLatin1String("zoom")) file.zoom.reset();
      continue;
    }
    // Voice and rate are stored unchecked; whoever uses them has to judge them.
    if (key == QLatin1String("voice")) file.voice = value;
    if (key == QLatin1String("rate")) file.rate = value;
    if (key == QLatin1String("zoom")) {
      // The result is assigned even when it is none, so "zoom = 150" followed by "zoom = big" ends
      // with no zoom and not with 150.
      file.zoom = ui::ZoomFromText(value);
      if (!file.zoom)
        report(file.warnings, Line(Tr(QT_TRANSLATE_NOOP("CommandLine",
                                                        "zoom in %1 (line %2) is '%3', not a whole number from 50 "
                                                        "to 400; the zoom stays at 100 percent."))
                                       .arg(path)
                                       .arg(lineNumber)
                                       .arg(Quoted(value))));
    }
    if (key == QLatin1String("brief")) {
      // As with zoom, a bad later value clears a good earlier one.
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

  // Roll errors are reported only now, after the warnings, so they get what is left of the limit:
  // eight warnings leave room for two of them.
  dice::SavedRolls saved = rolls.Take();
  file.rolls = std::move(saved.rolls);
  for (dice::SavedRollError& error : saved.errors) {
    // The entry is shortened before the message is built, so the path and the reason around it
    // stay whole.
    error.entry = Quoted(error.entry);
    report(file.rollErrors, dice::SavedRollErrorText(path, error));
  }
  return file;
}

// The text goes through UTF-8 because the document works on bytes. The file-level checks are not
// made here, so problem stays empty.
SettingsFile ParseSettingsText(QStringView text, const QString& path) {
  return ReadSettings(SettingsDocument::FromBytes(text.toUtf8()), path);
}

QString UnreportedText(const SettingsFile& file, const QString& path) {
  if (file.unreported == 0) return {};
  //: After the reports of the settings file's lines; %1: the file, %2: how many more there are.
  return TerminalText(
      Line(Tr(QT_TRANSLATE_NOOP("CommandLine", "%1: and %2 more lines skipped.")).arg(path).arg(file.unreported)));
}

// A missing file returns the untouched defaults: exists is false and problem is empty, which sets
// it apart from a file that is refused.
SettingsRead ReadSettingsDocument(const QString& path) {
  SettingsRead read;
  platform::SettingsFileBytes file = platform::ReadSettingsBytes(path, kMaxSettingsFileBytes);
  if (file.status == platform::SettingsFileBytes::Status::missing) return read;
  if (file.status == platform::SettingsFileBytes::Status::refused) {
    //: %1: the settings file, %2: why it is not read, such as "the settings file is not a regular file".
    read.problem = TerminalText(
        Line(Tr(QT_TRANSLATE_NOOP("CommandLine", "The settings file %1 is not read: %2; the defaults are used."))
                 .arg(path, file.error)));
    return read;
  }
  // Read up to its bound: a larger file is used as far as its last whole line within it.
  QByteArray& bytes = file.bytes;
  const bool tooLarge = bytes.size() > kMaxSettingsFileBytes;
  // The search runs backwards from the last byte within the bound. A '\n' at index 1048000 keeps
  // 1048001 bytes; with none found, -1 + 1 empties the data. Cutting here also keeps the bound
  // from splitting a UTF-8 character, which would make the text check below fail.
  if (tooLarge) bytes.truncate(bytes.lastIndexOf('\n', kMaxSettingsFileBytes - 1) + 1);
  if (!IsSettingsText(bytes)) {
    read.problem = TerminalText(Line(
        Tr(QT_TRANSLATE_NOOP("CommandLine", "The settings file %1 is not a UTF-8 text file; the defaults are used."))
            .arg(path)));
    return read;
  }
  // Set only once the text has passed, so a refused or non-text file leaves exists false and the
  // document empty.
  read.exists = true;
  read.document = SettingsDocument::FromBytes(bytes);
  if (tooLarge)
    read.tooLarge = TerminalText(Line(Tr(QT_TRANSLATE_NOOP("CommandLine",
                                                           "The settings file %1 is larger than %2 MB; only its "
                                                           "first %2 MB are read."))
                                          .arg(path)
                                          .arg(kMaxSettingsFileBytes / (1024 * 1024))));
  return read;
}

SettingsFile ReadSettings(const SettingsRead& read, const QString& path) {
  SettingsFile file = ReadSettings(read.document, path);
  file.problem = read.problem;
  // Put in front, since it explains why later lines of the file are absent.
  if (!read.tooLarge.isEmpty()) file.warnings.prepend(read.tooLarge);
  return file;
}

SettingsFile ReadSettingsFile(const QString& path) { return ReadSettings(ReadSettingsDocument(path), path); }

// Works on single UTF-16 units. That is enough because the characters escaped here each fit in
// one, and surrogate pairs pass through unchanged.
QString TerminalText(QStringView text) {
  QString out;
  out.reserve(text.size());
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    // Directional marks, then embeddings and overrides, then isolates.
    const bool bidi = (u >= 0x200E && u <= 0x200F) || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
    if (c.category() == QChar::Other_Control || u == 0x2028 || u == 0x2029 || bidi)
      out += (u < 0x100 ? QStringLiteral("\\x") : QStringLiteral("\\u")) +
             QStringLiteral("%1").arg(uint(u), u < 0x100 ? 2 : 4, 16, QLatin1Char('0')).toUpper();
    else
      out += c;
  }
  return out;
}

}  // namespace app

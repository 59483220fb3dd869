// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file, read once at start: the voice and the rate at its top, the saved rolls of
// its [rolls] section. It is an INI file the player writes by hand (see platform::SettingsPath):
//
//   # comment lines start with '#' or ';'
//   voice = eSpeak NG English (America, New York City)
//   rate = 320
//   brief = true
//   zoom = 150
//   [rolls]
//   1 = Longsword, 1d8+3
//
// The lines are told apart by the settings document's rules (SettingsDocument.h), the same the
// writer edits by. A top key given twice takes its last value. Nothing here writes the file
// (SettingsWriter does, for the keys the player changes from the window).
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

#include "app/SettingsDocument.h"
#include "dice/notation/DiceNotation.h"

namespace app {

struct SettingsFile {
  QString voice;              // empty when absent
  QString rate;               // as written; the speech choice checks it
  std::optional<bool> brief;  // brief speech: true, false, yes, no, on, off (any case); none when absent or bad
  std::optional<int> zoom;    // the window's zoom in percent, 50 to 400; none when absent or bad
  std::vector<dice::SavedRoll> rolls;
  // One line when the file exists but cannot be read (every value is then empty).
  QString problem;
  // One line for each saved roll left out, with the file's name and the entry's line.
  QStringList rollErrors;
  // One line for each other line that is not used or does not fit, for standard error: a key
  // that is not a setting, a section that is not Tumblewick's, a value that is missing or bad,
  // a line that is not "key = value", a file too large to read whole.
  QStringList warnings;
  // The reports past kMaxReports, only counted (UnreportedText says how many).
  int unreported = 0;
};

// The most lines reported for one file (warnings and roll errors together); each quotes at most
// 60 characters of the file.
inline constexpr int kMaxReports = 10;

// The values of a document; path names the file in the messages.
SettingsFile ReadSettings(const SettingsDocument& document, const QString& path);
// The same for a file's text.
SettingsFile ParseSettingsText(QStringView text, const QString& path);

// The settings file read once: its document, and the lines for standard error about the file
// as a whole (cannot be read, not UTF-8 text, too large, reached through a link it may not be).
struct SettingsRead {
  SettingsDocument document;  // empty when the file is missing or not used
  bool exists = false;        // the file is there and its text is in the document
  QString problem;            // the file is not used; every value is then empty
  QString tooLarge;           // the file is used as far as its last whole line within the bound
};

// Reads the file at path (the program passes platform::SettingsPath()). A missing file gives an
// empty document and no problem; the file is never created. At most kMaxSettingsFileBytes are
// read: a larger file is reported and used as far as its last whole line within them. A file
// that is not UTF-8 text (UTF-16, binary) is a problem and gives no values.
SettingsRead ReadSettingsDocument(const QString& path);
// ReadSettings over ReadSettingsDocument, with its problem and warning.
SettingsFile ReadSettingsFile(const QString& path);
SettingsFile ReadSettings(const SettingsRead& read, const QString& path);

// Text for a terminal: every control character (C0, DEL, C1), line and paragraph separator and
// bidirectional formatting character written as an escape ('\x1B', '\u202E'), so that text
// from a file can neither move the cursor, retitle the window nor reorder what is shown.
QString TerminalText(QStringView text);

// The line that follows the reports when some were left out: 'tumblewick: f: and 7 more lines
// skipped.'; empty when none were.
QString UnreportedText(const SettingsFile& file, const QString& path);

}  // namespace app

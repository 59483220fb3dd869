// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file, read once at start: the voice and the rate at its top, the saved rolls of
// its [rolls] section. It is an INI file the player writes by hand (see platform::SettingsPath):
//
//   # comment lines start with '#' or ';'
//   voice = eSpeak NG English (America, New York City)
//   rate = 320
//   brief = true
//   [rolls]
//   1 = Longsword, 1d8+3
//
// Keys before any section header, or in a [General] section, are the file's top; section names
// match in any case. A line is "key = value", both trimmed; a value wholly in double quotes is
// taken without them. A top key given twice takes its last value. Nothing here writes the file
// (SettingsWriter does, for the keys the player changes from the window).
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

#include "dice/notation/DiceNotation.h"
#include "share/ChatSettings.h"

namespace app {

struct SettingsFile {
  QString voice;              // empty when absent
  QString rate;               // as written; the speech choice checks it
  std::optional<bool> brief;  // brief speech: true, false, yes, no, on, off (any case); none when absent or bad
  std::vector<dice::SavedRoll> rolls;
  // The [share] section's "key = value" lines as written (share::ReadChatSettings reads them).
  std::vector<share::SectionLine> share;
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

// The file's text read; path names the file in the messages.
SettingsFile ParseSettingsText(QStringView text, const QString& path);

// Reads the file at path (the program passes platform::SettingsPath()). A missing file gives
// empty values and no problem; the file is never created. At most kMaxSettingsFileBytes are
// read: a larger file is reported and used as far as its last whole line within them. A file
// that is not UTF-8 text (UTF-16, binary) is a problem and gives no values.
SettingsFile ReadSettingsFile(const QString& path);

// The line that follows the reports when some were left out: 'tumblewick: f: and 7 more lines
// skipped.'; empty when none were.
QString UnreportedText(const SettingsFile& file, const QString& path);

}  // namespace app

// SPDX-License-Identifier: GPL-3.0-or-later
// The saved rolls of the settings file's [rolls] section, each a roll in the dice notation
// (RollParser.h):
//
//   [rolls]
//   1 = Longsword, 1d8+3
//   2 = Attack, d20+5 adv
//   3 = Abilities, 4d6kh3
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

#include "dice/notation/RollExpression.h"

namespace dice {

// One entry of the [rolls] section: Ctrl+slot rolls it.
// The saved rolls' entries: 1 to kKeySlots roll with Control and a digit, the rest of the roll
// book up to kBookSlots by their name from the typed roll line.
inline constexpr int kKeySlots = 9;
inline constexpr int kBookSlots = 99;

struct SavedRoll {
  int slot = 0;  // 1..kBookSlots
  QString name;
  RollExpression roll;
  QString label;  // text after the roll, if any
  // A line of several rolls ('6x 4d6kh3', '1d20+5; 2d6+3', RollLine.h) as written, when the
  // saved roll is one; roll is then its first.
  QString several{};
  bool operator==(const SavedRoll&) const = default;
};

struct SavedRollError {
  int line = 0;   // 1-based line of the settings file
  QString entry;  // the line as written, trimmed
  QString message;
};

struct SavedRolls {
  std::vector<SavedRoll> rolls;  // in slot order
  std::vector<SavedRollError> errors;
};

// The entries of a settings file's [rolls] section ('1 = Longsword, 1d8+3'), given one line at
// a time by the file's reader. A bad entry is left out and reported with its line; a slot given
// twice keeps its first entry.
class SavedRollsReader {
 public:
  // A "key = value" line of the section: the key and the value trimmed (a value in double
  // quotes without them), and the line as written, trimmed, for the report.
  void Entry(int line, QStringView key, QStringView value, const QString& written);
  // A line of the section that is neither a comment nor "key = value".
  void NotAnEntry(int line, const QString& written);
  // The rolls in slot order, and the entries left out in the order met.
  SavedRolls Take();

 private:
  SavedRolls result_;
  int slotLine_[kBookSlots + 1] = {};  // the line of each slot's entry; 0 while none
};

// A saved roll's value as its [rolls] line holds it after "slot = ": 'Longsword, 1d8+3',
// its roll in the normalised notation, then its label. SavedRollsReader reads it back as
// the same roll.
QString SavedRollValue(const SavedRoll& roll);

// The line a bad entry is reported with: 'tumblewick.conf:4: saved roll skipped (...): ...'.
QString SavedRollErrorText(const QString& fileName, const SavedRollError& error);

}  // namespace dice

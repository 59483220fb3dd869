// SPDX-License-Identifier: GPL-3.0-or-later
// A small dice notation for saved rolls, and the rolls it describes:
//
//   1d8+3        one d8 plus 3             d20+5 adv    a d20 with advantage, plus 5
//   2d6+1d8      two d6 and one d8         1d20 dis     a d20 with disadvantage
//
// Terms are NdS (N may be left out for 1) or a whole number, joined by + (numbers also by -);
// letters in any case, spaces between terms allowed. adv/dis (or advantage/disadvantage)
// ends the roll and needs the dice to be exactly one d20.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <vector>

#include "dice/DicePool.h"

namespace dice {

// Limits of a roll, written or keyed in.
inline constexpr std::int32_t kMinSides = 2;
inline constexpr std::int32_t kMaxSides = 1000;
inline constexpr std::int32_t kMaxDice = 100;      // dice in one roll, all kinds together
inline constexpr std::int32_t kMaxModifier = 999;  // three digits either way

struct ParsedDice {
  std::optional<DiceSpec> spec;  // set when the text is a valid roll
  QString error;                 // otherwise why not, one translated sentence fragment
};

ParsedDice ParseDiceNotation(QStringView text);

// The roll written compactly for the history: '2d6+1d8+3', '1d20-1'. Advantage is not part
// of it (the history names it in words).
QString NotationText(const DiceSpec& spec);

// The roll as a saved roll writes it, advantage included: '2d6+1d8+3', '1d20+5 adv'.
QString SavedRollNotation(const DiceSpec& spec);

// One entry of the [rolls] section: Ctrl+slot rolls it.
struct SavedRoll {
  int slot = 0;  // 1..9
  QString name;
  DiceSpec spec;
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
  int slotLine_[10] = {};  // the line of each slot's entry; 0 while none
};

// A saved roll's value as its [rolls] line holds it after "slot = ": 'Longsword, 1d8+3'.
// SavedRollsReader reads it back as the same roll.
QString SavedRollValue(const SavedRoll& roll);

// The line a bad entry is reported with: 'tumblewick.conf:4: saved roll skipped (...): ...'.
QString SavedRollErrorText(const QString& fileName, const SavedRollError& error);

}  // namespace dice

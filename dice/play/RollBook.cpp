// SPDX-License-Identifier: GPL-3.0-or-later
#include "dice/play/RollBook.h"

#include <algorithm>

#include "dice/notation/RollLine.h"
#include "dice/notation/RollParser.h"

namespace dice {

// Reads a typed line as a change of the roll book, and finds the entry or the free slot it needs.
// The line is split at its first '=', and what stands right of it chooses the kind: nothing
// deletes, a roll saves, other text renames. RollKeys::Typed asks here once the line has failed as
// a roll, and RollKeys::Book carries the command out.
std::optional<BookCommand> ReadBookCommand(QStringView line) {
  const qsizetype equals = line.indexOf(QLatin1Char('='));
  if (equals <= 0 || ParseRoll(line).roll) return std::nullopt;
  const QStringView left = line.first(equals).trimmed();
  const QStringView right = line.sliced(equals + 1).trimmed();
  // '>=' and '<=' belong to the notation; a name ends in neither.
  if (left.isEmpty() || left.endsWith(QLatin1Char('<')) || left.endsWith(QLatin1Char('>')) ||
      left.endsWith(QLatin1Char('!')))
    return std::nullopt;
  BookCommand command;
  command.name = left.toString();
  if (right.isEmpty()) {
    command.kind = BookCommand::Kind::Delete;
    return command;
  }
  // Tried before the single roll: the first part fills roll and label, and the whole text is kept
  // in several, which RollKeys::RollSaved reads again.
  if (IsSeveralRolls(right)) {
    const RollLine rolls = ReadRollLine(right);
    if (!rolls.parts.empty()) {
      command.roll = rolls.parts.front().roll;
      command.label = rolls.parts.front().label;
      command.several = right.toString();
      return command;
    }
  }
  if (const ParsedRoll parsed = ParseRoll(right); parsed.roll) {
    command.roll = *parsed.roll;
    command.label = parsed.label;
    return command;
  }
  command.kind = BookCommand::Kind::Rename;
  command.newName = right.toString();
  return command;
}

int FindSavedRoll(const std::vector<SavedRoll>& saved, const QString& name) {
  const QString wanted = name.trimmed();
  // Every name begins with the empty string, so a blank one would match a lone saved roll.
  if (wanted.isEmpty()) return -1;
  int found = -1;
  for (std::size_t i = 0; i < saved.size(); ++i) {
    if (saved[i].name.compare(wanted, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    if (saved[i].name.startsWith(wanted, Qt::CaseInsensitive)) {
      if (found >= 0) return -1;  // not unique: no beginning chooses
      found = static_cast<int>(i);
    }
  }
  return found < 0 ? -1 : found;
}

int FreeBookSlot(const std::vector<SavedRoll>& saved) {
  // With slots 10 and 12 taken this gives 11.
  for (int slot = kKeySlots + 1; slot <= kBookSlots; ++slot)
    if (std::none_of(saved.begin(), saved.end(), [slot](const SavedRoll& roll) { return roll.slot == slot; }))
      return slot;
  return 0;
}

}  // namespace dice

// SPDX-License-Identifier: GPL-3.0-or-later
// The roll book: the saved rolls named, renamed and deleted from the typed roll line, beyond
// the nine Control keys (entries 10 to kBookSlots of the settings file's [rolls], rolled by
// their name from the line).
//
//   NAME = ROLL       saves ROLL under NAME: the roll of that name replaced, or a new entry
//   NAME =            deletes the roll of that name
//   NAME = NEW NAME   renames it (NEW NAME being no roll)
//
// NAME is a saved roll's whole name, or a beginning no other saved roll's name has, in any case
// (for a new one, the name as typed). A line that is a roll is never one of these.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

#include "dice/notation/DiceNotation.h"

namespace dice {

struct BookCommand {
  enum class Kind { Save, Delete, Rename } kind = Kind::Save;
  QString name;         // as typed
  QString newName;      // Rename
  RollExpression roll;  // Save
  QString label;        // Save
  QString several;      // Save, a line of several rolls (RollLine.h) as typed
};

// The command a typed line gives, or none when it is no such line.
std::optional<BookCommand> ReadBookCommand(QStringView line);

// The saved roll whose name is name, or the only one whose name begins so, case aside; -1 with
// none or several.
int FindSavedRoll(const std::vector<SavedRoll>& saved, const QString& name);

// The first entry of the book above the Control keys that no saved roll holds; 0 when full.
int FreeBookSlot(const std::vector<SavedRoll>& saved);

}  // namespace dice

// SPDX-License-Identifier: GPL-3.0-or-later
#include "dice/notation/DiceNotation.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

#include "dice/notation/RollLine.h"
#include "dice/notation/RollParser.h"

namespace dice {

namespace {

// The translation context of the notation's messages.
class DiceNotation {
  Q_DECLARE_TR_FUNCTIONS(DiceNotation)
};

}  // namespace

QString SavedRollValue(const SavedRoll& roll) {
  // The name as one line, trimmed as the reader trims it; the reader parts it from the roll at
  // the last comma, so commas in the name stay.
  QString name = roll.name;
  for (QChar& c : name)
    if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
      c = QLatin1Char(' ');
  // For a line of several rolls, roll and label hold just the first, so the text as written is the
  // only full record. Returning here also keeps that label from being added again.
  if (!roll.several.isEmpty()) return name.trimmed() + QStringLiteral(", ") + roll.several;
  QString value = name.trimmed() + QStringLiteral(", ") + RollNotation(roll.roll);
  if (!roll.label.isEmpty()) value += QLatin1Char(' ') + roll.label;
  return value;
}

void SavedRollsReader::NotAnEntry(int line, const QString& written) {
  result_.errors.push_back(
      {line, written, DiceNotation::tr("expected a number from 1 to 99, '=', a name, a comma and the roll")});
}

// Both paths, several rolls or one, claim the slot only after the roll has parsed, so a bad entry
// does not block a later good one with the same number.
void SavedRollsReader::Entry(int line, QStringView key, QStringView value, const QString& written) {
  auto fail = [&](const QString& message) { result_.errors.push_back({line, written, message}); };
  // Refusing a leading zero rules out "0" and "07", so each slot has one spelling. With the digit
  // check below, slot is 1 to 99 and stays within slotLine_.
  bool number = !key.isEmpty() && key.size() <= 2 && key[0] != QLatin1Char('0');
  for (const QChar c : key) number = number && c >= QLatin1Char('0') && c <= QLatin1Char('9');
  if (!number) return fail(DiceNotation::tr("saved rolls are numbered 1 to 99, not '%1'").arg(key));
  const int slot = key.toInt();
  const qsizetype comma = value.lastIndexOf(QLatin1Char(','));
  if (comma < 0) return fail(DiceNotation::tr("expected a name, a comma and the roll, such as 'Longsword, 1d8+3'"));
  const QString name = value.first(comma).trimmed().toString();
  if (name.isEmpty()) return fail(DiceNotation::tr("the roll needs a name before the comma"));
  const QStringView text = value.sliced(comma + 1).trimmed();
  if (IsSeveralRolls(text)) {
    const RollLine rolls = ReadRollLine(text);
    // Failure is judged by the absence of parts, which also makes the front() calls below valid.
    if (rolls.parts.empty()) return fail(rolls.error);
    if (slotLine_[slot] != 0)
      return fail(DiceNotation::tr("roll %1 is already given on line %2").arg(slot).arg(slotLine_[slot]));
    slotLine_[slot] = line;
    // Stores the first roll and its label, plus an owned copy of the whole text, since the view
    // does not outlive the caller's value.
    result_.rolls.push_back({slot, name, rolls.parts.front().roll, rolls.parts.front().label, text.toString()});
    return;
  }
  const ParsedRoll parsed = ParseRoll(text);
  if (!parsed.roll) return fail(parsed.error);
  if (slotLine_[slot] != 0)
    return fail(DiceNotation::tr("roll %1 is already given on line %2").arg(slot).arg(slotLine_[slot]));
  slotLine_[slot] = line;
  result_.rolls.push_back({slot, name, *parsed.roll, parsed.label});
}

SavedRolls SavedRollsReader::Take() {
  // Only the rolls are sorted; errors stay in the order met. The reader is then reset, so its
  // slots are free again for another section.
  std::sort(result_.rolls.begin(), result_.rolls.end(),
            [](const SavedRoll& a, const SavedRoll& b) { return a.slot < b.slot; });
  SavedRolls taken = std::move(result_);
  *this = SavedRollsReader();
  return taken;
}

QString SavedRollErrorText(const QString& fileName, const SavedRollError& error) {
  // The single arg call fills all markers at once, so a percent sign in the entry is not taken for
  // one.
  return DiceNotation::tr("%1:%2: saved roll skipped: %3: %4")
      .arg(fileName, QString::number(error.line), error.message, error.entry);
}

}  // namespace dice

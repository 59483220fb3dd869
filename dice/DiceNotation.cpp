// SPDX-License-Identifier: GPL-3.0-or-later
#include "dice/DiceNotation.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace dice {

namespace {

// The translation context of the notation's messages.
class DiceNotation {
  Q_DECLARE_TR_FUNCTIONS(DiceNotation)
};

// Accepts ASCII digits only, unlike QChar::isDigit, because Number subtracts '0' from the code
// unit and other scripts' digits would give wrong values.
bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool IsLetter(QChar c) {
  return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// Reads the text in one pass with i_ as the cursor; the first problem returns at once, so at most
// one error is reported. Parse never rewinds i_, so each Parser serves one call. It holds only a
// view, so the text must outlive it.
class Parser {
 public:
  explicit Parser(QStringView text) : s_(text) {}

  ParsedDice Parse() {
    DiceSpec spec;
    // Wider than the result because the sum may pass the limit midway and come back: 1d6+1500-600
    // ends at 900 and is accepted.
    std::int64_t modifier = 0;
    std::int32_t dice = 0;
    SkipSpaces();
    if (AtEnd()) return Fail(DiceNotation::tr("the roll is empty"));
    // The first term takes no sign and every later one needs it, so "-1+d6" is refused at its
    // first character.
    for (bool first = true;; first = false) {
      SkipSpaces();
      int sign = 1;
      if (!first) {
        // A letter where a sign belongs ends the terms and is left for the word check below. "2d6
        // d8" is therefore reported as the unknown word 'd'.
        if (AtEnd() || IsLetter(s_[i_])) break;
        const QChar op = s_[i_];
        if (op == QLatin1Char('-'))
          sign = -1;
        else if (op != QLatin1Char('+'))
          return Unexpected();
        ++i_;
        SkipSpaces();
        // Also guarantees a character at i_ for the reads below.
        if (AtEnd()) return Fail(DiceNotation::tr("the roll ends with '%1'").arg(op));
      }
      const qsizetype column = i_ + 1;
      std::optional<std::int64_t> count;
      if (IsDigit(s_[i_])) {
        count = Number();
        if (!count) return Fail(DiceNotation::tr("the number at column %1 is too large").arg(column));
      }
      // The 'd' must touch its count: in "2 d6" the 2 becomes a modifier and the 'd' is then taken
      // for a closing word.
      if (!AtEnd() && (s_[i_] == QLatin1Char('d') || s_[i_] == QLatin1Char('D'))) {
        ++i_;
        // i_ has already passed the 'd', so as a zero-based index it equals the 'd's one-based
        // column: 2 for "2d".
        if (AtEnd() || !IsDigit(s_[i_]))
          return Fail(DiceNotation::tr("a die needs its number of sides after the 'd' at column %1").arg(i_));
        const qsizetype sidesColumn = i_ + 1;
        const std::optional<std::int64_t> sides = Number();
        if (!sides) return Fail(DiceNotation::tr("the number at column %1 is too large").arg(sidesColumn));
        if (sign < 0) return Fail(DiceNotation::tr("dice can only be added, not taken away (column %1)").arg(column));
        const std::int64_t n = count.value_or(1);
        if (n < 1) return Fail(DiceNotation::tr("a roll of no dice at column %1").arg(column));
        if (*sides < kMinSides || *sides > kMaxSides)
          return Fail(DiceNotation::tr("a die has %1 to %2 sides, not %3").arg(kMinSides).arg(kMaxSides).arg(*sides));
        // The sum is done in 64 bits, as n is, so it cannot overflow before the narrowing casts
        // below. 60d6+50d8 makes 110 dice and fails at the second term.
        if (n > kMaxDice || dice + n > kMaxDice)
          return Fail(DiceNotation::tr("more than %1 dice in one roll").arg(kMaxDice));
        dice += static_cast<std::int32_t>(n);
        spec.groups.push_back({static_cast<std::int32_t>(n), static_cast<std::int32_t>(*sides)});
      } else if (count) {
        modifier += sign * *count;
        // A loose bound of 99900 on the running sum keeps it far from overflow however many terms
        // follow; the real limit is applied after the last one.
        if (std::abs(modifier) > 100 * kMaxModifier) return OutOfRange(modifier);
      } else {
        return Unexpected();
      }
    }

    if (!AtEnd()) {
      // The one word that may end a roll.
      const qsizetype start = i_;
      while (!AtEnd() && IsLetter(s_[i_])) ++i_;
      // Kept as written for the messages; only the lowercased copy is compared.
      const QString word = s_.sliced(start, i_ - start).toString();
      const QString lower = word.toLower();
      if (lower == QLatin1String("adv") || lower == QLatin1String("advantage"))
        spec.advantage = Advantage::Advantage;
      else if (lower == QLatin1String("dis") || lower == QLatin1String("disadvantage"))
        spec.advantage = Advantage::Disadvantage;
      else
        return Fail(DiceNotation::tr("unknown word '%1' at column %2; only adv or dis may end a roll")
                        .arg(word)
                        .arg(start + 1));
      SkipSpaces();
      if (!AtEnd()) return Fail(DiceNotation::tr("nothing may follow '%1'").arg(word));
      // Only the dice groups are tested, so a modifier may accompany the word, as in "d20+5 adv".
      if (!IsSingleD20(spec.groups)) return Fail(DiceNotation::tr("'%1' is for a single d20 only").arg(word));
    }
    // Numbers alone, such as "5+3", pass the loop and are stopped here.
    if (spec.groups.empty()) return Fail(DiceNotation::tr("the roll has no dice"));
    if (std::abs(modifier) > kMaxModifier) return OutOfRange(modifier);
    spec.modifier = static_cast<std::int32_t>(modifier);
    return {spec, {}};
  }

 private:
  bool AtEnd() const { return i_ >= s_.size(); }
  void SkipSpaces() {
    while (!AtEnd() && s_[i_].isSpace()) ++i_;
  }
  // Digits at i_; nothing when there are more than fit any limit here.
  std::optional<std::int64_t> Number() {
    std::int64_t value = 0;
    int digits = 0;
    for (; !AtEnd() && IsDigit(s_[i_]); ++i_, ++digits) value = value * 10 + (s_[i_].unicode() - u'0');
    // Counts digits, not size, so leading zeros count too: 0000000006 is refused. A returned value
    // is at most 999999999.
    if (digits > 9) return std::nullopt;
    return value;
  }
  static ParsedDice Fail(const QString& error) { return {std::nullopt, error}; }
  // Reads the character at i_, so it may be called only while the cursor is inside the text.
  ParsedDice Unexpected() const {
    return Fail(DiceNotation::tr("unexpected '%1' at column %2; expected dice such as 2d6 or a number")
                    .arg(s_[i_])
                    .arg(i_ + 1));
  }
  // Reports the sum so far, which may differ from every number the user typed.
  static ParsedDice OutOfRange(std::int64_t modifier) {
    return Fail(
        DiceNotation::tr("the modifier %1 is outside %2 to %3").arg(modifier).arg(-kMaxModifier).arg(kMaxModifier));
  }

  QStringView s_;
  qsizetype i_ = 0;
};

}  // namespace

ParsedDice ParseDiceNotation(QStringView text) { return Parser(text).Parse(); }

QString NotationText(const DiceSpec& spec) {
  QString text;
  for (const DiceGroup& group : spec.groups) {
    if (!text.isEmpty()) text += QLatin1Char('+');
    text += QStringLiteral("%1d%2").arg(group.count).arg(group.sides);
  }
  // A modifier of zero writes nothing, and a negative one brings its own minus sign, so only the
  // positive case adds a sign.
  if (spec.modifier > 0) text += QStringLiteral("+%1").arg(spec.modifier);
  if (spec.modifier < 0) text += QString::number(spec.modifier);
  return text;
}

QString SavedRollNotation(const DiceSpec& spec) {
  const QString text = NotationText(spec);
  if (spec.advantage == Advantage::Advantage) return text + QStringLiteral(" adv");
  if (spec.advantage == Advantage::Disadvantage) return text + QStringLiteral(" dis");
  return text;
}

QString SavedRollValue(const SavedRoll& roll) {
  // The name as one line, trimmed as the reader trims it; the reader parts it from the roll at
  // the last comma, so commas in the name stay.
  QString name = roll.name;
  // A line break inside the name would split the entry in the settings file. Each such character
  // becomes one space, and those at the ends fall to the trim below.
  for (QChar& c : name)
    if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
      c = QLatin1Char(' ');
  return name.trimmed() + QStringLiteral(", ") + SavedRollNotation(roll.spec);
}

void SavedRollsReader::NotAnEntry(int line, const QString& written) {
  result_.errors.push_back(
      {line, written, DiceNotation::tr("expected a number from 1 to 9, '=', a name, a comma and the roll")});
}

// Checks run from key to roll, and the slot is claimed only when all have passed. A faulty entry
// for slot 1 thus leaves it free for a later good one.
void SavedRollsReader::Entry(int line, QStringView key, QStringView value, const QString& written) {
  auto fail = [&](const QString& message) { result_.errors.push_back({line, written, message}); };
  // The size test comes first so that key[0] exists.
  if (key.size() != 1 || key[0] < QLatin1Char('1') || key[0] > QLatin1Char('9'))
    return fail(DiceNotation::tr("saved rolls are numbered 1 to 9, not '%1'").arg(key));
  const int slot = key[0].unicode() - u'0';
  const qsizetype comma = value.lastIndexOf(QLatin1Char(','));
  if (comma < 0) return fail(DiceNotation::tr("expected a name, a comma and the roll, such as 'Longsword, 1d8+3'"));
  const QString name = value.first(comma).trimmed().toString();
  if (name.isEmpty()) return fail(DiceNotation::tr("the roll needs a name before the comma"));
  // Columns in the parser's messages count from the start of this trimmed text, not from the start
  // of the settings line.
  const ParsedDice parsed = ParseDiceNotation(value.sliced(comma + 1).trimmed());
  if (!parsed.spec) return fail(parsed.error);
  if (slotLine_[slot] != 0)
    return fail(DiceNotation::tr("roll %1 is already given on line %2").arg(slot).arg(slotLine_[slot]));
  slotLine_[slot] = line;
  result_.rolls.push_back({slot, name, *parsed.spec});
}

// Slots are unique by now, so the sort has no ties to settle. Resetting the reader afterwards also
// frees the slots, so it can start on another section.
SavedRolls SavedRollsReader::Take() {
  std::sort(result_.rolls.begin(), result_.rolls.end(),
            [](const SavedRoll& a, const SavedRoll& b) { return a.slot < b.slot; });
  SavedRolls taken = std::move(result_);
  *this = SavedRollsReader();
  return taken;
}

QString SavedRollErrorText(const QString& fileName, const SavedRollError& error) {
  // All four values go in through one arg call, so a "%1" inside the user's entry stays as text
  // instead of being replaced.
  return DiceNotation::tr("%1:%2: saved roll skipped: %3: %4")
      .arg(fileName, QString::number(error.line), error.message, error.entry);
}

}  // namespace dice

// SPDX-License-Identifier: GPL-3.0-or-later
#include "dice/notation/RollParser.h"

#include <QCoreApplication>
#include <QList>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace dice {

namespace {

// The translation context of the notation's messages.
class RollParser {
  // The class name is the translation context. RollLine.cpp declares the same one, so renaming it
  // here would part these messages from their translations.
  Q_DECLARE_TR_FUNCTIONS(RollParser)
};

// A fault in the text: Reader's functions throw it, Parse turns it into the error.
struct Fault {
  QString message;
};

// ASCII digits only, unlike QChar::isDigit, which takes digits of other scripts too. ReadNumber
// subtracts '0' from what passes here and relies on that.
bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool IsLetter(QChar c) {
  return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}
// Setting bit 0x20 turns an ASCII capital into its small letter ('D' 0x44 becomes 'd' 0x64). It is
// done for letters only because it would change other characters.
char16_t Lower(QChar c) { return IsLetter(c) ? (c.unicode() | 0x20) : c.unicode(); }
// 'w' is read just like 'd', so 2w6 is the same roll as 2d6.
bool IsDieLetter(QChar c) { return Lower(c) == u'd' || Lower(c) == u'w'; }
bool IsOperator(QChar c) { return c == QLatin1Char('+') || c == QLatin1Char('-'); }
bool IsComparison(QChar c) { return c == QLatin1Char('>') || c == QLatin1Char('<') || c == QLatin1Char('='); }

[[noreturn]] void Fail(const QString& message) { throw Fault{message}; }

RollExpression::Advantage AdvantageWord(QStringView word) {
  if (word.compare(QLatin1String("adv"), Qt::CaseInsensitive) == 0 ||
      word.compare(QLatin1String("advantage"), Qt::CaseInsensitive) == 0)
    return RollExpression::Advantage::Advantage;
  if (word.compare(QLatin1String("dis"), Qt::CaseInsensitive) == 0 ||
      word.compare(QLatin1String("disadvantage"), Qt::CaseInsensitive) == 0)
    return RollExpression::Advantage::Disadvantage;
  return RollExpression::Advantage::None;
}

// The word of the notation one letter away from word (one letter changed, added, taken away,
// or two neighbours swapped), case aside: 'avd', 'ad' and 'dsi' are typing slips far likelier
// than labels. Empty when there is none, or word is one of them.
QString NearNotationWord(QStringView word) {
  const QString typed = word.toString().toLower();
  for (const char* known : {"adv", "dis", "advantage", "disadvantage"}) {
    const QString target = QString::fromLatin1(known);
    if (typed == target) return {};
    const qsizetype m = typed.size();
    const qsizetype n = target.size();
    // A length difference above one takes at least two edits, so such a pair cannot be one slip
    // apart.
    if (m < 2 || std::abs(m - n) > 1) continue;
    // The optimal string alignment distance, by rows.
    QList<qsizetype> older(n + 1), previous(n + 1), current(n + 1);
    // Row 0: building the first j letters of the target from nothing takes j insertions.
    for (qsizetype j = 0; j <= n; ++j) previous[j] = j;
    for (qsizetype i = 1; i <= m; ++i) {
      current[0] = i;
      for (qsizetype j = 1; j <= n; ++j) {
        const qsizetype cost = typed[i - 1] == target[j - 1] ? 0 : 1;
        current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
        // Two swapped neighbours cost one edit, counted from two rows back. For 'avd' against
        // 'adv', at i = 3 and j = 3, older[1] is 0 and the distance becomes 1; without this step
        // it would be 2.
        if (i > 1 && j > 1 && typed[i - 1] == target[j - 2] && typed[i - 2] == target[j - 1])
          current[j] = std::min(current[j], older[j - 2] + 1);
      }
      // The two swaps make row i the previous row and row i - 1 the older one. The buffer left in
      // current is overwritten in the next pass.
      older.swap(previous);
      previous.swap(current);
    }
    // Equal words have already returned above, so the smallest distance possible here is 1.
    if (previous[n] == 1) return target;
  }
  return {};
}

bool EveryFaceMatches(const DiceTerm& term, const Condition& condition) {
  // At most 1000 faces are tried. On a d6 '<=6' matches them all, while '>=2' fails at the first
  // face, 1.
  for (std::int32_t face = term.MinFace(); face <= term.MaxFace(); ++face)
    if (!condition.Matches(face)) return false;
  return true;
}

bool IsPlainD20(const DiceTerm& term) {
  DiceTerm d20;
  d20.sides = 20;
  // The comparison covers all fields, so count 1, sign +1 and no rules are required as well: 2d20,
  // -1d20 and d20! are not plain.
  return term == d20;
}

// A recursive descent reader with one cursor, i_, that moves forward through the text and throws
// Fault at the first error. It holds a view and not a copy, so the text must outlive the reader.
class Reader {
 public:
  // offset: where text starts in the line, for the columns of the messages.
  explicit Reader(QStringView text, qsizetype offset = 0) : s_(text), offset_(offset) {}

  ParsedRoll Parse() {
    try {
      ParsedRoll parsed;
      parsed.roll = ReadRoll(parsed.label);
      return parsed;
    } catch (const Fault& fault) {
      // A fault discards whatever was read so far: the result has no roll and an empty label, just
      // the message.
      return {std::nullopt, {}, fault.message};
    }
  }

  // True when the whole text is one dice term ('3d8').
  bool IsDiceTerm() {
    try {
      // This keeps out a leading sign or a label word before the trial read, which fills a
      // throwaway roll.
      if (AtEnd() || !(IsDigit(Peek()) || IsDieLetter(Peek()))) return false;
      RollExpression roll;
      std::int64_t constant = 0;
      ReadTerm(1, roll, constant);
      // A bare number such as '3' is read without a fault but adds no dice, so the second test
      // turns it down.
      return AtEnd() && !roll.dice.empty();
    } catch (const Fault&) {
      return false;
    }
  }

  // True when the whole text is rules for dice of that kind ('kh3', '>=7').
  bool IsRules(DieKind kind) {
    try {
      DiceTerm blank;
      // Both terms get the kind, so any difference after ReadRules comes from a rule. Check is not
      // called, so 'kh9' counts as a rule here whatever the number of dice.
      blank.kind = kind;
      DiceTerm term = blank;
      ReadRules(term);
      return AtEnd() && !(term == blank);
    } catch (const Fault&) {
      return false;
    }
  }

 private:
  RollExpression ReadRoll(QString& label) {
    SkipSpaces();
    if (AtEnd()) Fail(RollParser::tr("the roll is empty"));
    RollExpression roll;
    std::int64_t constant = 0;
    bool spaced = false;  // white space before the character at i_
    for (bool first = true;; first = false) {
      const qsizetype before = i_;
      SkipSpaces();
      spaced = i_ > before;
      // The first term needs no operator; later ones do. In '2d6+3 fire' the loop stops at the 'f'
      // with spaced set, which lets the rest be a label.
      if (AtEnd() || (!first && !IsOperator(Peek()))) break;
      std::int32_t sign = 1;
      if (IsOperator(Peek())) {
        const QChar op = s_[i_++];
        // One operator is taken per term, and the first term may have one too, as in '-1d4+10'. A
        // second one, as in '2d6+-3', is refused by ReadTerm.
        sign = op == QLatin1Char('-') ? -1 : 1;
        SkipSpaces();
        if (AtEnd()) Fail(RollParser::tr("the roll ends with '%1'").arg(op));
      }
      ReadTerm(sign, roll, constant);
    }

    // adv or dis may follow the last term at once; anything else after a space is the label.
    const DieKind lastKind = roll.dice.empty() ? DieKind::Numbered : roll.dice.back().kind;
    // Tells '2d6 kh1', where the rule was split from its dice, from '2d6+3 kh1', where a number
    // came last and 'kh1' is an ordinary label.
    const bool lastIsDice = !roll.dice.empty() && lastTermWasDice_;
    if (!AtEnd() && IsLetter(Peek())) {
      const qsizetype start = i_;
      qsizetype end = i_;
      while (end < s_.size() && IsLetter(s_[end])) ++end;
      const QStringView word = s_.sliced(start, end - start);
      if (const auto advantage = AdvantageWord(word); advantage != RollExpression::Advantage::None) {
        // Numbers do not count as dice, so 'd20+5 adv' is accepted. This test must come before the
        // term is changed below, as a 2d20kh1 is no longer a plain d20.
        if (roll.dice.size() != 1 || !IsPlainD20(roll.dice.front()))
          Fail(RollParser::tr("'%1' is for a single d20 only").arg(word));
        DiceTerm& d20 = roll.dice.front();
        d20.count = 2;
        d20.selection =
            advantage == RollExpression::Advantage::Advantage ? Selection::KeepHighest : Selection::KeepLowest;
        d20.selectionCount = 1;
        roll.advantage = advantage;
        i_ = end;
        // The space is measured again behind the word: 'd20adv fire' has the label 'fire', but
        // 'd20adv!' is an unexpected '!'. When the word was not adv or dis, i_ has not moved and
        // the checks below see it whole.
        const qsizetype afterWord = i_;
        SkipSpaces();
        spaced = i_ > afterWord;
      }
    }
    if (!AtEnd()) {
      // Text stuck to the last term is not a label: '2d6x' fails at the 'x'.
      if (!spaced) Unexpected();
      const qsizetype start = i_;
      qsizetype end = i_;
      while (end < s_.size() && !s_[end].isSpace()) ++end;
      const QStringView word = s_.sliced(start, end - start);
      const qsizetype column = Column();
      if (Peek() == QLatin1Char('?')) Unexpected();
      // '2d6 3' and '2d6 d8' look like a forgotten operator, so a label cannot begin with a digit
      // or with a word that reads as dice. The separate Reader tests the word without moving this
      // cursor.
      if (IsDigit(Peek()) || Reader(word).IsDiceTerm())
        Fail(RollParser::tr("'%1' at column %2 needs a + or - before it").arg(word).arg(column));
      if (lastIsDice && Reader(word).IsRules(lastKind))
        Fail(RollParser::tr("'%1' at column %2 belongs to the dice before it: write it without the space")
                 .arg(word)
                 .arg(column));
      if (roll.advantage != RollExpression::Advantage::None && AdvantageWord(word) != RollExpression::Advantage::None)
        Fail(RollParser::tr("only one of adv and dis may end a roll"));
      // Only the leading letters are compared, so punctuation does not hide a slip: 'avd:' is
      // checked as 'avd' and quoted in full.
      qsizetype letters = start;
      while (letters < end && IsLetter(s_[letters])) ++letters;
      if (const QString likely = NearNotationWord(s_.sliced(start, letters - start)); !likely.isEmpty())
        Fail(RollParser::tr("did you mean '%1' for '%2' (column %3)").arg(likely, word).arg(column));
      // The label is the whole rest of the text, inner spaces included, not just the word tested
      // above.
      label = s_.sliced(start).trimmed().toString();
    }

    // Tested after the label checks, so a more specific fault in the text is reported first. '5+3'
    // ends here.
    if (roll.dice.empty()) Fail(RollParser::tr("the roll has no dice"));
    // The sum is kept in 64 bits and tested before it is narrowed. Each number may be within its
    // limit and the sum not: 'd6+999999+1' gives 1000000 and is refused.
    if (constant < -RollLimits::kMaxNumber || constant > RollLimits::kMaxNumber)
      Fail(RollParser::tr("the modifier %1 is outside %2 to %3")
               .arg(constant)
               .arg(-RollLimits::kMaxNumber)
               .arg(RollLimits::kMaxNumber));
    roll.constant = static_cast<std::int32_t>(constant);
    return roll;
  }

  // One term at i_: dice with their rules, or a whole number.
  void ReadTerm(std::int32_t sign, RollExpression& roll, std::int64_t& constant) {
    const qsizetype column = Column();
    std::optional<std::int32_t> count;
    if (!AtEnd() && IsDigit(Peek())) count = ReadNumber();
    // The 'd' of 'dis' is also a die letter. In 'd20+5dis' the last test makes 5 a number and
    // leaves the word to ReadRoll.
    if (AtEnd() || !IsDieLetter(Peek()) || AdvantageAt(i_)) {
      // Without a count nothing has been read, and the callers have checked that a character
      // remains, so the message can quote it.
      if (!count) UnexpectedTerm();
      constant += sign * std::int64_t{*count};
      lastTermWasDice_ = false;
      return;
    }
    const qsizetype dColumn = Column();
    ++i_;
    DiceTerm term;
    term.sign = sign;
    term.count = count.value_or(1);
    if (term.count < 1) Fail(RollParser::tr("a roll of no dice at column %1").arg(column));
    const auto noSides = [&] {
      Fail(RollParser::tr("a die needs its sides after the 'd' at column %1, such as d6, d% or dF").arg(dColumn));
    };
    if (AtEnd()) noSides();
    if (IsDigit(Peek())) {
      term.sides = ReadNumber();
      if (term.sides < RollLimits::kMinSides || term.sides > RollLimits::kMaxSides)
        Fail(RollParser::tr("a die has %1 to %2 sides, not %3")
                 .arg(RollLimits::kMinSides)
                 .arg(RollLimits::kMaxSides)
                 .arg(term.sides));
    } else if (Peek() == QLatin1Char('%')) {
      ++i_;
      term.kind = DieKind::Percentile;
      term.sides = 100;
    } else if (Lower(Peek()) == u'f') {
      ++i_;
      term.kind = DieKind::Fate;
      term.sides = 3;
    } else {
      noSides();
    }
    // Tested before the rules are read, so 2000d6kh3000 is answered with the dice limit and not
    // with the keep count.
    if (term.count > RollLimits::kMaxDice) TooManyDice();
    ReadRules(term);
    Check(term, column);
    // Comparing with the first term is enough, as each earlier term passed the same test.
    // '3d6>=5+2d8' is refused.
    if (!roll.dice.empty() && term.success.has_value() != roll.dice.front().success.has_value())
      Fail(RollParser::tr("a roll counts successes with all of its dice or with none (column %1)").arg(column));
    roll.dice.push_back(term);
    lastTermWasDice_ = true;

    // Terms within the limit can pass it together: 600d6+600d8 makes 1200 dice.
    std::int64_t dice = 0;
    for (const DiceTerm& t : roll.dice) dice += t.count;
    // Explosions and rerolls are bounded per die (RollLimits::kMaxDrawsPerDie), not here.
    if (dice > RollLimits::kMaxDice) TooManyDice();
  }

  // The rules after a die's sides, in any order, each kind once.
  void ReadRules(DiceTerm& term) {
    while (!AtEnd()) {
      const qsizetype start = i_;
      const char16_t c = Lower(Peek());
      if (AdvantageAt(i_)) return;
      bool repeated = false;
      if (c == u'k' || c == u'd') {
        // At the end of the text there is no second letter, and the null character stands for
        // that. '4d6k' then becomes keep highest with a count of 1.
        const char16_t which = i_ + 1 < s_.size() ? Lower(s_[i_ + 1]) : u'\0';
        Selection selection = Selection::None;
        if (which == u'h') selection = c == u'k' ? Selection::KeepHighest : Selection::DropHighest;
        if (which == u'l') selection = c == u'k' ? Selection::KeepLowest : Selection::DropLowest;
        if (selection == Selection::None && c == u'd') return;                 // not a rule: the caller says what it is
        if (selection == Selection::None) selection = Selection::KeepHighest;  // k alone
        i_ += which == u'h' || which == u'l' ? 2 : 1;
        repeated = term.selection != Selection::None;
        term.selection = selection;
        // A missing count means 1, so 2d20kh is 2d20kh1. A written 0 is stored and left for Check
        // to refuse.
        term.selectionCount = !AtEnd() && IsDigit(Peek()) ? ReadNumber() : 1;
      } else if (c == u'!') {
        ++i_;
        repeated = term.explode.has_value();
        // A comparison or number right after '!' belongs to the explosion: 'd6!>4' explodes on 5
        // and 6 and sets no success condition.
        term.explodeOnMaximum = AtEnd() || !(IsComparison(Peek()) || IsDigit(Peek()));
        term.explode = term.explodeOnMaximum ? Condition{Compare::Equal, term.MaxFace()} : ReadCondition(start);
      } else if (c == u'r') {
        ++i_;
        const bool once = !AtEnd() && Lower(Peek()) == u'o';
        if (once) ++i_;
        repeated = term.reroll != Reroll::None;
        term.reroll = once ? Reroll::Once : Reroll::WhileMatching;
        term.rerollOn = ReadCondition(start);
      } else if (c == u'f') {
        ++i_;
        repeated = term.failure.has_value();
        term.failure = ReadCondition(start);
      } else if (IsComparison(Peek())) {
        // The comparison sign itself starts this rule, so it is left in place for ReadCondition to
        // read.
        repeated = term.success.has_value();
        term.success = ReadCondition(start);
      } else {
        return;
      }
      // Tested after the rule is read, so the message can quote all of it. Keep and drop share one
      // kind: in '4d6kh3dl1' the 'dl1' is refused.
      if (repeated)
        Fail(RollParser::tr("'%1' at column %2: these dice already have a rule of that kind")
                 .arg(s_.sliced(start, i_ - start))
                 .arg(start + 1 + offset_));
    }
  }

  // A comparison and its number, or a number alone (equal to it); rule starts at ruleStart.
  Condition ReadCondition(qsizetype ruleStart) {
    // The default compare is Equal, so 'r1' and 'r=1' give the same condition.
    Condition condition;
    if (!AtEnd() && Peek() == QLatin1Char('>')) {
      ++i_;
      condition.compare = Compare::Greater;
      if (!AtEnd() && Peek() == QLatin1Char('=')) {
        ++i_;
        condition.compare = Compare::GreaterOrEqual;
      }
    } else if (!AtEnd() && Peek() == QLatin1Char('<')) {
      ++i_;
      condition.compare = Compare::Less;
      if (!AtEnd() && Peek() == QLatin1Char('=')) {
        ++i_;
        condition.compare = Compare::LessOrEqual;
      }
    } else if (!AtEnd() && Peek() == QLatin1Char('=')) {
      ++i_;
    }
    // The quote runs from the start of the rule to the cursor: 'd6r>' reports 'r>' at column 3.
    if (AtEnd() || !IsDigit(Peek()))
      Fail(RollParser::tr("'%1' at column %2 needs a number")
               .arg(s_.sliced(ruleStart, i_ - ruleStart))
               .arg(ruleStart + 1 + offset_));
    condition.value = ReadNumber();
    return condition;
  }

  // The faults of a term that only the whole term shows.
  static void Check(const DiceTerm& term, qsizetype column) {
    if (term.kind == DieKind::Fate && (term.explode || term.reroll != Reroll::None || term.success || term.failure))
      Fail(RollParser::tr("Fate dice cannot explode, reroll or count successes (column %1)").arg(column));
    // Rules come in any order, so this has to wait for the whole term: 8d10f1>=7 is as good as
    // 8d10>=7f1.
    if (term.failure && !term.success)
      Fail(RollParser::tr("failures count only beside successes, such as 8d10>=7f1 (column %1)").arg(column));
    // Only the open-ended reroll is tested, since a reroll once stops after one new draw: 'd6r<=6'
    // is refused and 'd6ro<=6' is allowed.
    if (term.reroll == Reroll::WhileMatching && EveryFaceMatches(term, term.rerollOn))
      Fail(RollParser::tr("the dice at column %1 would be rerolled on every face, for ever").arg(column));
    if (term.explode && EveryFaceMatches(term, *term.explode))
      Fail(RollParser::tr("the dice at column %1 would explode on every face, for ever").arg(column));
    switch (term.selection) {
      case Selection::None:
        break;
      case Selection::KeepHighest:
      case Selection::KeepLowest:
        // Keeping all the dice is allowed, as in 4d6kh4; 4d6kh5 and kh0 are not.
        if (term.selectionCount < 1 || term.selectionCount > term.count)
          Fail(RollParser::tr("cannot keep %1 of %2 dice (column %3)")
                   .arg(term.selectionCount)
                   .arg(term.count)
                   .arg(column));
        break;
      case Selection::DropHighest:
      case Selection::DropLowest:
        // Dropping must leave at least one die, hence >= here: 4d6dl3 is fine and 4d6dl4 is
        // refused.
        if (term.selectionCount < 1 || term.selectionCount >= term.count)
          Fail(RollParser::tr("cannot drop %1 of %2 dice (column %3)")
                   .arg(term.selectionCount)
                   .arg(term.count)
                   .arg(column));
        break;
    }
  }

  [[noreturn]] static void TooManyDice() {
    Fail(RollParser::tr("more than %1 dice in one roll").arg(RollLimits::kMaxDice));
  }

  bool AtEnd() const { return i_ >= s_.size(); }
  // Needs !AtEnd(), so callers test that first.
  QChar Peek() const { return s_[i_]; }
  qsizetype Column() const { return i_ + 1 + offset_; }
  void SkipSpaces() {
    while (!AtEnd() && s_[i_].isSpace()) ++i_;
  }
  // The digits at i_, at most RollLimits::kMaxNumber.
  std::int32_t ReadNumber() {
    const qsizetype column = Column();
    std::int64_t value = 0;
    // Digits beyond the limit are still passed over but no longer added, so value stays at or
    // below 9,999,999 and cannot overflow however long the number is.
    for (; !AtEnd() && IsDigit(Peek()); ++i_)
      if (value <= RollLimits::kMaxNumber) value = value * 10 + (Peek().unicode() - u'0');
    if (value > RollLimits::kMaxNumber)
      Fail(RollParser::tr("the number at column %1 is larger than %2").arg(column).arg(RollLimits::kMaxNumber));
    return static_cast<std::int32_t>(value);
  }
  // True when the letters at 'at' are adv, dis, advantage or disadvantage.
  bool AdvantageAt(qsizetype at) const {
    qsizetype end = at;
    while (end < s_.size() && IsLetter(s_[end])) ++end;
    // The whole run of letters must be the word, so 'disk' is not taken for 'dis'.
    return end > at && AdvantageWord(s_.sliced(at, end - at)) != RollExpression::Advantage::None;
  }
  [[noreturn]] void Unexpected() const {
    Fail(RollParser::tr("unexpected '%1' at column %2").arg(Peek()).arg(Column()));
  }
  [[noreturn]] void UnexpectedTerm() const {
    Fail(RollParser::tr("unexpected '%1' at column %2; expected dice such as 2d6 or a number")
             .arg(Peek())
             .arg(Column()));
  }

  QStringView s_;
  qsizetype offset_ = 0;
  qsizetype i_ = 0;
  bool lastTermWasDice_ = false;
};

// A success condition needs its '=': '4d6=6' without it would be '4d66', dice with 66 sides. The
// other rules begin with a letter or '!', so a bare number after them is clear.
QString ConditionText(const Condition& condition, bool equalWithSign) {
  const QString value = QString::number(condition.value);
  switch (condition.compare) {
    case Compare::Equal:
      return equalWithSign ? QLatin1Char('=') + value : value;
    case Compare::Greater:
      return QLatin1Char('>') + value;
    case Compare::GreaterOrEqual:
      return QLatin1String(">=") + value;
    case Compare::Less:
      return QLatin1Char('<') + value;
    case Compare::LessOrEqual:
      return QLatin1String("<=") + value;
  }
  return value;
}

}  // namespace

ParsedRoll ParseRoll(QStringView text) { return Reader(text).Parse(); }

QString RollNotation(const RollExpression& roll) {
  // The sides are passed as text because they may be '%' or 'F' as well as a number.
  return RollNotation(
      roll, [](std::int32_t count, const QString& sides) { return QString::number(count) + QLatin1Char('d') + sides; });
}

QString RollNotation(const RollExpression& roll,
                     const std::function<QString(std::int32_t count, const QString& sides)>& writeDice) {
  QString text;
  const bool advantage = roll.advantage != RollExpression::Advantage::None;
  for (const DiceTerm& term : roll.dice) {
    // The first term gets a sign only when it is taken away, so the text never begins with '+'.
    if (!text.isEmpty() || term.sign < 0) text += term.sign < 0 ? QLatin1Char('-') : QLatin1Char('+');
    // The stored term is 2d20kh1 or 2d20kl1. It is written back as one d20 without rules, and the
    // word added at the end makes ParseRoll build the same term again.
    if (advantage) {
      text += writeDice(1, QStringLiteral("20"));
      continue;
    }
    switch (term.kind) {
      case DieKind::Numbered:
        text += writeDice(term.count, QString::number(term.sides));
        break;
      case DieKind::Percentile:
        text += writeDice(term.count, QStringLiteral("%"));
        break;
      case DieKind::Fate:
        text += writeDice(term.count, QStringLiteral("F"));
        break;
    }
    // The rules are written in a fixed order, whatever order they were typed in: '4d6kh3r1' comes
    // out as '4d6r1kh3'.
    if (term.reroll != Reroll::None)
      text += (term.reroll == Reroll::Once ? QLatin1String("ro") : QLatin1String("r")) +
              ConditionText(term.rerollOn, false);
    switch (term.selection) {
      case Selection::None:
        break;
      case Selection::KeepHighest:
        text += QLatin1String("kh");
        break;
      case Selection::KeepLowest:
        text += QLatin1String("kl");
        break;
      case Selection::DropHighest:
        text += QLatin1String("dh");
        break;
      case Selection::DropLowest:
        text += QLatin1String("dl");
        break;
    }
    if (term.selection != Selection::None) text += QString::number(term.selectionCount);
    if (term.success) text += ConditionText(*term.success, true);
    if (term.failure) text += QLatin1Char('f') + ConditionText(*term.failure, false);
    // The explosion has to come last. '8d10>=8!' counts successes and explodes on 10, but
    // '8d10!>=8' would be read back as exploding on 8 or more.
    if (term.explode)
      text += QLatin1Char('!') + (term.explodeOnMaximum ? QString() : ConditionText(*term.explode, false));
  }
  // A negative constant brings its own minus from QString::number, and 0 is not written at all.
  if (roll.constant > 0) text += QLatin1Char('+');
  if (roll.constant != 0) text += QString::number(roll.constant);
  if (roll.advantage == RollExpression::Advantage::Advantage) text += QLatin1String(" adv");
  if (roll.advantage == RollExpression::Advantage::Disadvantage) text += QLatin1String(" dis");
  return text;
}

}  // namespace dice

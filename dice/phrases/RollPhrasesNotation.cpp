// SPDX-License-Identifier: GPL-3.0-or-later
// RollPhrases for the dice notation: typed and saved rolls, and the typed roll line. The
// phrases a roll shares with table play keep the window's context (TMain); the notation's
// own are in the context RollPhrases.
#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

#include "dice/notation/RollParser.h"
#include "dice/phrases/RollPhrases.h"

namespace dice {

namespace {

// Calls name them dice::WindowText and dice::NotationText: lupdate resolves a qualified name
// without seeing the header.
class WindowText {
  Q_DECLARE_TR_FUNCTIONS(TMain)
};
class NotationText {
  Q_DECLARE_TR_FUNCTIONS(RollPhrases)
};

QString ConditionWords(const Condition& condition) {
  const QString value = Number(condition.value);
  switch (condition.compare) {
    case Compare::Equal:
      return value;
    //: A condition on a die's face; %1: a number.
    case Compare::GreaterOrEqual:
      return dice::NotationText::tr("%1 or more").arg(value);
    case Compare::LessOrEqual:
      return dice::NotationText::tr("%1 or less").arg(value);
    case Compare::Greater:
      return dice::NotationText::tr("more than %1").arg(value);
    case Compare::Less:
      return dice::NotationText::tr("less than %1").arg(value);
  }
  return value;
}

// One term in words, without its sign: '4 d6 keep highest 3'.
QString SpokenTerm(const DiceTerm& term, bool advantage) {
  const std::int32_t count = advantage ? 1 : term.count;
  QString text;
  if (term.kind == DieKind::Fate)
    text = count == 1 ? dice::NotationText::tr("a Fate die")
                      //: %1: how many Fate dice.
                      : dice::NotationText::tr("%1 Fate dice").arg(Number(count));
  else
    text = count == 1 ? RollPhrases::Die(term.sides) : RollPhrases::CountedDice(count, term.sides);
  if (advantage) return text;
  if (term.reroll == Reroll::WhileMatching)
    //: Dice rerolled while they show these faces; %1: the dice, %2: the faces ('1', '2 or less').
    text = dice::NotationText::tr("%1 rerolling %2").arg(text, ConditionWords(term.rerollOn));
  if (term.reroll == Reroll::Once)
    text = dice::NotationText::tr("%1 rerolling %2 once").arg(text, ConditionWords(term.rerollOn));
  if (term.explode && term.explodeOnMaximum) text = dice::NotationText::tr("%1 exploding").arg(text);
  if (term.explode && !term.explodeOnMaximum)
    text = dice::NotationText::tr("%1 exploding on %2").arg(text, ConditionWords(*term.explode));
  const QString n = Number(term.selectionCount);
  switch (term.selection) {
    case Selection::None:
      break;
    case Selection::KeepHighest:
      text = dice::NotationText::tr("%1 keep highest %2").arg(text, n);
      break;
    case Selection::KeepLowest:
      text = dice::NotationText::tr("%1 keep lowest %2").arg(text, n);
      break;
    case Selection::DropHighest:
      text = dice::NotationText::tr("%1 drop highest %2").arg(text, n);
      break;
    case Selection::DropLowest:
      text = dice::NotationText::tr("%1 drop lowest %2").arg(text, n);
      break;
  }
  if (term.success) text = dice::NotationText::tr("%1, successes on %2").arg(text, ConditionWords(*term.success));
  if (term.failure) text = dice::NotationText::tr("%1, failures on %2").arg(text, ConditionWords(*term.failure));
  return text;
}

// A die as written between the brackets, or as Space reads it, with what became of it.
QString FaceText(const DiceTerm& term, const RolledDie& die, bool spoken) {
  QString text = Number(die.face);
  if (term.kind == DieKind::Fate) {
    if (spoken)
      text = die.face > 0   ? dice::WindowText::tr("plus")
             : die.face < 0 ? dice::WindowText::tr("minus")
                            : dice::NotationText::tr("blank");
    else if (die.face > 0)
      text = QLatin1Char('+') + text;
  }
  //: A die set aside and drawn again; %1: its face.
  if (die.rerolled) text = dice::NotationText::tr("%1 rerolled").arg(text);
  //: A die that added another; %1: its face.
  if (die.exploded) text = dice::NotationText::tr("%1 exploded").arg(text);
  //: A die the roll does not count; %1: its face.
  if (die.Dropped()) text = dice::NotationText::tr("%1 dropped").arg(text);
  return text;
}

// The dice of every term, each term's list made by list, joined with the terms' signs.
template <typename List>
QString Terms(const RollExpression& roll, const RollResult& result, const List& list, bool spoken) {
  QString text;
  for (std::size_t i = 0; i < roll.dice.size() && i < result.terms.size(); ++i) {
    const QString dice = list(roll.dice[i], result.terms[i]);
    const bool minus = roll.dice[i].sign < 0;
    if (spoken) {
      if (i == 0)
        text = minus ? dice::NotationText::tr("minus %1").arg(dice) : dice;
      else
        text = minus ? dice::WindowText::tr("%1 minus %2").arg(text, dice)
                     : dice::WindowText::tr("%1 plus %2").arg(text, dice);
    } else {
      if (i == 0)
        text = minus ? QLatin1Char('-') + dice : dice;
      else
        text += (minus ? QLatin1String(" - ") : QLatin1String(" + ")) + dice;
    }
  }
  return text;
}

// A count of successes or failures: one form for 1 and -1, one for every other count.
QString Successes(std::int32_t n) {
  //: A count of successes, also the result of a success roll; %1: 1 or -1.
  if (n == 1 || n == -1) return dice::NotationText::tr("%1 success").arg(Number(n));
  //: A count of successes, also the result of a success roll; %1: the count.
  return dice::NotationText::tr("%1 successes").arg(Number(n));
}
QString Failures(std::int32_t n) {
  //: A count of failures; %1: 1.
  if (n == 1) return dice::NotationText::tr("%1 failure").arg(Number(n));
  //: A count of failures; %1: the count.
  return dice::NotationText::tr("%1 failures").arg(Number(n));
}

}  // namespace

QString RollPhrases::SpokenRoll(const RollExpression& roll) {
  const bool advantage = roll.advantage != RollExpression::Advantage::None;
  QString text;
  for (const DiceTerm& term : roll.dice) {
    const QString part = SpokenTerm(term, advantage);
    if (text.isEmpty())
      //: A roll's first dice taken away; %1: the dice.
      text = term.sign < 0 ? dice::NotationText::tr("minus %1").arg(part) : part;
    else
      text = term.sign < 0 ? dice::WindowText::tr("%1 minus %2").arg(text, part)
                           : dice::WindowText::tr("%1 plus %2").arg(text, part);
  }
  if (roll.constant > 0) text = dice::WindowText::tr("%1 plus %2").arg(text, Number(roll.constant));
  if (roll.constant < 0) text = dice::WindowText::tr("%1 minus %2").arg(text, Number(-roll.constant));
  if (roll.advantage == RollExpression::Advantage::Advantage)
    text = dice::WindowText::tr("%1 with advantage").arg(text);
  if (roll.advantage == RollExpression::Advantage::Disadvantage)
    text = dice::WindowText::tr("%1 with disadvantage").arg(text);
  return text;
}

QString RollPhrases::WrittenRoll(const RollExpression& roll) {
  return RollNotation(roll, [](std::int32_t count, const QString& sides) {
    return dice::WindowText::tr("%1d%2").arg(Number(count), sides);
  });
}

QString RollPhrases::NotationDice(const RollExpression& roll, const QString& label) {
  QString dice = SpokenRoll(roll);
  if (!label.isEmpty()) dice = dice::WindowText::tr("%1: %2", "a saved roll spoken").arg(label, dice);
  if (roll.advantage != RollExpression::Advantage::None)
    dice = dice::WindowText::tr("%1,", "a roll with advantage before its result").arg(dice);
  return dice;
}

RolledText RollPhrases::NotationResult(const RollExpression& roll, const RollResult& result, const QString& label) {
  const QString written = WrittenRoll(roll);
  const QString total = Number(result.total);
  RolledText text;
  if (roll.CountsSuccesses()) {
    QString count = Successes(result.total);
    if (std::any_of(roll.dice.begin(), roll.dice.end(), [](const DiceTerm& t) { return t.failure.has_value(); })) {
      std::int32_t successes = 0;
      std::int32_t failures = 0;
      for (const TermRoll& term : result.terms) {
        successes += term.successes;
        failures += term.failures;
      }
      // With no failure there is nothing taken away to say.
      if (failures != 0)
        //: The successes left, then the successes and failures counted.
        count = dice::NotationText::tr("%1 (%2 less %3)").arg(count, Successes(successes), Failures(failures));
    }
    text = {FormatArg(dice::WindowText::tr(" rolled %d"), QLatin1String("%d"), count),
            dice::WindowText::tr("%1 rolled %2").arg(written, count), count};
  } else if (roll.IsFate()) {
    //: A Fate roll's result; %1: the total above zero.
    const QString spoken = result.total > 0   ? dice::NotationText::tr("plus %1").arg(total)
                           : result.total < 0 ? dice::NotationText::tr("minus %1").arg(Number(-result.total))
                                              //: A Fate roll's result of 0.
                                              : dice::NotationText::tr("zero");
    const QString signedTotal = result.total > 0 ? QLatin1Char('+') + total : total;
    text = {FormatArg(dice::WindowText::tr(" rolled %d"), QLatin1String("%d"), spoken),
            dice::WindowText::tr("%1 rolled %2").arg(written, signedTotal), spoken};
  } else if (result.singleD20 == 20 && roll.constant == 0) {
    text = {dice::WindowText::tr("rolled a natural 20. Good job master!"),
            dice::WindowText::tr("%1 rolled a natural 20. Good job master!").arg(written),
            dice::WindowText::tr("natural 20")};
  } else if (result.singleD20 == 20) {
    text = {dice::WindowText::tr("rolled a natural 20. Good job master! Total %1.").arg(total),
            dice::WindowText::tr("%1 rolled a natural 20. Good job master! Total %2.").arg(written, total),
            dice::WindowText::tr("natural 20, total %1").arg(total)};
  } else if (result.singleD20 == 1 && roll.constant == 0) {
    text = {dice::WindowText::tr("rolled a natural one. Yuck."),
            dice::WindowText::tr("%1 rolled a natural one. Yuck.").arg(written), dice::WindowText::tr("natural one")};
  } else if (result.singleD20 == 1) {
    text = {dice::WindowText::tr("rolled a natural one. Yuck. Total %1.").arg(total),
            dice::WindowText::tr("%1 rolled a natural one. Yuck. Total %2.").arg(written, total),
            dice::WindowText::tr("natural one, total %1").arg(total)};
  } else {
    text = {FormatArg(dice::WindowText::tr(" rolled %d"), QLatin1String("%d"), total),
            dice::WindowText::tr("%1 rolled %2").arg(written, total), total};
  }
  if (!label.isEmpty()) text.line = dice::WindowText::tr("%1 %2", "a saved roll in the history").arg(label, text.line);
  text.line += QLatin1Char(' ') + Terms(
                                      roll, result,
                                      [](const DiceTerm& term, const TermRoll& dice) {
                                        QStringList faces;
                                        for (const RolledDie& die : dice.dice) faces << FaceText(term, die, false);
                                        return QLatin1Char('[') + faces.join(QLatin1String(", ")) + QLatin1Char(']');
                                      },
                                      false);
  if (result.Capped()) {
    //: After a roll whose explosions or rerolls reached a limit; %1: the most draws of one die,
    //: %2: the most draws of a roll.
    const QString capped =
        dice::NotationText::tr("Explosions and rerolls stopped at a limit: %1 draws of a die, %2 of a roll.")
            .arg(Number(RollLimits::kMaxDrawsPerDie), Number(RollLimits::kMaxDraws));
    // A sentence of its own after the result.
    if (!text.result.endsWith(QLatin1Char('.'))) text.result += QLatin1Char('.');
    text.result += QLatin1Char(' ') + capped;
    text.brief += QLatin1String(". ") + capped;
    text.line += QLatin1Char(' ') + capped;
  }
  return text;
}

QString RollPhrases::NotationDiceList(const RollExpression& roll, const RollResult& result) {
  return Terms(
      roll, result,
      [](const DiceTerm& term, const TermRoll& dice) {
        QString text;
        for (std::size_t i = 0; i < dice.dice.size(); ++i) {
          const QString face = FaceText(term, dice.dice[i], true);
          if (i == 0)
            text = face;
          else if (i + 1 < dice.dice.size())
            text = dice::WindowText::tr("%1, %2", "the dice of a roll").arg(text, face);
          else
            text = dice::WindowText::tr("%1 and %2", "the last two dice of a roll").arg(text, face);
        }
        return text;
      },
      true);
}

QString RollPhrases::NotRolled(const QString& error) {
  //: A typed line that is no roll; %1: why, such as "unexpected 'x' at column 4".
  return dice::NotationText::tr("Cannot roll: %1.").arg(error);
}

QString RollPhrases::RollLine() {
  //: The typed roll line's name, read by a screen reader and said when it opens.
  return dice::NotationText::tr("Roll");
}

QString RollPhrases::RollLineClosed() { return dice::NotationText::tr("Roll closed."); }

QString RollPhrases::Typed(QChar typed, QChar before) {
  switch (typed.unicode()) {
    case u'+':
      return dice::WindowText::tr("plus");
    case u'-':
      return dice::WindowText::tr("minus");
    //: The character '!' (explode) as typed.
    case u'!':
      return dice::NotationText::tr("bang");
    case u'>':
      return dice::NotationText::tr("greater");
    case u'<':
      return dice::NotationText::tr("less");
    case u'=':
      //: '=' typed after '>'.
      if (before == QLatin1Char('>')) return dice::NotationText::tr("greater or equal");
      //: '=' typed after '<'.
      if (before == QLatin1Char('<')) return dice::NotationText::tr("less or equal");
      return dice::NotationText::tr("equals");
    case u'%':
      return dice::NotationText::tr("percent");
    case u' ':
      return dice::NotationText::tr("space");
    case u'?':
      return dice::NotationText::tr("question mark");
    default:
      return QString(typed);
  }
}

QString RollPhrases::Deleted(const QString& removed) {
  //: What Backspace removed; %1: the character as typed ('4', 'plus'), or the text.
  return dice::NotationText::tr("%1 deleted").arg(removed.size() == 1 ? Typed(removed.front(), {}) : removed);
}

QString RollPhrases::LineEmpty() { return dice::NotationText::tr("empty"); }

QString RollPhrases::NoEarlierRolls() { return dice::NotationText::tr("No earlier rolls."); }

}  // namespace dice

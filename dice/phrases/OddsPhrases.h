// SPDX-License-Identifier: GPL-3.0-or-later
// The question of a typed roll line, "1d20+5 adv ?15", and its answer as spoken and shown:
// 'd20 plus 5 with advantage: 15 or more, 79.8 percent' (the roll as the line speaks it when
// it rolls, RollPhrases::SpokenRoll). Nothing is rolled.
//
// The number may be any whole number up to 15 digits: beyond the roll's range the answer is
// 0 or 100 percent.
//
//   ROLL ?N     the chance of a total of at least N (of at least N successes when the roll
//   ROLL ?>=N   counts successes)
//   ROLL ?<=N   of at most N
//   ROLL ?      the average, the range and the most likely total
#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

#include "dice/notation/RollExpression.h"
#include "dice/odds/Odds.h"

namespace dice {

// A line that asks: the roll's text before the first '?' and what follows it.
struct AskedLine {
  QString roll;                          // trimmed
  std::optional<OddsQuestion> question;  // empty when the text after '?' is no question
  QString error;                         // then: why, one translated sentence fragment
};

// Empty when the line has no '?', which makes it a roll to throw.
std::optional<AskedLine> SplitQuestion(QStringView line);

struct OddsAnswer {
  bool answered = false;
  QString text;  // the answer, or (not answered) why not: a fragment for CannotAnswer
};

// The answer to a line that SplitQuestion splits: the roll parsed, its odds answered as one
// value (AnswerQuestion), that value phrased.
OddsAnswer AnswerOdds(const AskedLine& asked);

// What a line that asks says when it cannot be answered: 'Cannot answer: why.'
QString CannotAnswer(const QString& why);
// The chance as spoken: '79.8 percent', 'about 12.4 percent', 'less than 0.1 percent'.
QString ChanceText(const Chance& chance, bool simulated);
// The words of reply, the answer to a question on roll.
QString OddsText(const RollExpression& roll, const OddsReply& reply);
// tenths / 10 in the default locale's digits and decimal sign, without a group separator;
// a whole number without its decimal: '79.8' ('79,8' in German), '28'.
QString Tenths(std::int64_t tenths);

}  // namespace dice

// SPDX-License-Identifier: GPL-3.0-or-later
// The dice notation: text to a RollExpression, and a RollExpression back to its normalised
// text. The typed roll line and the saved rolls read rolls through this one parser.
//
//   4d6kh3      four d6, the highest three kept      3d6!        d6 that explode on a 6
//   2d20kl1     two d20, the lower kept              2d6r1       1s rerolled until they are not
//   8d10>=7f1   successes on 7 or more, 1s take one away
//   4dF         Fate dice                            d%          a d100
//   1d20+5 adv  a d20 with advantage, plus 5         8d6 fireball   a roll with a label
//
// A roll is terms joined by + or - (the first may carry a sign too): dice NdS (N left out
// for 1; S a number of sides, % or F; W is read as d) or whole numbers. Each dice term may
// carry, in any order and each kind once: khN klN dhN dlN (N left out for 1; k alone is
// kh), ! or !N or ! with a comparison (explode), rN roN or r/ro with a comparison (reroll),
// a comparison >=N <=N >N <N =N (count successes), fN or f with a comparison (failures,
// beside a success count). A comparison right after ! belongs to the explosion. Letters in
// any case; spaces between terms. adv, dis, advantage or disadvantage may end the roll of
// a single plain d20. After a space, any other text is the roll's label.
#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <optional>

#include "dice/notation/RollExpression.h"

namespace dice {

struct ParsedRoll {
  std::optional<RollExpression> roll;  // set when the text is a valid roll
  QString label;                       // the text after the roll, trimmed; empty when none
  QString error;                       // when there is no roll: why, one translated fragment
};

// Reads one roll. Errors name the 1-based column of the text where the fault is.
ParsedRoll ParseRoll(QStringView text);

// The roll in normalised notation ('1d20+5 adv', '4d6kh3', '2d6-1d4+3', '8d10>=7f1'):
// lower-case letters but F, the count always written, no spaces but before adv or dis, the
// whole numbers summed into one at the end, the rules in the order reroll, keep or drop,
// successes, failures, explosion. ParseRoll reads it back as the same roll.
QString RollNotation(const RollExpression& roll);
// The same with each term's dice written by writeDice (count, then the sides as a number, '%'
// or 'F'): '4W6kh3' where a string table writes its dice 'W'.
QString RollNotation(const RollExpression& roll,
                     const std::function<QString(std::int32_t count, const QString& sides)>& writeDice);

}  // namespace dice

// SPDX-License-Identifier: GPL-3.0-or-later
// A typed line of several rolls: rolls joined by ';' ('1d20+5; 2d6+3'), each of which may be a
// repeat, a count and an x before the roll ('6x 4d6kh3': six rolls of it). The line is read
// whole before anything is rolled: a part that is no roll is answered with its place.
#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

#include "dice/notation/RollExpression.h"

namespace dice {

// The most rolls one repeat makes.
inline constexpr int kMaxRepeat = 20;

struct RollPart {
  RollExpression roll;
  QString label;
  int times = 1;  // 2 ... kMaxRepeat for a repeat
};

struct RollLine {
  std::vector<RollPart> parts;  // in the order written; empty when the line is no roll
  QString error;                // then: why, one translated fragment
};

// True when the line holds more than one roll: a ';' or a repeat.
bool IsSeveralRolls(QStringView line);
// Reads a line of several rolls (or one).
RollLine ReadRollLine(QStringView line);

}  // namespace dice

// SPDX-License-Identifier: GPL-3.0-or-later
// The saved rolls' side of the notation: a saved roll written as its [rolls] line holds it and
// read back as the same roll (a roll keyed in is the same roll in the notation: dice_test.cpp). The
// notation itself has its table of lines (roll_parser_test.cpp); the [rolls] section is read
// with the settings file (tests/app/settings_file_test.cpp).
#include <gtest/gtest.h>

#include <QString>

#include "dice/notation/DiceNotation.h"
#include "dice/notation/RollParser.h"

namespace {

dice::RollExpression Roll(const char* text) {
  const dice::ParsedRoll parsed = dice::ParseRoll(QString::fromUtf8(text));
  if (!parsed.roll) ADD_FAILURE() << text << ": " << parsed.error.toStdString();
  return parsed.roll.value_or(dice::RollExpression{});
}

TEST(SavedRolls, ASavedRollIsWrittenAsTheReaderReadsItBack) {
  const struct {
    dice::SavedRoll roll;
    const char* value;
  } cases[] = {
      {{1, "Longsword", Roll("1d8+3"), {}}, "Longsword, 1d8+3"},
      {{2, "Attack", Roll("d20+5 adv"), {}}, "Attack, 1d20+5 adv"},
      {{3, "2d6+1d8-1", Roll("2d6+1d8-1"), {}}, "2d6+1d8-1, 2d6+1d8-1"},
      {{4, "Sneak, attack", Roll("1d20 dis"), {}}, "Sneak, attack, 1d20 dis"},
      {{5, " Two\nlines ", Roll("1d4"), {}}, "Two lines, 1d4"},
      {{6, "Abilities", Roll("4d6kh3"), QStringLiteral("Strength")}, "Abilities, 4d6kh3 Strength"},
      {{7, "Pool", Roll("8d10>=7f1!"), {}}, "Pool, 8d10>=7f1!"},
  };
  for (const auto& c : cases) {
    const QString value = dice::SavedRollValue(c.roll);
    EXPECT_EQ(value.toStdString(), c.value);
    dice::SavedRollsReader reader;
    reader.Entry(1, QString::number(c.roll.slot), value, value);
    const dice::SavedRolls read = reader.Take();
    ASSERT_EQ(read.rolls.size(), 1u) << c.value;
    EXPECT_EQ(read.rolls[0].name, QString::fromUtf8(c.value).section(QLatin1Char(','), 0, -2)) << c.value;
    EXPECT_EQ(read.rolls[0].roll, c.roll.roll) << c.value;
    EXPECT_EQ(read.rolls[0].label, c.roll.label) << c.value;
  }
}

}  // namespace

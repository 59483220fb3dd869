// SPDX-License-Identifier: GPL-3.0-or-later
// The notation of saved rolls: a table of good entries and what they mean, a table of bad
// ones and the message each gets. The [rolls] section is read with the settings file
// (tests/app/settings_file_test.cpp).
#include <gtest/gtest.h>

#include <QString>

#include <ostream>
#include <vector>

#include "dice/DiceNotation.h"

namespace dice {
void PrintTo(const DiceSpec& spec, std::ostream* os) {
  *os << NotationText(spec).toStdString() << " advantage " << static_cast<int>(spec.advantage);
}
}  // namespace dice

namespace {

using dice::Advantage;
using dice::DiceSpec;

TEST(DiceNotation, GoodEntries) {
  const struct {
    const char* text;
    DiceSpec spec;
    const char* written;  // NotationText
  } cases[] = {
      {"1d8+3", {{{1, 8}}, 3}, "1d8+3"},
      {"d20", {{{1, 20}}}, "1d20"},
      {"2d6+1d8", {{{2, 6}, {1, 8}}}, "2d6+1d8"},
      {"  2D6 + 1d8 - 2  ", {{{2, 6}, {1, 8}}, -2}, "2d6+1d8-2"},
      {"3+1d4", {{{1, 4}}, 3}, "1d4+3"},
      {"1d8+2+1-4", {{{1, 8}}, -1}, "1d8-1"},
      {"1d6+1d6", {{{1, 6}, {1, 6}}}, "1d6+1d6"},
      {"1d20+5 adv", {{{1, 20}}, 5, Advantage::Advantage}, "1d20+5"},
      {"d20 DIS", {{{1, 20}}, 0, Advantage::Disadvantage}, "1d20"},
      {"1d20advantage", {{{1, 20}}, 0, Advantage::Advantage}, "1d20"},
      {"1d20 - 1 disadvantage ", {{{1, 20}}, -1, Advantage::Disadvantage}, "1d20-1"},
      {"1d20-999", {{{1, 20}}, -999}, "1d20-999"},
      {"60d6+40d4", {{{60, 6}, {40, 4}}}, "60d6+40d4"},
      {"1d2+1d1000", {{{1, 2}, {1, 1000}}}, "1d2+1d1000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const dice::ParsedDice parsed = dice::ParseDiceNotation(QString::fromUtf8(c.text));
    ASSERT_TRUE(parsed.spec.has_value()) << parsed.error.toStdString();
    EXPECT_EQ(*parsed.spec, c.spec);
    EXPECT_EQ(dice::NotationText(*parsed.spec).toStdString(), c.written);
  }
}

TEST(DiceNotation, BadEntriesSayWhy) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"", "the roll is empty"},
      {"   ", "the roll is empty"},
      {"1d", "a die needs its number of sides after the 'd' at column 2"},
      {"1d+3", "a die needs its number of sides after the 'd' at column 2"},
      {"2d6+", "the roll ends with '+'"},
      {"2x6", "unknown word 'x' at column 2; only adv or dis may end a roll"},
      {"1d20 + + 3", "unexpected '+' at column 8; expected dice such as 2d6 or a number"},
      {"1d8*2", "unexpected '*' at column 4; expected dice such as 2d6 or a number"},
      {"1d8-1d4", "dice can only be added, not taken away (column 5)"},
      {"0d6", "a roll of no dice at column 1"},
      {"1d1", "a die has 2 to 1000 sides, not 1"},
      {"1d1001", "a die has 2 to 1000 sides, not 1001"},
      {"101d6", "more than 100 dice in one roll"},
      {"60d6+41d4", "more than 100 dice in one roll"},
      {"1d99999999999", "the number at column 3 is too large"},
      {"1d20+1000", "the modifier 1000 is outside -999 to 999"},
      {"1d20-500-500", "the modifier -1000 is outside -999 to 999"},
      {"5", "the roll has no dice"},
      {"2d20 adv", "'adv' is for a single d20 only"},
      {"1d20+1d4 dis", "'dis' is for a single d20 only"},
      {"1d12 adv", "'adv' is for a single d20 only"},
      {"1d20 adv 3", "nothing may follow 'adv'"},
      {"1d20 lucky", "unknown word 'lucky' at column 6; only adv or dis may end a roll"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const dice::ParsedDice parsed = dice::ParseDiceNotation(QString::fromUtf8(c.text));
    EXPECT_FALSE(parsed.spec.has_value());
    EXPECT_EQ(parsed.error.toStdString(), c.error);
  }
}

TEST(SavedRolls, ASavedRollIsWrittenAsTheReaderReadsItBack) {
  const struct {
    dice::SavedRoll roll;
    const char* value;
  } cases[] = {
      {{1, "Longsword", {{{1, 8}}, 3}}, "Longsword, 1d8+3"},
      {{2, "Attack", {{{1, 20}}, 5, Advantage::Advantage}}, "Attack, 1d20+5 adv"},
      {{3, "2d6+1d8-1", {{{2, 6}, {1, 8}}, -1}}, "2d6+1d8-1, 2d6+1d8-1"},
      {{4, "Sneak, attack", {{{1, 20}}, 0, Advantage::Disadvantage}}, "Sneak, attack, 1d20 dis"},
      {{5, " Two\nlines ", {{{1, 4}}}}, "Two lines, 1d4"},
  };
  for (const auto& c : cases) {
    const QString value = dice::SavedRollValue(c.roll);
    EXPECT_EQ(value.toStdString(), c.value);
    dice::SavedRollsReader reader;
    reader.Entry(1, QString::number(c.roll.slot), value, value);
    const dice::SavedRolls read = reader.Take();
    ASSERT_EQ(read.rolls.size(), 1u) << c.value;
    EXPECT_EQ(read.rolls[0].name, QString::fromUtf8(c.value).section(QLatin1Char(','), 0, -2)) << c.value;
    EXPECT_EQ(read.rolls[0].spec, c.roll.spec) << c.value;
  }
}

}  // namespace

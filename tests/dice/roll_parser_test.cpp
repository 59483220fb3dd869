// SPDX-License-Identifier: GPL-3.0-or-later
// The dice notation: a table of good lines with their normalised form and label, which
// reads back as the same roll, and a table of bad lines with the exact error of each.
#include <gtest/gtest.h>

#include <QString>

#include "dice/notation/RollParser.h"

namespace {

using dice::Compare;
using dice::Condition;
using dice::DiceTerm;
using dice::DieKind;
using dice::ParsedRoll;
using dice::ParseRoll;
using dice::RollExpression;
using dice::RollNotation;
using dice::Selection;

// Wraps the literal as UTF-8 so that the tables can hold plain C strings and still call ParseRoll,
// which takes a QString.
ParsedRoll Parse(const char* text) { return ParseRoll(QString::fromUtf8(text)); }

// Each row is checked twice: the typed text must give the listed notation and label, and that
// notation must parse back to an equal roll. Whole numbers are summed into one constant written
// after the dice, so "1d8+2+1-4" has 2+1-4 = -1 and becomes "1d8-1". Dice terms stay apart and in
// order, as "1d6+1d6" shows, while the rules inside a term are put in a fixed order.
TEST(RollParser, GoodLinesAndTheirNormalisedForm) {
  const struct {
    const char* text;
    const char* normalised;
    // Rows with only two strings take this default, so they also assert that the parser found no
    // label.
    const char* label = "";
  } cases[] = {
      // Today's saved rolls.
      {"1d8+3", "1d8+3"},
      {"d20", "1d20"},
      {"2d6+1d8", "2d6+1d8"},
      {"1d6+1d6", "1d6+1d6"},
      {"60d6+40d4", "60d6+40d4"},
      {"1d20-999", "1d20-999"},
      {"  2D6 + 1d8 - 2  ", "2d6+1d8-2"},
      {"3+1d4", "1d4+3"},
      {"1d8+2+1-4", "1d8-1"},
      {"1d20+5 adv", "1d20+5 adv"},
      {"d20 DIS", "1d20 dis"},
      {"1d20advantage", "1d20 adv"},
      {"1d20 - 1 disadvantage ", "1d20-1 dis"},
      {"1d20+5dis", "1d20+5 dis"},
      {"5+1d20 adv", "1d20+5 adv"},
      // Differences, a leading sign, the German die letter.
      {"2d6 + 1d8 - 1d4 + 3", "2d6+1d8-1d4+3"},
      {"10-1d4", "-1d4+10"},
      {"+1d6", "1d6"},
      {"2W6", "2d6"},
      // Keep and drop.
      {"4d6kh3", "4d6kh3"},
      {"2d20kl1", "2d20kl1"},
      {"4d6k3", "4d6kh3"},
      {"4d6KH", "4d6kh1"},
      {"4D6DL1", "4d6dl1"},
      {"5d10dh2", "5d10dh2"},
      {"1d20kh1", "1d20kh1"},
      // Explosions: a comparison right after ! belongs to it.
      {"3d6!", "3d6!"},
      {"3d6!>=5", "3d6!>=5"},
      {"d10!<=2", "1d10!<=2"},
      {"3d6!5", "3d6!5"},
      {"3d6!=5", "3d6!5"},
      {"10d10!>=8", "10d10!>=8"},
      {"10d10>=8!", "10d10>=8!"},
      // Rerolls.
      {"2d6r1", "2d6r1"},
      {"2d6r<=2", "2d6r<=2"},
      {"2d6ro1", "2d6ro1"},
      {"2d6RO<3", "2d6ro<3"},
      {"d6r6", "1d6r6"},
      // Successes and failures; whole numbers add to the count.
      {"8d10>=7", "8d10>=7"},
      {"8d10>7", "8d10>7"},
      {"8d10<=3", "8d10<=3"},
      {"8d10<4", "8d10<4"},
      {"8d10=10", "8d10=10"},
      {"8d10>=7f1", "8d10>=7f1"},
      {"8d10f<=2>=7", "8d10>=7f<=2"},
      {"8d10>=7+1", "8d10>=7+1"},
      {"5d10>=8+3d10>=8", "5d10>=8+3d10>=8"},
      // Every rule at once, in the normalised order.
      {"4d6!kh3r1", "4d6r1kh3!"},
      // Fate and percentile dice.
      {"4dF", "4dF"},
      {"4df", "4dF"},
      {"dF+1", "1dF+1"},
      {"4dFkh2", "4dFkh2"},
      {"4dF+1d6", "4dF+1d6"},
      {"d%", "1d%"},
      {"2d%kl1", "2d%kl1"},
      {"1d100", "1d100"},
      // Labels: any text after a space that is not more of the roll.
      {"8d6 fireball", "8d6", "fireball"},
      // Labels two letters or more from adv and dis are labels.
      {"1d20 aid", "1d20", "aid"},
      {"2d6 hit", "2d6", "hit"},
      {"1d20 a", "1d20", "a"},
      {"1d20+5 adv  sneak attack ", "1d20+5 adv", "sneak attack"},
      {"4d6kh3 Strength (again)", "4d6kh3", "Strength (again)"},
      {"1d20 fire adv", "1d20", "fire adv"},
      {"d20 dwarf", "1d20", "dwarf"},
      {"2d6 kill", "2d6", "kill"},
      {"2d6 #hit", "2d6", "#hit"},
      {"2d6 d", "2d6", "d"},
      // At the limits.
      {"1000d6kh500", "1000d6kh500"},
      {"900d6!", "900d6!"},
      {"1d2+1d1000", "1d2+1d1000"},
      {"1d20+999999", "1d20+999999"},
      {"1d20-999999", "1d20-999999"},
      {"1d6r<=5", "1d6r<=5"},
      {"1d6ro<=6", "1d6ro<=6"},
  };
  for (const auto& c : cases) {
    // Adds the typed text to any failure below, since the rows all share the same assertion lines.
    SCOPED_TRACE(c.text);
    const ParsedRoll parsed = Parse(c.text);
    // Must be an ASSERT: the next lines dereference the roll. A row that fails to parse therefore
    // ends the test, with the parser's own message shown.
    ASSERT_TRUE(parsed.roll.has_value()) << parsed.error.toStdString();
    // The conversion to std::string makes this compare characters; it also lets gtest print both
    // sides.
    EXPECT_EQ(RollNotation(*parsed.roll).toStdString(), c.normalised);
    EXPECT_EQ(parsed.label.toStdString(), c.label);
    // The normalised form is the same roll.
    const ParsedRoll again = ParseRoll(RollNotation(*parsed.roll));
    // RollNotation is given the roll alone, so the label is not written back, and only the roll is
    // compared after the second parse.
    ASSERT_TRUE(again.roll.has_value()) << again.error.toStdString();
    // Catches what a text comparison cannot: a field that the notation leaves out would be lost on
    // the second parse and make the two rolls differ.
    EXPECT_EQ(*again.roll, *parsed.roll);
  }
}

// Looks at the fields behind the notation, for meanings that the text does not spell out, such as
// implied conditions, signs and draw counts.
TEST(RollParser, WhatTheTermsHold) {
  const RollExpression advantage = *Parse("1d20+5 adv").roll;
  // Guards the dice[0] access below, and shows that the two d20 are one term with a count of 2,
  // not two terms.
  ASSERT_EQ(advantage.dice.size(), 1u);
  // The roll carries what is rolled: two d20, the higher kept.
  DiceTerm twoD20;
  // Fields not set here keep the defaults of DiceTerm, so the parsed term is expected to carry no
  // other rule.
  twoD20.count = 2;
  twoD20.sides = 20;
  twoD20.selection = Selection::KeepHighest;
  twoD20.selectionCount = 1;
  EXPECT_EQ(advantage.dice[0], twoD20);
  EXPECT_EQ(advantage.constant, 5);
  // The dice already say "two d20, keep the highest", so this separate field is what records that
  // the line was written with adv, and the normalised form above ends in "adv" again.
  EXPECT_EQ(advantage.advantage, RollExpression::Advantage::Advantage);

  const RollExpression percentile = *Parse("d%").roll;
  // The kind is what tells d% from a d100: both have 100 sides, yet they normalise to "1d%" and
  // "1d100".
  EXPECT_EQ(percentile.dice[0].kind, DieKind::Percentile);
  EXPECT_EQ(percentile.dice[0].sides, 100);

  // Copies the term out, because the parsed result is a temporary that ends with this statement.
  const DiceTerm exploding = Parse("3d6!").roll->dice[0];
  // A bare ! is resolved to the highest face, here "equal to 6" for a d6. The flag on the next
  // line remembers that no number was typed, and "3d6!" is indeed written back without one.
  EXPECT_EQ(exploding.explode, (Condition{Compare::Equal, 6}));
  EXPECT_TRUE(exploding.explodeOnMaximum);

  const RollExpression pools = *Parse("5d10>=8f1-2d10>=8").roll;
  EXPECT_TRUE(pools.CountsSuccesses());
  // The minus is stored on the dice term itself, so the second pool keeps a positive count and is
  // subtracted as a whole.
  EXPECT_EQ(pools.dice[1].sign, -1);
  // A number with no comparison sign means "equal to", so f1 counts only ones.
  EXPECT_EQ(pools.dice[0].failure, (Condition{Compare::Equal, 1}));

  EXPECT_TRUE(Parse("4dF").roll->IsFate());
  // One ordinary die beside the Fate dice is enough to make the whole roll not a Fate roll.
  EXPECT_FALSE(Parse("4dF+1d6").roll->IsFate());
  // Keeping three does not lower the count: all four dice have to be drawn before the lowest can
  // be left out.
  EXPECT_EQ(Parse("4d6kh3").roll->MaxDiceDrawn(), 4);
  // An exploding die is counted as up to 100 draws and a die rerolled once as 2, so the total is
  // 300 + 20 = 320.
  EXPECT_EQ(Parse("3d6!+10d6ro1").roll->MaxDiceDrawn(), 3 * 100 + 10 * 2);
  // Explosions and rerolls are bounded per die: every roll of 1000 dice as written is rolled.
  for (const char* text : {"1000d6!", "600d6!", "300d6r<=3", "800d6+100d6r1+100d6!>=5"})
    EXPECT_TRUE(Parse(text).roll) << text;
  // Takes the most dice a roll may have, with exploding and repeated rerolls together, and expects
  // exactly the named limit.
  EXPECT_EQ(Parse("1000d1000!r1").roll->MaxDiceDrawn(), dice::RollLimits::kMaxDraws);
}

// Columns in the messages start at 1 and count the text as typed, spaces included: in "1d20 + + 3"
// the second plus is at column 8. Several rows sit just past a limit. "999d6r1+1d6!+1d6ro1" adds
// up to 1001 dice, and "1d20+999999+1" has numbers that are each allowed but a sum that is not.
// "d6r<=6" is refused because every face would be rerolled, whereas the good table accepts
// "1d6ro<=6", which rerolls once.
TEST(RollParser, BadLinesSayWhy) {
  const struct {
    const char* text;
    // The complete message, compared character for character, so rewording an error in the parser
    // means changing its row here. Quoted pieces keep the case that was typed, as in 'ADV'.
    const char* error;
  } cases[] = {
      {"", "the roll is empty"},
      {"   ", "the roll is empty"},
      {"1d", "a die needs its sides after the 'd' at column 2, such as d6, d% or dF"},
      {"1d+3", "a die needs its sides after the 'd' at column 2, such as d6, d% or dF"},
      {"4dx", "a die needs its sides after the 'd' at column 2, such as d6, d% or dF"},
      {"2d6+", "the roll ends with '+'"},
      {"2d6 -  ", "the roll ends with '-'"},
      {"2x6", "unexpected 'x' at column 2"},
      {"2d6x", "unexpected 'x' at column 4"},
      {"4d6kh3str", "unexpected 's' at column 7"},
      {"1d8*2", "unexpected '*' at column 4"},
      {"1d20 ?15", "unexpected '?' at column 6"},
      {"1d20 + + 3", "unexpected '+' at column 8; expected dice such as 2d6 or a number"},
      {"0d6", "a roll of no dice at column 1"},
      {"1d1", "a die has 2 to 1000 sides, not 1"},
      {"1d1001", "a die has 2 to 1000 sides, not 1001"},
      {"1001d6", "more than 1000 dice in one roll"},
      {"600d6+401d4", "more than 1000 dice in one roll"},
      {"1001d6!", "more than 1000 dice in one roll"},
      {"999d6r1+1d6!+1d6ro1", "more than 1000 dice in one roll"},
      {"1d9999999", "the number at column 3 is larger than 999999"},
      {"1d20+1000000", "the number at column 6 is larger than 999999"},
      {"1d20+999999+1", "the modifier 1000000 is outside -999999 to 999999"},
      {"5", "the roll has no dice"},
      {"5 fireball", "the roll has no dice"},
      {"2d20 adv", "'adv' is for a single d20 only"},
      {"1d20+1d4 dis", "'dis' is for a single d20 only"},
      {"1d20kh1 adv", "'adv' is for a single d20 only"},
      {"1d12 ADV", "'ADV' is for a single d20 only"},
      {"1d20 adv dis", "only one of adv and dis may end a roll"},
      {"4d6kh5", "cannot keep 5 of 4 dice (column 1)"},
      {"4d6kh0", "cannot keep 0 of 4 dice (column 1)"},
      {"4d6dl4", "cannot drop 4 of 4 dice (column 1)"},
      {"1d20+4d6dh0", "cannot drop 0 of 4 dice (column 6)"},
      {"d6r<=6", "the dice at column 1 would be rerolled on every face, for ever"},
      {"2d6+2d4r>0", "the dice at column 5 would be rerolled on every face, for ever"},
      {"d6!>=1", "the dice at column 1 would explode on every face, for ever"},
      {"4dF!", "Fate dice cannot explode, reroll or count successes (column 1)"},
      {"4dF>=1", "Fate dice cannot explode, reroll or count successes (column 1)"},
      {"4d6f1", "failures count only beside successes, such as 8d10>=7f1 (column 1)"},
      {"4d6kh3kl1", "'kl1' at column 7: these dice already have a rule of that kind"},
      {"3d6!!", "'!' at column 5: these dice already have a rule of that kind"},
      {"2d6r", "'r' at column 4 needs a number"},
      {"2d6ro<=", "'ro<=' at column 4 needs a number"},
      {"8d10>=", "'>=' at column 5 needs a number"},
      {"8d10>=7f", "'f' at column 8 needs a number"},
      {"8d10>=7+1d6", "a roll counts successes with all of its dice or with none (column 9)"},
      {"2d6 3d8", "'3d8' at column 5 needs a + or - before it"},
      {"2 d6", "'d6' at column 3 needs a + or - before it"},
      {"2d6 3 goblins", "'3' at column 5 needs a + or - before it"},
      {"4d6 kh3", "'kh3' at column 5 belongs to the dice before it: write it without the space"},
      {"8d10 >=7", "'>=7' at column 6 belongs to the dice before it: write it without the space"},
      // A label one letter from a word of the notation is a slip, answered with the word.
      {"1d20+5 avd", "did you mean 'adv' for 'avd' (column 8)"},
      {"1d20 dsi", "did you mean 'dis' for 'dsi' (column 6)"},
      {"d20 ad", "did you mean 'adv' for 'ad' (column 5)"},
      {"1d20 DSI stealth", "did you mean 'dis' for 'DSI' (column 6)"},
      {"1d20 advantge", "did you mean 'advantage' for 'advantge' (column 6)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const ParsedRoll parsed = Parse(c.text);
    // The streamed text is evaluated only when the expectation fails, which is exactly when a roll
    // exists to dereference. It then shows what the bad line was read as.
    EXPECT_FALSE(parsed.roll.has_value()) << RollNotation(*parsed.roll).toStdString();
    // The error can be read whether or not there is a roll, so EXPECT is enough and one wrong row
    // does not hide the rest.
    EXPECT_EQ(parsed.error.toStdString(), c.error);
  }
}

}  // namespace

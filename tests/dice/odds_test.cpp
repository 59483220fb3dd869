// SPDX-License-Identifier: GPL-3.0-or-later
// The odds of a roll: questions typed as a player types them against answers worked out by
// hand; the exact distributions against every sequence of draws the program's own roller
// can make and against the fairness report's independent walks (with small limits on extra
// dice, so that the limit is reached); the simulation against the exact answer where both
// exist; the rounding rule; the question's syntax; the locale's decimal sign.
#include <gtest/gtest.h>

#include <QLocale>
#include <QString>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "dice/notation/RollParser.h"
#include "dice/notation/Roller.h"
#include "dice/odds/Distribution.h"
#include "dice/odds/Odds.h"
#include "dice/phrases/OddsPhrases.h"
#include "platform/Random.h"
#include "tools/fairness/NotationRows.h"

namespace {

using dice::Chance;
using dice::Distribution;
using dice::OddsQuestion;
using dice::RollExpression;

RollExpression Expression(const std::string& text) {
  const dice::ParsedRoll parsed = dice::ParseRoll(QString::fromStdString(text));
  if (!parsed.roll) ADD_FAILURE() << text << ": " << parsed.error.toStdString();
  return parsed.roll.value_or(RollExpression{});
}

std::string Answer(const std::string& line) {
  const std::optional<dice::AskedLine> asked = dice::SplitQuestion(QString::fromStdString(line));
  if (!asked) return "(no question)";
  const dice::OddsAnswer answer = dice::AnswerOdds(*asked);
  return (answer.answered ? "" : "error: ") + answer.text.toStdString();
}

// Every sequence of draws the roller can make for roll, each with its chance, through the
// roller itself: a draw past the sequence so far stops the roll, and the sequence is tried
// again with each face appended. Sequences below minChance are left out (their chance is
// added to lost).
struct NeedDraw {
  std::int32_t range;
};
Distribution EveryDraw(const RollExpression& roll, double minChance, double& lost) {
  std::map<std::int64_t, double> totals;
  std::vector<std::pair<std::vector<std::int32_t>, double>> open{{{}, 1.0}};
  lost = 0;
  while (!open.empty()) {
    auto [script, chance] = std::move(open.back());
    open.pop_back();
    std::size_t next = 0;
    try {
      const dice::RollResult result = dice::Roll(roll, [&](std::int32_t range) {
        if (next < script.size()) return script[next++];
        throw NeedDraw{range};
      });
      totals[result.total] += chance;
    } catch (const NeedDraw& need) {
      const double each = chance / need.range;
      if (each < minChance) {
        lost += chance;
        continue;
      }
      for (std::int32_t v = 0; v < need.range; ++v) {
        std::vector<std::int32_t> longer = script;
        longer.push_back(v);
        open.emplace_back(std::move(longer), each);
      }
    }
  }
  const std::int64_t low = totals.begin()->first;
  std::vector<double> w(static_cast<std::size_t>(totals.rbegin()->first - low + 1), 0.0);
  for (const auto& [total, chance] : totals) w[static_cast<std::size_t>(total - low)] = chance;
  return Distribution(low, std::move(w));
}

void ExpectSame(const Distribution& actual, std::int64_t lowest, const std::vector<double>& expected, double tolerance,
                const std::string& what) {
  const std::int64_t high = lowest + static_cast<std::int64_t>(expected.size()) - 1;
  for (std::int64_t t = std::min(lowest, actual.Lowest()); t <= std::max(high, actual.Highest()); ++t) {
    const double e = t >= lowest && t <= high ? expected[static_cast<std::size_t>(t - lowest)] : 0.0;
    EXPECT_NEAR(actual.At(t), e, tolerance) << what << ", total " << t;
  }
}

TEST(OddsTest, QuestionsAgainstAnswersWorkedOutByHand) {
  const struct {
    const char* line;
    const char* answer;
  } cases[] = {
      // 11 of 20 faces; with advantage 1 - (9/20)^2 = 79.75 %, with disadvantage (11/20)^2 = 30.25 %.
      {"1d20+5 ?15", "d20 plus 5: 15 or more, 55 percent"},
      {"1d20+5 adv ?15", "d20 plus 5 with advantage: 15 or more, 79.8 percent"},
      {"1d20+5 dis ?15", "d20 plus 5 with disadvantage: 15 or more, 30.3 percent"},
      {"d20+5 advantage ? 15", "d20 plus 5 with advantage: 15 or more, 79.8 percent"},
      // 21 of 36; 3 of 36.
      {"2d6 ?7", "2 d6: 7 or more, 58.3 percent"},
      {"2d6 ?<=3", "2 d6: 3 or less, 8.3 percent"},
      {"2d6 ?>=12", "2 d6: 12 or more, 2.8 percent"},
      // Three 6s among four dice: (4 * 5 + 1) / 1296 = 1.62 %.
      {"4d6kh3 ?18", "4 d6 keep highest 3: 18 or more, 1.6 percent"},
      {"4d6dl1 ?18", "4 d6 drop lowest 1: 18 or more, 1.6 percent"},
      // Successes on 7 to 10, 0.4 each: 1 - 0.6^8 - 8 * 0.4 * 0.6^7 - 28 * 0.4^2 * 0.6^6 = 68.46 %.
      {"8d10>=7 ?3", "8 d10, successes on 7 or more: 3 or more successes, 68.5 percent"},
      // 0.6^8 + 8 * 0.4 * 0.6^7 = 10.64 %.
      {"8d10>=7 ?<=1", "8 d10, successes on 7 or more: 1 or fewer successes, 10.6 percent"},
      // Successes 0.3 each and failures 0.1: at least 2 net of 2 dice needs two successes, 9 %.
      {"2d10>=8f1 ?2", "2 d10, successes on 8 or more, failures on 1: 2 or more successes, 9 percent"},
      // 1 + 4 + 10 of 81.
      {"4dF ?2", "4 Fate dice: 2 or more, 18.5 percent"},
      // A 6 explodes: 7 or more needs the first die to be a 6.
      {"1d6! ?7", "d6 exploding: 7 or more, 16.7 percent"},
      {"1d6! ?6", "d6 exploding: 6 or more, 16.7 percent"},
      // 1s rerolled: 2..6 alike, so 4 or more is 3 of 5.
      {"1d6r1 ?4", "d6 rerolling 1: 4 or more, 60 percent"},
      // Rerolled once: 1/6 * 1/2 + 3/6 = 58.3 %.
      {"1d6ro1 ?4", "d6 rerolling 1 once: 4 or more, 58.3 percent"},
      // The difference of two d6 is at least 1 in 15 of 36.
      {"1d6-1d6 ?1", "d6 minus d6: 1 or more, 41.7 percent"},
      {"-1d4+10 ?<=7", "minus d4 plus 10: 7 or less, 50 percent"},
      {"1d% ?100", "percentage dice: 100 or more, 1 percent"},
      // The ends: impossible, certain, and the tails that are neither.
      {"1d6 ?7", "d6: 7 or more, 0 percent"},
      {"1d6 ?1", "d6: 1 or more, 100 percent"},
      {"1d6 ?<=0", "d6: 0 or less, 0 percent"},
      {"10d6 ?60", "10 d6: 60 or more, less than 0.1 percent"},
      {"20d6 ?21", "20 d6: 21 or more, more than 99.9 percent"},
      // 6^-1000 underflows a double, yet the total can be rolled.
      {"1000d6 ?<=1000", "1000 d6: 1000 or less, less than 0.1 percent"},
      // The summaries: 4d6kh3 averages 15869 / 1296 = 12.24 and gives 13 most often.
      {"8d6 ?", "8 d6: average 28, from 8 to 48, most often 28"},
      {"4d6kh3 ?", "4 d6 keep highest 3: average 12.2, from 3 to 18, most often 13"},
      {"1d20 ?", "d20: average 10.5, from 1 to 20, every total as likely"},
      {"1d6+1d8 ?", "d6 plus d8: average 8, from 2 to 14, most often 7 to 9"},
      {"8d10>=7 ?", "8 d10, successes on 7 or more: average 3.2, from 0 to 8, most often 3"},
      // The limit of 100 draws of a die bounds an exploding roll.
      {"1d6! ?", "d6 exploding: average 4.2, from 1 to 600, most often 1 to 5"},
      // Keep among exploding dice, as many kept as rolled: at least three 6s among all the
      // dice, 1 - (5/6)^3 (1 + 3/6 + 6/36) = 3.55 %; two 6s of two dice, 1 - (5/6)^2 (1 + 2/6).
      {"3d6!kh3 ?18", "3 d6 exploding keep highest 3: 18 or more, 3.5 percent"},
      {"2d6!kh2 ?12", "2 d6 exploding keep highest 2: 12 or more, 7.4 percent"},
      {"1d6!kh1 ?6", "d6 exploding keep highest 1: 6 or more, 16.7 percent"},
      {"3d6!kh3 ?", "3 d6 exploding keep highest 3: average 11.2, from 3 to 18, most often 10"},
      // A question up to the roll's top, and beyond it.
      {"1000d1000 ?1000000", "1000 d1000: 1000000 or more, less than 0.1 percent"},
      {"1000d1000 ?1000001", "1000 d1000: 1000001 or more, 0 percent"},
      {"1000d1000! ?<=999999999999", "1000 d1000 exploding: 999999999999 or less, 100 percent"},
      // Exact at any size: 999d6kh500 by the face where the kept dice end, 1000d1000 by its
      // transform.
      {"999d6kh500 ?2450", "999 d6 keep highest 500: 2450 or more, 91.3 percent"},
      {"1000d1000 ?", "1000 d1000: average 500500, from 1000 to 1000000, most often 500500"},
      {"1000d1000 ?500501", "1000 d1000: 500501 or more, 50 percent"},
      // Faults: the roll's own, and the question's.
      {"2d ?5", "error: a die needs its sides after the 'd' at column 2, such as d6, d% or dF"},
      {"2d6 ?x", "error: after the '?' comes a number, such as ?15 or ?<=3, or nothing"},
      {"2d6 ?7 ?8", "error: after the '?' comes a number, such as ?15 or ?<=3, or nothing"},
      {"2d6", "(no question)"},
  };
  for (const auto& c : cases) EXPECT_EQ(Answer(c.line), c.answer) << c.line;
}

TEST(OddsTest, ExactDistributionsMatchEveryDrawOfTheRoller) {
  // The roller's own draws, every sequence of them: keep and drop, rerolls with keep,
  // successes and failures, Fate, explosions with rerolls, rerolled once and exploding.
  const char* rolls[] = {"4d6kh3",        "2d20kl1", "3d6dh1",  "3d4r1kh2", "3d4ro<=2kl2", "4d10>=7f1",  "3d6>4",
                         "3dFkh2",        "2d6!",    "1d6!r1",  "1d4ro1!",  "2d6ro1!",     "1d6!>=5",    "2d6-1d4+3",
                         "1d%",           "3d6!kh3", "2d6!kh2", "1d6!kh1",  "3d6!kh1",     "2d6!>=5kh1", "2d6r1!kh2",
                         "2d6!>=5>=5kh1", "2d4!kl1", "3d6!kl2", "3d6!dl1",  "2d6!>=5dl1",  "3d4ro1!kl2"};
  for (const char* text : rolls) {
    const RollExpression roll = Expression(text);
    double lost = 0;
    const auto t0 = std::chrono::steady_clock::now();
    const Distribution expected = EveryDraw(roll, 1e-9, lost);
    std::fprintf(stderr, "%s %.1f ms lost %g\n", text,
                 std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count(), lost);
    const std::optional<Distribution> exact = dice::ExactDistribution(roll);
    ASSERT_TRUE(exact) << text;
    EXPECT_NEAR(exact->Mass(), 1.0, 1e-12) << text;
    ExpectSame(*exact, expected.Lowest(), expected.Weights(), lost + 1e-12, text);
  }
}

TEST(OddsTest, TheLimitOfDrawsPerDieAgainstTheReportsWalkOverDraws) {
  // Small limits, so that most rolls reach them: explosions, rerolls, and both.
  const auto never = [](int) { return false; };
  const auto six = [](int face) { return face == 6; };
  const auto low = [](int face) { return face <= 2; };
  const struct {
    const char* roll;
    std::function<bool(int)> explode;
    std::function<bool(int)> reroll;
    int maxDraws;
  } cases[] = {
      {"5d6!", six, never, 2},
      {"5d6!", six, never, 1},
      {"3d6r<=2", never, low, 3},
      {"4d6!r<=2", six, low, 4},
      {"2d6!>=3", [](int f) { return f >= 3; }, never, 5},
      {"2d6!r<=2", six, low, 100},
  };
  for (const auto& c : cases) {
    const RollExpression roll = Expression(c.roll);
    const fairness::Distribution walk =
        fairness::CappedDistribution(roll.dice.front().count, 6, c.explode, c.reroll, c.maxDraws);
    const std::optional<Distribution> exact = dice::ExactTermDistribution(roll.dice.front(), c.maxDraws);
    ASSERT_TRUE(exact) << c.roll << " limit " << c.maxDraws;
    EXPECT_NEAR(exact->Mass(), 1.0, 1e-12) << c.roll << " limit " << c.maxDraws;
    ExpectSame(*exact, walk.lowest, walk.p, 1e-12, std::string(c.roll) + " limit " + std::to_string(c.maxDraws));
  }
}

TEST(OddsTest, KeepAndDropAgainstEveryOutcomeOfTheReport) {
  const struct {
    const char* roll;
    int count, sides, keep;
    bool highest;
  } cases[] = {
      {"5d6kh2", 5, 6, 2, true}, {"5d6kl3", 5, 6, 3, false}, {"6d4dh2", 6, 4, 4, false}, {"3d20dl1", 3, 20, 2, true}};
  for (const auto& c : cases) {
    const fairness::Distribution all = fairness::KeepDistribution(c.count, c.sides, c.keep, c.highest);
    const std::optional<Distribution> exact = dice::ExactDistribution(Expression(c.roll));
    ASSERT_TRUE(exact) << c.roll;
    ExpectSame(*exact, all.lowest, all.p, 1e-12, c.roll);
  }
}

TEST(OddsTest, SimulationAgreesWithTheExactAnswer) {
  // Rolls with many rerolls and explosions (rerolls on 1 to 5 of a d6 take about six draws a
  // die; half of all draws explode) and ordinary ones. The largest gap
  // between the two cumulative distributions stays within what the simulation's size
  // allows (Kolmogorov's bound at about 1 in 10^4 is 2 / sqrt(rolls)).
  const char* rolls[] = {"4d6kh3", "1d20+5 adv", "8d10>=7f1", "20d6r<=5", "90d6!>=4", "200d6ro<=3", "3d6!r1"};
  for (const char* text : rolls) {
    const RollExpression roll = Expression(text);
    const std::optional<Distribution> exact = dice::ExactDistribution(roll);
    ASSERT_TRUE(exact) << text;
    const std::int32_t n = dice::SimulatedRolls(roll);
    const Distribution simulated = dice::SimulatedDistribution(roll, n, dice::OddsLimits::kSimulationSeed);
    double gap = 0;
    for (std::int64_t t = std::min(exact->Lowest(), simulated.Lowest());
         t <= std::max(exact->Highest(), simulated.Highest()); ++t)
      gap = std::max(gap, std::abs(exact->AtMost(t) - simulated.AtMost(t)));
    EXPECT_LT(gap, 2.0 / std::sqrt(static_cast<double>(n))) << text << " over " << n << " rolls";
    EXPECT_NEAR(exact->Mean(), simulated.Mean(), 0.05 * std::max(1.0, std::abs(exact->Mean()))) << text;
  }
}

TEST(OddsTest, RollsBeyondTheExactMethodsOrTheBoundAreSimulated) {
  // Keep among exploding dice where the faces that explode are neither the first nor the last
  // kept, or drop where they are not the first kept, and a chain that may reach its limit,
  // have no exact method here; 1000d1000kh500 is beyond the bound; 1000d20r<=19 reaches the
  // limit of a roll's draws often (each die drawn some 20 times).
  for (const char* text : {"3d6!=3kh2", "4d6!dh1", "1000d1000kh500", "1000d20r<=19"}) {
    const RollExpression roll = Expression(text);
    EXPECT_FALSE(dice::ExactDistribution(roll)) << text;
    const dice::RollOdds odds = dice::ComputeOdds(roll);
    EXPECT_FALSE(odds.Exact()) << text;
    EXPECT_EQ(odds.simulatedRolls, dice::SimulatedRolls(roll)) << text;
    EXPECT_NEAR(odds.distribution.Mass(), 1.0, 1e-9) << text;
    EXPECT_GE(odds.mean, odds.range.lowest) << text;
    EXPECT_LE(odds.mean, odds.range.highest) << text;
  }
  EXPECT_EQ(dice::SimulatedRolls(Expression("1000d1000kh500")), 600);
  EXPECT_EQ(dice::SimulatedRolls(Expression("4d6!dh1")), 166'666);
  // The seed fixes the answer; the average of a keep among dice that do not explode is
  // exact, its chances from 600 rolls are said in whole percent.
  EXPECT_EQ(Answer("1000d1000kh500 ?"),
            "1000 d1000 keep highest 500: average about 375125, from 500 to 500000, most often about 376512");
  EXPECT_EQ(Answer("1000d1000kh500 ?375000"), "1000 d1000 keep highest 500: 375000 or more, about 52 percent");
  // A term that sums its dice adds its exact average to a simulated roll: 900 * 500.5 (the
  // simulated term's average, from some 650 rolls, within 1.5 of its own from 125,000).
  const dice::RollOdds mixed = dice::ComputeOdds(Expression("4d6!dh1+900d1000"));
  const dice::RollOdds alone = dice::ComputeOdds(Expression("4d6!dh1"));
  EXPECT_FALSE(mixed.Exact());
  EXPECT_NEAR(mixed.mean - alone.mean, 900 * 500.5, 1.5);
  EXPECT_EQ(Answer("4d6!dh1 ?3"), "4 d6 exploding drop highest 1: 3 or more, 100 percent");
  EXPECT_EQ(Answer("4d6!dh1 ?10"), "4 d6 exploding drop highest 1: 10 or more, about 55.5 percent");
  // Under a budget too small for it, a roll the exact methods can do is not done.
  EXPECT_FALSE(dice::ExactDistribution(Expression("100d6"), 1000));
  EXPECT_TRUE(dice::ExactDistribution(Expression("100d6"), 1e6));
}

// Simulated answers against a reference: the exact distribution under a budget beyond the
// time bound, or a long run of the roller with another seed. Every chance said lies within
// half a percentage point of it (beside the long run's own 95 % margin), and the simulation
// reckons itself that sure, so that it says tenths. 10d10!<9kl10+3, whose dice reach their
// limit of draws less than once in 10^8 rolls, is exact.
TEST(OddsTest, SimulatedChancesLieWithinHalfAPointOfTheReference) {
  const struct {
    const char* roll;
    std::int32_t longRun;  // rolls of the reference; 0: the exact distribution
  } cases[] = {{"20d1000kh10", 0},
               {"3d6!=3kh2", 200'000},
               {"4d6!dh1", 150'000},
               {"12d10!=5kh6", 50'000},
               {"6d6!=3kh3+2d20kl1", 80'000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.roll);
    const RollExpression roll = Expression(c.roll);
    const dice::RollOdds odds = dice::ComputeOdds(roll);
    ASSERT_FALSE(odds.Exact());
    EXPECT_LE(odds.chanceMargin, dice::OddsLimits::kTenthsMargin);
    Distribution reference;
    if (c.longRun == 0) {
      const std::optional<Distribution> exact = dice::ExactDistribution(roll, 1e10);
      ASSERT_TRUE(exact);
      reference = *exact;
      // The simulation's average is the exact one.
      EXPECT_NEAR(odds.mean, exact->Mean(), 1e-6 * exact->Mean());
    } else {
      reference = dice::SimulatedDistribution(roll, c.longRun, 7);
    }
    const double runs = c.longRun == 0 ? 0 : c.longRun;
    // The totals where the reference's chance of at least them first reaches these shares.
    const std::vector<double> shares = {0.1, 0.3, 0.5, 0.7, 0.9};
    std::vector<std::int64_t> totals;
    double above = 0;
    for (std::int64_t x = reference.Highest(); x >= reference.Lowest() && totals.size() < shares.size(); --x) {
      above += reference.At(x);
      if (above >= shares[totals.size()]) totals.push_back(x);
    }
    for (const std::int64_t x : totals) {
      const double p = reference.AtLeast(x);
      const double ownMargin = runs > 0 ? 1.96 * std::sqrt(p * (1 - p) / runs) : 0;
      // As said: rounded to tenths.
      const Chance said = dice::RoundChance(odds.distribution.AtLeast(x), true, false);
      ASSERT_EQ(said.kind, Chance::Kind::Tenths) << x;
      EXPECT_NEAR(said.tenths / 1000.0, p, 0.005 + ownMargin) << x;
    }
  }
  const std::optional<Distribution> exploding = dice::ExactDistribution(Expression("10d10!<9kl10+3"));
  ASSERT_TRUE(exploding);
  const Distribution long10 = dice::SimulatedDistribution(Expression("10d10!<9kl10+3"), 40'000, 7);
  EXPECT_NEAR(exploding->Mean(), long10.Mean(), 0.1);
  EXPECT_NEAR(exploding->AtLeast(20), long10.AtLeast(20), 0.01);
}

// Where the simulation is less sure, it says less: whole percent, and an average that is not
// exact to the power of ten its margin reaches.
TEST(OddsTest, LessSureSimulationsSayWholePercent) {
  const dice::RollOdds pool = dice::ComputeOdds(Expression("1000d6!=3kh500"));
  ASSERT_FALSE(pool.Exact());
  EXPECT_GT(pool.chanceMargin, dice::OddsLimits::kTenthsMargin);
  EXPECT_GT(pool.meanMargin, 1);
  const dice::OddsReply chance =
      dice::AnswerQuestion(Expression("1000d6!=3kh500"), {OddsQuestion::Kind::AtLeast, 2600});
  EXPECT_EQ(chance.chance.tenths % 10, 0);
  const dice::OddsReply summary = dice::AnswerQuestion(Expression("1000d6!=3kh500"), {OddsQuestion::Kind::Summary, 0});
  EXPECT_EQ(summary.meanTenths % 100, 0);
  EXPECT_NEAR(static_cast<double>(summary.meanTenths) / 10.0, pool.mean, 10);
}

// The limits never change an ordinary roll: a reroll once needs none, and a die's chain of
// 100 draws is out of reach of these. Each die: 4.25 (a low die drawn once more), 5 (drawn
// until 4 or more), 3.5 / (1 - 1/6) = 4.2 (exploding).
TEST(OddsTest, LargeRollsThatRerollOrExplodeKeepTheirExactMeans) {
  const struct {
    const char* roll;
    double mean;
  } cases[] = {{"300d6ro<=3", 1275}, {"300d6r<=3", 1500}, {"600d6!", 2520}};
  SetRandSeed(31);
  for (const auto& c : cases) {
    const RollExpression roll = Expression(c.roll);
    const dice::RollOdds odds = dice::ComputeOdds(roll);
    ASSERT_TRUE(odds.Exact()) << c.roll;
    EXPECT_NEAR(odds.mean, c.mean, 1e-6 * c.mean) << c.roll;
    double variance = 0;
    const std::vector<double>& w = odds.distribution.Weights();
    for (std::size_t i = 0; i < w.size(); ++i) {
      const double d = static_cast<double>(odds.distribution.Lowest() + static_cast<std::int64_t>(i)) - c.mean;
      variance += w[i] * d * d;
    }
    // The program's roller, through its own generator.
    constexpr int kRolls = 2000;
    double sum = 0;
    for (int i = 0; i < kRolls; ++i) {
      const dice::RollResult result = dice::Roll(roll);
      EXPECT_FALSE(result.Capped()) << c.roll;
      sum += result.total;
    }
    EXPECT_NEAR(sum / kRolls, c.mean, 4 * std::sqrt(variance / kRolls)) << c.roll;
  }
}

// Rolls made from the notation's mechanics, seeded: every answer keeps its own invariants (the
// average inside the range, chances between 0 and 1, at least a number falling as the number
// rises), and every exact answer agrees with the roller's own sample within 4 standard errors.
TEST(OddsTest, GeneratedRollsKeepTheInvariantsAndMatchTheRoller) {
  const std::vector<std::string> sides = {"2", "3", "4", "6", "8", "10", "12", "20", "100", "F", "%"};
  const std::vector<std::string> rules = {"",     "!",   "!>=5", "!<=2",    "r1",      "r<=2",    "ro<=3",  "kh1",
                                          "kh2",  "kl2", "dh1",  "dl1",     ">=5",     ">=4f1",   "!kh1",   "!kh2",
                                          "!kl1", "r1!", "ro1!", "ro1!kh2", "r<=2kl1", "!>=5dl1", "!<3kl2", ">=6!"};
  std::mt19937 random(3131);
  int exactRolls = 0;
  int checked = 0;
  for (int n = 0; n < 300 && checked < 110; ++n) {
    std::string text;
    const int terms = 1 + static_cast<int>(random() % 2);
    for (int t = 0; t < terms; ++t) {
      if (t > 0) text += random() % 2 ? "+" : "-";
      text += std::to_string(1 + random() % 6) + "d" + sides[random() % sides.size()] + rules[random() % rules.size()];
    }
    if (random() % 2) text += "+" + std::to_string(random() % 10);
    const dice::ParsedRoll parsed = dice::ParseRoll(QString::fromStdString(text));
    if (!parsed.roll) continue;
    ++checked;
    SCOPED_TRACE(text);
    const RollExpression& roll = *parsed.roll;
    const dice::OddsReply summary = dice::AnswerQuestion(roll, {OddsQuestion::Kind::Summary, 0});
    EXPECT_GE(summary.meanTenths, summary.range.lowest * 10);
    EXPECT_LE(summary.meanTenths, summary.range.highest * 10);
    // At least and at most from below the range to beyond it, in five steps.
    const std::int64_t low = summary.range.lowest;
    const std::int64_t span = std::min<std::int64_t>(summary.range.highest - low, 80);
    std::int32_t previous = 1001;
    for (const std::int64_t x : {low - 1, low + span / 4, low + span / 2, low + 3 * span / 4, low + span + 1}) {
      const dice::OddsReply atLeast = dice::AnswerQuestion(roll, {OddsQuestion::Kind::AtLeast, x});
      const dice::OddsReply atMost = dice::AnswerQuestion(roll, {OddsQuestion::Kind::AtMost, x});
      for (const dice::OddsReply* r : {&atLeast, &atMost}) {
        EXPECT_GE(r->chance.tenths, 0) << x;
        EXPECT_LE(r->chance.tenths, 1000) << x;
      }
      EXPECT_LE(atLeast.chance.tenths, previous) << x;
      previous = atLeast.chance.tenths;
    }
    const dice::RollOdds odds = dice::ComputeOdds(roll);
    if (!odds.Exact()) continue;
    ++exactRolls;
    // The roller's sample, from its own rules with a generator of the test's.
    constexpr int kRolls = 3000;
    std::mt19937 draws(static_cast<std::uint32_t>(n));
    std::vector<std::int64_t> totals;
    for (int i = 0; i < kRolls; ++i)
      totals.push_back(dice::Roll(roll, [&](std::int32_t range) {
                         return static_cast<std::int32_t>(draws() % static_cast<std::uint32_t>(range));
                       }).total);
    double variance = 0;
    const std::vector<double>& w = odds.distribution.Weights();
    for (std::size_t i = 0; i < w.size(); ++i) {
      const double d = static_cast<double>(odds.distribution.Lowest() + static_cast<std::int64_t>(i)) - odds.mean;
      variance += w[i] * d * d;
    }
    double sum = 0;
    for (const std::int64_t t : totals) sum += static_cast<double>(t);
    EXPECT_NEAR(sum / kRolls, odds.mean, 4 * std::sqrt(variance / kRolls) + 1e-9);
    // The chance of at least the middle total, and of at most it.
    const std::int64_t middle = std::llround(odds.mean);
    for (const bool atLeast : {true, false}) {
      const double p =
          std::clamp(atLeast ? odds.distribution.AtLeast(middle) : odds.distribution.AtMost(middle), 0.0, 1.0);
      double share = 0;
      for (const std::int64_t t : totals) share += (atLeast ? t >= middle : t <= middle) ? 1 : 0;
      EXPECT_NEAR(share / kRolls, p, 4 * std::sqrt(p * (1 - p) / kRolls) + 1e-9) << (atLeast ? ">=" : "<=") << middle;
    }
  }
  EXPECT_GT(checked, 100);
  EXPECT_GT(exactRolls, 60);
}

TEST(OddsTest, ChancesRoundToTenthsHalvesAwayFromZero) {
  using Kind = Chance::Kind;
  const struct {
    double p;
    bool possible, certain;
    Chance expected;
  } cases[] = {
      {0.7975, true, false, {Kind::Tenths, 798}},          {0.3025, true, false, {Kind::Tenths, 303}},
      {0.79749, true, false, {Kind::Tenths, 797}},         {0.55, true, false, {Kind::Tenths, 550}},
      {21.0 / 1296, true, false, {Kind::Tenths, 16}},      {0.0005, true, false, {Kind::Tenths, 1}},
      {0.000499, true, false, {Kind::BelowTenth, 0}},      {0.0, true, false, {Kind::BelowTenth, 0}},
      {0.9995, true, false, {Kind::AboveLastTenth, 1000}}, {0.99949, true, false, {Kind::Tenths, 999}},
      {0.0, false, false, {Kind::Impossible, 0}},          {1.0, true, true, {Kind::Certain, 1000}},
  };
  for (const auto& c : cases) EXPECT_EQ(dice::RoundChance(c.p, c.possible, c.certain), c.expected) << c.p;
  EXPECT_EQ(dice::RoundToTenths(-2.25), -23);
  EXPECT_EQ(dice::RoundToTenths(12.2446), 122);
}

TEST(OddsTest, QuestionSyntax) {
  using Kind = OddsQuestion::Kind;
  const struct {
    const char* line;
    const char* roll;
    Kind kind;
    std::int64_t number;
  } cases[] = {
      {"1d20+5 adv ?15", "1d20+5 adv", Kind::AtLeast, 15},
      {"8d6?", "8d6", Kind::Summary, 0},
      {"2d6 ?<=4", "2d6", Kind::AtMost, 4},
      {"2d6 ? >= 4 ", "2d6", Kind::AtLeast, 4},
      {"4dF ?-1", "4dF", Kind::AtLeast, -1},
      {"8d6 fireball ?30", "8d6 fireball", Kind::AtLeast, 30},
  };
  for (const auto& c : cases) {
    const std::optional<dice::AskedLine> asked = dice::SplitQuestion(QString::fromUtf8(c.line));
    ASSERT_TRUE(asked) << c.line;
    EXPECT_EQ(asked->roll.toStdString(), c.roll) << c.line;
    ASSERT_TRUE(asked->question) << c.line;
    EXPECT_EQ(*asked->question, (OddsQuestion{c.kind, c.number})) << c.line;
  }
  for (const char* line : {"2d6 ?1234567890123456", "2d6 ?7.5", "2d6 ?<", "2d6 ?=7", "2d6 ?-"})
    EXPECT_FALSE(dice::SplitQuestion(QString::fromUtf8(line))->question) << line;
  EXPECT_FALSE(dice::SplitQuestion(u"2d6+3"));
}

TEST(OddsTest, NumbersInTheLocalesDigits) {
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(dice::Tenths(798).toStdString(), "79,8");
  EXPECT_EQ(dice::Tenths(10000).toStdString(), "1000");
  EXPECT_EQ(dice::ChanceText({Chance::Kind::BelowTenth, 0}, false).toStdString(), "less than 0,1 percent");
  QLocale::setDefault(before);
  EXPECT_EQ(dice::Tenths(-5).toStdString(), "-0.5");
}

TEST(DistributionTest, SumsOfDice) {
  // Fair dice by sliding sums, by window sums and by products agree; 3d6 counted by hand.
  const Distribution d6 = Distribution::Uniform(1, 6);
  const Distribution bySquares = dice::Power(d6, 3);
  const Distribution bySlides = dice::UniformSum(3, 1, 6);
  const std::vector<double> ways{1, 3, 6, 10, 15, 21, 25, 27, 27, 25, 21, 15, 10, 6, 3, 1};
  std::vector<double> expected;
  for (double w : ways) expected.push_back(w / 216);
  ExpectSame(bySquares, 3, expected, 1e-15, "3d6 by powers");
  ExpectSame(bySlides, 3, expected, 1e-15, "3d6 by sliding sums");
  const Distribution coin(0, {0.25, 0.75});
  ExpectSame(dice::Convolve(coin, d6), 1, {0.25 / 6, 1.0 / 6, 1.0 / 6, 1.0 / 6, 1.0 / 6, 1.0 / 6, 0.75 / 6}, 1e-15,
             "a coin and a d6");
  const Distribution minus = d6.Negated().Shifted(10);
  EXPECT_EQ(minus.Lowest(), 4);
  EXPECT_EQ(minus.Highest(), 9);
  EXPECT_DOUBLE_EQ(bySlides.AtLeast(17), 4.0 / 216);
  EXPECT_DOUBLE_EQ(bySlides.AtMost(4), 4.0 / 216);
  EXPECT_DOUBLE_EQ(bySlides.Mean(), 10.5);
  EXPECT_EQ(bySlides.Modes(), (std::vector<std::int64_t>{10, 11}));
  // A far tail keeps its precision: 6^-50 is not lost beside the middle.
  EXPECT_NEAR(dice::UniformSum(50, 1, 6).At(300) / std::pow(6.0, -50), 1.0, 1e-9);
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "dice/odds/Odds.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "dice/notation/Roller.h"

namespace dice {

namespace {

// Thrown inside the exact computation; ExactDistribution turns them into an empty answer.
struct OverBudget {};
struct NoExactMethod {};

class Budget {
 public:
  explicit Budget(double ops) : left_(ops) {}
  // Charges ops before the work is done, so that a roll over the bound stops at once.
  void Spend(double ops) {
    left_ -= ops;
    if (left_ < 0) throw OverBudget{};
  }

 private:
  double left_;
};

Distribution Nothing() { return Distribution(0, {}); }

Distribution Conv(const Distribution& a, const Distribution& b, Budget& budget) {
  budget.Spend(ConvolveCost(a, b));
  Distribution c = Convolve(a, b);
  c.TrimTails(OddsLimits::kTail);
  return c;
}

void AddScaled(Distribution& into, const Distribution& part, double factor, Budget& budget) {
  if (factor == 0 || part.Empty()) return;
  budget.Spend(2.0 * static_cast<double>(std::max(into.Width(), part.Width())));
  into += part.Scaled(factor);
}

// n independent copies of d: fair dice by sliding sums; a part with few runs of equal
// weights by n products with it (each as cheap as its runs); any other by squaring.
Distribution Pow(const Distribution& d, std::int32_t n, Budget& budget) {
  if (n == 0) return Distribution();
  if (d.Empty()) return Nothing();
  const double nn = n;
  // Many wide dice: by the transform, the totals within 13 standard deviations.
  const double transform = PowerByTransformCost(d, n, 13);
  const double width = static_cast<double>(d.Width());
  const double otherwise = d.Flat() ? 1.5 * nn * nn * width : nn * width * width;
  if (n >= 8 && transform < otherwise) {
    budget.Spend(transform);
    Distribution result = PowerByTransform(d, n, 13);
    result.TrimTails(OddsLimits::kTail);
    return result;
  }
  if (d.Flat()) {
    budget.Spend(1.5 * nn * nn * static_cast<double>(d.Width()));
    const double scale = std::exp(nn * std::log(d.Mass()));
    return UniformSum(n, d.Lowest(), d.Highest()).Scaled(scale);
  }
  if (d.Runs() <= 8) {
    Distribution result = d;
    for (std::int32_t i = 1; i < n; ++i) result = Conv(result, d, budget);
    return result;
  }
  Distribution result;
  Distribution square = d;
  for (std::int32_t k = n; k > 0; k >>= 1) {
    if (k & 1) result = Conv(result, square, budget);
    if (k > 1) square = Conv(square, square, budget);
  }
  return result;
}

double LogChoose(double n, double k) { return std::lgamma(n + 1) - std::lgamma(k + 1) - std::lgamma(n - k + 1); }
double Log(double x) { return x > 0 ? std::log(x) : -std::numeric_limits<double>::infinity(); }
// k * log(x), with 0 * log(0) = 0.
double KLog(double k, double x) { return k == 0 ? 0.0 : k * Log(x); }

// P(X >= need) for X ~ Binomial(n, c), summed from need up until the terms vanish.
double BinomialTail(std::int32_t n, double c, std::int32_t need, Budget& budget) {
  if (need <= 0) return 1;
  if (need > n || c <= 0) return 0;
  if (c >= 1) return 1;
  double term = std::exp(LogChoose(n, need) + need * std::log(c) + (n - need) * std::log1p(-c));
  double sum = 0;
  for (std::int32_t b = need; b <= n; ++b) {
    budget.Spend(8);
    sum += term;
    if (b == n) break;
    const double ratio = static_cast<double>(n - b) / (b + 1) * c / (1 - c);
    term *= ratio;
    if (ratio < 1 && term < sum * 1e-20) break;
  }
  return std::min(1.0, sum);
}

// P(Y >= need) for Y the failures before the r-th success of chance 1 - t (a negative
// binomial: C(r-1+b, b) t^b (1-t)^r), as 1 less the terms below need.
double NegativeBinomialTail(std::int32_t r, double t, std::int32_t need, Budget& budget) {
  if (need <= 0) return 1;
  if (t <= 0) return 0;
  budget.Spend(8.0 * need);
  double below = 0;
  double term = std::exp(r * std::log1p(-t));
  for (std::int32_t b = 0; b < need; ++b) {
    below += term;
    term *= static_cast<double>(r + b) / (b + 1) * t;
  }
  return std::clamp(1 - below, 0.0, 1.0);
}

// The counts a ~ count with a weight above OddsLimits::kTail can have, for a count of this
// mean and standard deviation (well beyond 9 deviations), within 0..most.
struct Window {
  std::int32_t from = 0;
  std::int32_t to = 0;  // past the last
};
Window Significant(double mean, double deviation, std::int32_t most) {
  const double reach = 12 * deviation + 12;
  return {static_cast<std::int32_t>(std::clamp(std::floor(mean - reach), 0.0, static_cast<double>(most))),
          static_cast<std::int32_t>(std::clamp(std::ceil(mean + reach) + 1, 0.0, static_cast<double>(most)))};
}

// What one die of a term can do, over its faces.
class TermFaces {
 public:
  explicit TermFaces(const DiceTerm& term) : term_(term) {}

  std::int32_t Low() const { return term_.MinFace(); }
  std::int32_t High() const { return term_.MaxFace(); }
  std::int32_t Count() const { return High() - Low() + 1; }
  double Each() const { return 1.0 / Count(); }
  bool Rerolls(std::int32_t face) const { return term_.reroll != Reroll::None && term_.rerollOn.Matches(face); }
  bool Explodes(std::int32_t face) const { return term_.explode && term_.explode->Matches(face); }
  // What a kept face adds to the term: itself, or +1 for a success and -1 for a failure.
  std::int32_t Value(std::int32_t face) const {
    if (!term_.success) return face;
    return (term_.success->Matches(face) ? 1 : 0) - (term_.failure && term_.failure->Matches(face) ? 1 : 0);
  }

  // The faces for which pick holds, each with weight Each() * factor, as values.
  template <class Pick>
  Distribution Values(Pick pick, double factor = 1.0) const {
    std::int32_t low = std::numeric_limits<std::int32_t>::max();
    std::int32_t high = std::numeric_limits<std::int32_t>::min();
    for (std::int32_t f = Low(); f <= High(); ++f) {
      low = std::min(low, Value(f));
      high = std::max(high, Value(f));
    }
    std::vector<double> w(static_cast<std::size_t>(high - low + 1), 0.0);
    for (std::int32_t f = Low(); f <= High(); ++f)
      if (pick(f)) w[static_cast<std::size_t>(Value(f) - low)] += Each() * factor;
    return Distribution(low, std::move(w));
  }
  template <class Pick>
  double Share(Pick pick) const {
    double share = 0;
    for (std::int32_t f = Low(); f <= High(); ++f)
      if (pick(f)) share += Each();
    return share;
  }

 private:
  const DiceTerm& term_;
};

// One die's chain of draws, by the number of draws made: the chance of each state, and of
// the chain's last draw being one that would have rerolled or exploded.
struct ChainDraws {
  double expectedDraws = 0;
  double capChance = 0;         // the limit of draws changed the chain
  std::vector<double> lengths;  // the chance of each number of draws, 0..maxDraws
};

// The walk over one die's draws. A state is "a draw is due after d draws", fresh (it may be
// rerolled when the term rerolls) or the second draw of a reroll once (it may not); each
// holds the distribution of the values kept so far (State) or only its chance (double).
template <class State, class Step>
void WalkChain(const DiceTerm& term, std::int32_t maxDraws, State start, const State& none, Step step) {
  if (maxDraws < 1) return;
  std::vector<State> fresh{std::move(start)};
  fresh.resize(static_cast<std::size_t>(maxDraws) + 1, none);
  std::vector<State> again(static_cast<std::size_t>(maxDraws) + 1, none);
  for (std::int32_t d = 0; d < maxDraws; ++d) {
    const bool room = d + 1 < maxDraws;
    const auto i = static_cast<std::size_t>(d);
    bool any = false;
    // step(state, may reroll, room, where a reroll goes, where an explosion goes)
    any |= step(fresh[i], term.reroll != Reroll::None, room,
                term.reroll == Reroll::WhileMatching ? fresh[i + 1] : again[i + 1], fresh[i + 1]);
    any |= step(again[i], false, room, again[i + 1], fresh[i + 1]);
    if (!any) break;
  }
}

ChainDraws ChainDrawsOf(const DiceTerm& term, std::int32_t maxDraws) {
  const TermFaces faces(term);
  const double p = faces.Share([&](std::int32_t f) { return faces.Rerolls(f); });
  const double exR = faces.Share([&](std::int32_t f) { return !faces.Rerolls(f) && faces.Explodes(f); });
  const double exA = faces.Share([&](std::int32_t f) { return faces.Explodes(f); });
  ChainDraws result;
  result.lengths.assign(static_cast<std::size_t>(std::max(maxDraws, 0)) + 1, 0.0);
  std::size_t at = 0;  // the draws made before the state walked now
  std::int32_t walked = 0;
  WalkChain(term, maxDraws, 1.0, 0.0, [&](double& here, bool mayReroll, bool room, double& reroll, double& explode) {
    // Two states (fresh, again) a draw: the draws made before them are walked / 2.
    at = static_cast<std::size_t>(walked++ / 2);
    if (here < 1e-300) return false;
    result.expectedDraws += here;
    const double goesOn = mayReroll ? p + exR : exA;
    result.lengths[at + 1] += room ? here * (1 - goesOn) : here;
    if (!room) {
      result.capChance += here * goesOn;
    } else {
      if (mayReroll) reroll += here * p;
      explode += here * (mayReroll ? exR : exA);
    }
    return true;
  });
  return result;
}

// The distribution of the values one die's chain keeps.
Distribution ChainDistribution(const DiceTerm& term, std::int32_t maxDraws, Budget& budget) {
  const TermFaces faces(term);
  const auto rerolls = [&](std::int32_t f) { return faces.Rerolls(f); };
  const double p = faces.Share(rerolls);
  const Distribution all = faces.Values([](std::int32_t) { return true; });
  const Distribution explodeR = faces.Values([&](std::int32_t f) { return !faces.Rerolls(f) && faces.Explodes(f); });
  const Distribution stopR = faces.Values([&](std::int32_t f) { return !faces.Rerolls(f) && !faces.Explodes(f); });
  const Distribution explodeA = faces.Values([&](std::int32_t f) { return faces.Explodes(f); });
  const Distribution stopA = faces.Values([&](std::int32_t f) { return !faces.Explodes(f); });
  Distribution done = Nothing();
  WalkChain(term, maxDraws, Distribution(), Nothing(),
            [&](Distribution& here, bool mayReroll, bool room, Distribution& reroll, Distribution& explode) {
              if (here.Empty() || here.Mass() < OddsLimits::kTail) {
                here = Nothing();
                return false;
              }
              if (!room) {
                AddScaled(done, Conv(here, all, budget), 1.0, budget);
              } else {
                if (mayReroll && p > 0) AddScaled(reroll, here, p, budget);
                const Distribution& ex = mayReroll ? explodeR : explodeA;
                if (!ex.Empty()) AddScaled(explode, Conv(here, ex, budget), 1.0, budget);
                AddScaled(done, Conv(here, mayReroll ? stopR : stopA, budget), 1.0, budget);
              }
              here = Nothing();
              return true;
            });
  return done;
}

// A dense sum of shifted, scaled distributions over a known range.
class Accumulator {
 public:
  Accumulator(std::int64_t lowest, std::int64_t highest)
      : lowest_(lowest), weights_(static_cast<std::size_t>(std::max<std::int64_t>(0, highest - lowest + 1)), 0.0) {}
  void Add(const Distribution& d, std::int64_t shift, double factor, Budget& budget) {
    if (factor == 0 || d.Empty()) return;
    budget.Spend(static_cast<double>(d.Width()));
    const std::int64_t from = d.Lowest() + shift - lowest_;
    const std::vector<double>& w = d.Weights();
    for (std::size_t i = 0; i < w.size(); ++i) {
      const std::int64_t at = from + static_cast<std::int64_t>(i);
      if (at >= 0 && at < static_cast<std::int64_t>(weights_.size()))
        weights_[static_cast<std::size_t>(at)] += w[i] * factor;
    }
  }
  Distribution Take() { return Distribution(lowest_, std::move(weights_)); }

 private:
  std::int64_t lowest_;
  std::vector<double> weights_;
};

// The powers d^a of one distribution, asked for in rising a: the first one asked for is
// made whole (Pow), each next one from the one before. Estimating, nothing is made: the work
// it would take is charged instead, from the width each power would have.
class Powers {
 public:
  Powers(Distribution d, bool estimate) : d_(std::move(d)), estimate_(estimate) {
    const double mass = d_.Mass();
    const double mean = d_.Mean();
    for (std::size_t i = 0; i < d_.Weights().size(); ++i) {
      const double dev = static_cast<double>(d_.Lowest()) + static_cast<double>(i) - mean;
      variance_ += d_.Weights()[i] / mass * dev * dev;
    }
  }
  const Distribution& operator()(std::int32_t a, Budget& budget) {
    const bool jump = count_ == 0 || a < base_ || a > base_ + count_ + 8;
    if (estimate_) {
      if (jump) {
        budget.Spend(std::min(PowerByTransformCost(d_, std::max(a, 1), 13), 1.5 * a * a * Width(1)));
        base_ = a;
        count_ = 1;
      }
      for (; base_ + count_ <= a; ++count_) budget.Spend(7 * Width(base_ + count_) * static_cast<double>(d_.Runs()));
      return none_;
    }
    if (jump) {
      base_ = a;
      powers_.assign(1, Pow(d_, a, budget));
    }
    while (base_ + static_cast<std::int32_t>(powers_.size()) <= a) powers_.push_back(Conv(powers_.back(), d_, budget));
    count_ = static_cast<std::int32_t>(powers_.size());
    return powers_[static_cast<std::size_t>(a - base_)];
  }
  // The width of d^a, as far as its tails are kept.
  double Width(std::int32_t a) const {
    const double full = a * static_cast<double>(d_.Width() - 1) + 1;
    return std::min(full, 26 * std::sqrt(a * variance_) + static_cast<double>(d_.Width()));
  }

 private:
  Distribution d_;
  bool estimate_;
  double variance_ = 0;
  std::int32_t base_ = 0;
  std::int32_t count_ = 0;
  std::vector<Distribution> powers_;
  Distribution none_ = Distribution(0, {});
};

// Keep the best keep of the final faces of n dice. The faces are in order, best first, a
// final face i with chance chance[i] and worth value[i]; the first exploding of them add a
// die (the chains' limit out of reach). By the face i where the kept dice end: a dice better
// than it (a < keep) and at least keep - a at it; the a better ones are independent draws of
// the better faces, so their sum is a power of those faces' distribution.
Distribution KeepSum(const std::vector<std::int32_t>& value, const std::vector<double>& chance, std::size_t exploding,
                     std::int32_t n, std::int32_t keep, TotalRange range, Budget& budget, bool estimate) {
  const std::size_t faces = value.size();
  Accumulator sum(estimate ? 0 : range.lowest, estimate ? -1 : range.highest);
  const auto distributionOf = [&](std::size_t from, std::size_t to) {
    // The values of faces from..to-1, by their chances, as one die's distribution.
    double mass = 0;
    for (std::size_t j = from; j < to; ++j) mass += chance[j];
    std::int32_t low = std::numeric_limits<std::int32_t>::max();
    std::int32_t high = std::numeric_limits<std::int32_t>::min();
    for (std::size_t j = from; j < to; ++j)
      if (chance[j] > 0) {
        low = std::min(low, value[j]);
        high = std::max(high, value[j]);
      }
    if (mass <= 0) return Distribution();
    std::vector<double> w(static_cast<std::size_t>(high - low + 1), 0.0);
    for (std::size_t j = from; j < to; ++j)
      if (chance[j] > 0) w[static_cast<std::size_t>(value[j] - low)] += chance[j] / mass;
    return Distribution(low, std::move(w));
  };
  double exploded = 0;
  for (std::size_t j = 0; j < exploding; ++j) exploded += chance[j];
  const double ends = 1 - exploded;
  Powers explodingPowers(distributionOf(0, exploding), estimate);
  double better = 0;  // the chance of a face better than i
  for (std::size_t i = 0; i < faces; better += chance[i], ++i) {
    if (chance[i] <= 0) continue;
    const std::int64_t v = value[i];
    if (i < exploding) {
      // Every better face explodes too: among the draws that are better, at i or end a
      // chain, the better ones before the n-th end are a negative binomial, and the draws at
      // i before the (n + a)-th better or end another.
      const double s = better / (better + ends);
      const double t = chance[i] / (chance[i] + better + ends);
      Powers powers(distributionOf(0, i), estimate);
      const Window as = Significant(n * s / (1 - s), std::sqrt(n * s) / (1 - s), keep);
      for (std::int32_t a = as.from; a < as.to; ++a) {
        const double w = std::exp(LogChoose(n - 1 + a, a) + KLog(a, s) + n * std::log1p(-s)) *
                         NegativeBinomialTail(n + a, t, keep - a, budget);
        budget.Spend(100);
        if (w < OddsLimits::kTail) continue;
        const Distribution& part = powers(a, budget);
        budget.Spend(estimate ? powers.Width(a) : 0.0);
        sum.Add(part, (keep - a) * v, w, budget);
      }
      continue;
    }
    // Without explosions: where the dice at i or better fall short of keep but for a chance
    // below 1e-18 (13 deviations), the kept dice end lower.
    if (exploding == 0) {
      const double atOrAbove = std::min(1.0, better + chance[i]);
      if (n * atOrAbove + 13 * std::sqrt(n * atOrAbove * (1 - atOrAbove)) + 13 < keep) continue;
    }
    // Every exploding face is better than i: x of them in all, with h of the n ending faces
    // better than i.
    const double g = ends > 0 ? (better - exploded) / ends : 0;
    const double atI = ends > 0 ? chance[i] / ends : 0;
    Powers endPowers(distributionOf(exploding, i), estimate);
    const Window xs =
        exploding == 0 ? Window{0, 1} : Significant(n * exploded / ends, std::sqrt(n * exploded) / ends, keep);
    const Window hs = Significant(n * g, std::sqrt(n * g * (1 - g)), std::min(n + 1, keep));
    for (std::int32_t x = xs.from; x < xs.to; ++x) {
      const double wx =
          exploding == 0 ? 1.0 : std::exp(LogChoose(n - 1 + x, x) + KLog(x, exploded) + n * std::log(ends));
      if (wx < OddsLimits::kTail) continue;
      for (std::int32_t h = hs.from; h < hs.to && x + h < keep; ++h) {
        budget.Spend(100);
        const double wh = std::exp(LogChoose(n, h) + KLog(h, g) + KLog(n - h, 1 - g));
        if (wx * wh < OddsLimits::kTail) continue;
        const double w =
            wx * wh * BinomialTail(n - h, g < 1 ? std::min(1.0, atI / (1 - g)) : 1.0, keep - x - h, budget);
        if (w < OddsLimits::kTail) continue;
        const Distribution& ending = endPowers(h, budget);
        if (estimate) {
          const double wx2 = explodingPowers.Width(x);
          const double wh2 = endPowers.Width(h);
          if (x > 0) explodingPowers(x, budget);
          budget.Spend(wh2 + (x > 0 ? std::min(wx2 * wh2, 15 * (wx2 + wh2) * std::log2(wx2 + wh2 + 2)) : 0.0));
          continue;
        }
        if (x == 0)
          sum.Add(ending, (keep - h) * v, w, budget);
        else
          sum.Add(Conv(explodingPowers(x, budget), ending, budget), (keep - x - h) * v, w, budget);
      }
    }
  }
  Distribution d = sum.Take();
  d.TrimTails(OddsLimits::kTail);
  return d;
}

// The chance of each face (Low() first) being a die's final face: with rerolls while
// matching, up to the chain's last draw, which keeps any face.
std::vector<double> FinalFaceChances(const DiceTerm& term, std::int32_t maxDraws, bool chainLimit) {
  const TermFaces faces(term);
  const double p = faces.Share([&](std::int32_t f) { return faces.Rerolls(f); });
  std::vector<double> chance;
  for (std::int32_t f = faces.Low(); f <= faces.High(); ++f) {
    const bool rerolled = faces.Rerolls(f);
    double c = faces.Each();
    switch (term.reroll) {
      case Reroll::None:
        break;
      case Reroll::Once:
        c = faces.Each() * ((rerolled ? 0 : 1) + p);
        break;
      case Reroll::WhileMatching:
        if (!chainLimit) {
          c = rerolled ? 0 : faces.Each() / (1 - p);
        } else {
          const double last = std::pow(p, maxDraws - 1);  // every draw before the last rerolled
          c = faces.Each() * ((rerolled ? 0 : (1 - last) / (1 - p)) + last);
        }
        break;
    }
    chance.push_back(c);
  }
  return chance;
}

Distribution TermDistribution(const DiceTerm& term, std::int32_t maxDraws, Budget& budget) {
  const TermFaces faces(term);
  const std::int32_t n = term.count;
  const bool explodes = faces.Share([&](std::int32_t f) { return faces.Explodes(f); }) > 0;
  const std::int32_t keep = term.KeptOf(n);
  const bool keepsAll =
      term.selection == Selection::None ||
      (term.selection != Selection::DropHighest && term.selection != Selection::DropLowest && keep >= n && !explodes);
  if (keep == 0 && !explodes) return Distribution();
  if (keepsAll) return Pow(ChainDistribution(term, maxDraws, budget), n, budget);

  // Keep or drop: the faces in the order of the keep, best first.
  const bool highest = term.selection == Selection::KeepHighest || term.selection == Selection::DropLowest;
  const bool drops = term.selection == Selection::DropHighest || term.selection == Selection::DropLowest;
  // Among exploding dice, exact while no chain reaches its limit.
  if (explodes && ChainDrawsOf(term, maxDraws).capChance * n > OddsLimits::kNegligible) throw NoExactMethod{};
  std::vector<double> chance = FinalFaceChances(term, maxDraws, !explodes);
  std::vector<std::int32_t> value;
  std::vector<std::uint8_t> explodesAt;
  for (std::int32_t f = faces.Low(); f <= faces.High(); ++f) {
    value.push_back(faces.Value(f));
    explodesAt.push_back(faces.Explodes(f) ? 1 : 0);
  }
  if (highest) {
    std::reverse(chance.begin(), chance.end());
    std::reverse(value.begin(), value.end());
    std::reverse(explodesAt.begin(), explodesAt.end());
  }
  const auto keepOf = [&](const std::vector<std::int32_t>& v, const std::vector<double>& c, std::size_t exploding,
                          std::int32_t kept, TotalRange range) {
    // The work is estimated first, so that a roll over the bound stops before it is done.
    Budget estimate = budget;
    KeepSum(v, c, exploding, n, kept, range, estimate, true);
    return KeepSum(v, c, exploding, n, kept, range, budget, false);
  };
  if (!explodes) return keepOf(value, chance, 0, keep, TermRange(term, maxDraws));

  // Where the faces that explode (as far as any is drawn) come first or last in the order of
  // the keep, each chain's one ending face is worse or better than all of them.
  std::size_t exploding = 0;
  while (exploding < explodesAt.size() && (explodesAt[exploding] || chance[exploding] <= 0)) ++exploding;
  bool first = true;
  for (std::size_t j = exploding; j < explodesAt.size(); ++j)
    if (explodesAt[j] && chance[j] > 0) first = false;
  bool last = true;
  bool seenExploding = false;
  for (std::size_t j = 0; j < explodesAt.size(); ++j) {
    if (chance[j] <= 0) continue;
    if (explodesAt[j]) seenExploding = true;
    if (!explodesAt[j] && seenExploding) last = false;
  }
  if (first && !drops) return keepOf(value, chance, exploding, keep, TermRange(term, maxDraws));
  // The n ending faces alone, by their own chances.
  std::vector<std::int32_t> endValue;
  std::vector<double> endChance;
  double ends = 0;
  for (std::size_t j = 0; j < chance.size(); ++j)
    if (!explodesAt[j]) ends += chance[j];
  std::int64_t lowValue = std::numeric_limits<std::int64_t>::max();
  std::int64_t highValue = std::numeric_limits<std::int64_t>::min();
  for (std::size_t j = 0; j < chance.size(); ++j)
    if (!explodesAt[j] && chance[j] > 0) {
      endValue.push_back(value[j]);
      endChance.push_back(chance[j] / ends);
      lowValue = std::min<std::int64_t>(lowValue, value[j]);
      highValue = std::max<std::int64_t>(highValue, value[j]);
    }
  const TotalRange keptRange{keep * lowValue, keep * highValue};
  // Kept first: keep no more than the dice (kh, kl) takes only ending faces, all better.
  if (last && !drops) return keepOf(endValue, endChance, 0, keep, keptRange);
  if (!(first && drops)) throw NoExactMethod{};
  // Dropped last among exploding faces that come first: the dropped dice are ending faces
  // (fewer than n are dropped), so every exploding face is kept, beside the best n - d of the
  // ending faces. The exploding faces: a negative binomial number of them, each a draw of
  // those faces alone.
  const Distribution kept = keepOf(endValue, endChance, 0, keep, keptRange);
  std::vector<double> explodingChance;
  double exploded = 0;
  for (std::size_t j = 0; j < chance.size(); ++j)
    if (explodesAt[j]) exploded += chance[j];
  std::int32_t low = std::numeric_limits<std::int32_t>::max();
  std::int32_t high = std::numeric_limits<std::int32_t>::min();
  for (std::size_t j = 0; j < chance.size(); ++j)
    if (explodesAt[j] && chance[j] > 0) {
      low = std::min(low, value[j]);
      high = std::max(high, value[j]);
    }
  std::vector<double> w(static_cast<std::size_t>(high - low + 1), 0.0);
  for (std::size_t j = 0; j < chance.size(); ++j)
    if (explodesAt[j] && chance[j] > 0) w[static_cast<std::size_t>(value[j] - low)] += chance[j] / exploded;
  Powers powers(Distribution(low, std::move(w)), false);
  const double rest = 1 - exploded;
  Distribution sum = Nothing();
  const Window xs = Significant(n * exploded / rest, std::sqrt(n * exploded) / rest, n * maxDraws);
  for (std::int32_t x = xs.from; x < xs.to; ++x) {
    const double wx = std::exp(LogChoose(n - 1 + x, x) + KLog(x, exploded) + n * std::log(rest));
    budget.Spend(50);
    if (wx < OddsLimits::kTail) continue;
    AddScaled(sum, powers(x, budget), wx, budget);
  }
  return Conv(sum, kept, budget);
}

// The range of values, as faces are taken.
struct ValueBounds {
  std::int64_t low = std::numeric_limits<std::int64_t>::max();
  std::int64_t high = std::numeric_limits<std::int64_t>::min();
  void Take(std::int64_t v) {
    low = std::min(low, v);
    high = std::max(high, v);
  }
  bool Any() const { return low <= high; }
};

// The mean of one term's value where it is a sum of its dice (no keep or drop), from one
// die's chain; empty otherwise or over budget.
std::optional<double> SumTermMean(const DiceTerm& term) {
  if (term.selection != Selection::None) return std::nullopt;
  try {
    Budget budget(OddsLimits::kExactBudget);
    return term.count * ChainDistribution(term, RollLimits::kMaxDrawsPerDie, budget).Mean();
  } catch (const OverBudget&) {
  }
  return std::nullopt;
}

// E[max(0, N - above)] for N ~ Binomial(n, q), over the counts of weight above the tail.
double ExcessMean(std::int32_t n, double q, std::int32_t above) {
  if (q <= 0) return 0;
  if (q >= 1) return std::max(0, n - above);
  const double mean = n * q;
  const Window window = Significant(mean, std::sqrt(mean * (1 - q)), n + 1);
  const std::int32_t from = std::max(window.from, above + 1);
  if (from >= window.to) return 0;
  double term = std::exp(LogChoose(n, from) + from * std::log(q) + (n - from) * std::log1p(-q));
  double sum = 0;
  for (std::int32_t j = from; j < window.to; ++j) {
    sum += (j - above) * term;
    term *= static_cast<double>(n - j) / (j + 1) * q / (1 - q);
  }
  return sum;
}

// The mean of a keep or drop among dice that do not explode, summing the kept faces: the
// kept sum is k times the lowest face plus, for each face v above it, how many kept dice
// show v or more. Of N_v ~ Binomial(n, P(face >= v)) dice that do, min(k, N_v) are among the
// k highest and max(0, N_v - (n - k)) among the k lowest. Empty for any other term.
std::optional<double> KeepTermMean(const DiceTerm& term) {
  if (term.selection == Selection::None || term.success) return std::nullopt;
  const TermFaces faces(term);
  if (faces.Share([&](std::int32_t f) { return faces.Explodes(f); }) > 0) return std::nullopt;
  const std::int32_t n = term.count;
  const std::int32_t k = term.KeptOf(n);
  const bool highest = term.selection == Selection::KeepHighest || term.selection == Selection::DropLowest;
  const std::vector<double> chance = FinalFaceChances(term, RollLimits::kMaxDrawsPerDie, true);
  double mean = static_cast<double>(k) * faces.Low();
  double atLeast = 0;  // P(face >= v)
  for (std::int32_t v = faces.High(); v > faces.Low(); --v) {
    atLeast = std::min(1.0, atLeast + chance[static_cast<std::size_t>(v - faces.Low())]);
    mean += highest ? n * atLeast - ExcessMean(n, atLeast, k) : ExcessMean(n, atLeast, n - k);
  }
  return mean;
}

// Whether the limit of a whole roll's draws is out of reach (or beyond 20 standard
// deviations of its draws), so that each term's dice are independent of the others'.
bool RollDrawsOutOfReach(const RollExpression& roll) {
  std::int64_t most = 0;
  for (const DiceTerm& term : roll.dice) most += std::int64_t{term.count} * term.MaxDrawsPerDie();
  if (most <= RollLimits::kMaxDraws) return true;
  double mean = 0;
  double variance = 0;
  for (const DiceTerm& term : roll.dice) {
    const ChainDraws chain = ChainDrawsOf(term, RollLimits::kMaxDrawsPerDie);
    double m = 0;
    double m2 = 0;
    for (std::size_t d = 0; d < chain.lengths.size(); ++d) {
      m += static_cast<double>(d) * chain.lengths[d];
      m2 += static_cast<double>(d) * static_cast<double>(d) * chain.lengths[d];
    }
    mean += term.count * m;
    variance += term.count * std::max(0.0, m2 - m * m);
  }
  return mean + 20 * std::sqrt(variance) + 20 < RollLimits::kMaxDraws;
}

}  // namespace

TotalRange TermRange(const DiceTerm& term, std::int32_t maxDraws) {
  const TermFaces faces(term);
  ValueBounds any;     // any face can end a chain: at its last draw, or as a reroll's result
  ValueBounds ending;  // the faces that end a chain before its last draw
  ValueBounds going;   // the faces that add a die (a face rerolled while matching never does)
  for (std::int32_t f = faces.Low(); f <= faces.High(); ++f) {
    any.Take(faces.Value(f));
    const bool goesOn = faces.Explodes(f) && !(term.reroll == Reroll::WhileMatching && faces.Rerolls(f));
    if (goesOn)
      going.Take(faces.Value(f));
    else if (!faces.Explodes(f))
      ending.Take(faces.Value(f));
  }
  const std::int64_t n = term.count;
  TotalRange range;
  if (!going.Any() || maxDraws <= 1) {
    const std::int64_t kept = term.KeptOf(term.count);
    range.lowest = kept * any.low;
    range.highest = kept * any.high;
    return range;
  }
  const std::int64_t most = maxDraws;  // final faces of one chain at most
  if (term.selection == Selection::None) {
    // A chain is x faces that explode, then one that ends it (any face at its last draw, or
    // when a reroll while matching runs into the limit): linear in x, so its bounds are at
    // x = 0 or at x = most - 1.
    const bool rerollEnds = term.reroll == Reroll::WhileMatching;
    const ValueBounds& first = rerollEnds ? any : ending;
    const std::int64_t low = std::min(first.low, (most - 1) * going.low + any.low);
    const std::int64_t high = std::max(first.high, (most - 1) * going.high + any.high);
    range.lowest = n * low;
    range.highest = n * high;
    return range;
  }
  // Keep or drop among exploding dice: between n and n * most final dice, any faces (a
  // bound that may be wider than the roll can reach).
  range.lowest = std::numeric_limits<std::int64_t>::max();
  range.highest = std::numeric_limits<std::int64_t>::min();
  for (const std::int64_t dice : {n, n * most}) {
    const std::int64_t kept = term.KeptOf(static_cast<std::int32_t>(dice));
    range.lowest = std::min({range.lowest, kept * any.low, kept * any.high});
    range.highest = std::max({range.highest, kept * any.high, kept * any.low});
  }
  return range;
}

TotalRange RollRange(const RollExpression& roll) {
  TotalRange range{roll.constant, roll.constant};
  for (const DiceTerm& term : roll.dice) {
    const TotalRange t = TermRange(term);
    range.lowest += term.sign > 0 ? t.lowest : -t.highest;
    range.highest += term.sign > 0 ? t.highest : -t.lowest;
  }
  return range;
}

std::optional<Distribution> ExactTermDistribution(const DiceTerm& term, std::int32_t maxDraws, double budget) {
  try {
    Budget left(budget);
    return TermDistribution(term, maxDraws, left);
  } catch (const OverBudget&) {
  } catch (const NoExactMethod&) {
  }
  return std::nullopt;
}

std::optional<Distribution> ExactDistribution(const RollExpression& roll, double budget) {
  try {
    Budget left(budget);
    // The limit of the whole roll's draws, where it can matter at all, must be out of reach.
    std::int64_t most = 0;
    for (const DiceTerm& term : roll.dice) most += std::int64_t{term.count} * term.MaxDrawsPerDie();
    if (most > RollLimits::kMaxDraws) {
      Distribution draws;
      for (const DiceTerm& term : roll.dice) {
        const ChainDraws chain = ChainDrawsOf(term, RollLimits::kMaxDrawsPerDie);
        draws = Conv(draws, Pow(Distribution(0, chain.lengths), term.count, left), left);
      }
      if (draws.AtLeast(RollLimits::kMaxDraws + 1) > OddsLimits::kNegligible) throw NoExactMethod{};
    }
    Distribution total = Distribution::Point(roll.constant);
    for (const DiceTerm& term : roll.dice) {
      const Distribution d = TermDistribution(term, RollLimits::kMaxDrawsPerDie, left);
      total = Conv(total, term.sign > 0 ? d : d.Negated(), left);
    }
    return total;
  } catch (const OverBudget&) {
  } catch (const NoExactMethod&) {
  }
  return std::nullopt;
}

double ExpectedDraws(const RollExpression& roll) {
  double draws = 0;
  for (const DiceTerm& term : roll.dice)
    draws += term.count * ChainDrawsOf(term, RollLimits::kMaxDrawsPerDie).expectedDraws;
  return draws;
}

std::int32_t SimulatedRolls(const RollExpression& roll) {
  // A keep or drop costs half as much again as its draws, over a large pool as much again
  // (the pool partly sorted).
  double cost = 0;
  for (const DiceTerm& term : roll.dice) {
    const double dice = term.count * ChainDrawsOf(term, RollLimits::kMaxDrawsPerDie).expectedDraws;
    const bool keeps = term.selection != Selection::None;
    cost += dice * (!keeps ? 1.0 : dice > OddsLimits::kLargePool ? 2.0 : 1.5);
  }
  const double draws = std::max(1.0, cost);
  return static_cast<std::int32_t>(
      std::clamp<double>(std::floor(static_cast<double>(OddsLimits::kSimulatedDraws) / draws),
                         OddsLimits::kMinSimulatedRolls, OddsLimits::kMaxSimulatedRolls));
}

namespace {

// Each term's exact mean where there is one: a sum's from one die's chain, a keep's or drop's
// among dice that do not explode from the order statistics; none where the limit of a
// roll's draws ties the terms together.
std::vector<std::optional<double>> ExactTermMeans(const RollExpression& roll) {
  std::vector<std::optional<double>> means(roll.dice.size());
  if (!RollDrawsOutOfReach(roll)) return means;
  for (std::size_t t = 0; t < roll.dice.size(); ++t) {
    means[t] = SumTermMean(roll.dice[t]);
    if (!means[t]) means[t] = KeepTermMean(roll.dice[t]);
  }
  return means;
}

struct Simulation {
  Distribution distribution;
  std::vector<double> termMeans;  // each term's simulated value, before its sign
  double chanceMargin = 0;
  double meanMargin = 0;
};

// The 95 % interval's half width in standard errors.
constexpr double kNormal95 = 1.96;

// Rolls through the roller. The terms with an exact mean are a control variate: each roll's
// weight is 1/rolls less its share of the regression on their simulated sum X, so that
// the weighted X has its exact mean and every chance the error left after X's is taken out
// (about 0.6 of the plain error for a chance near the middle of a roll near normal).
Simulation Simulate(const RollExpression& roll, std::int32_t rolls, std::uint32_t seed,
                    const std::vector<std::optional<double>>& exactMeans) {
  FastDraws draws(seed);
  RollResult result;
  Simulation simulation;
  simulation.termMeans.assign(roll.dice.size(), 0.0);
  const auto count = static_cast<std::size_t>(std::max(rolls, 0));
  std::vector<std::int64_t> totals;
  std::vector<double> control;  // the terms with an exact mean, with their signs
  std::vector<double> rest;     // the others
  totals.reserve(count);
  control.reserve(count);
  rest.reserve(count);
  double controlMean = 0;
  for (std::size_t t = 0; t < roll.dice.size(); ++t)
    if (exactMeans[t]) controlMean += roll.dice[t].sign * *exactMeans[t];
  for (std::int32_t i = 0; i < rolls; ++i) {
    Roll(roll, draws, result);
    totals.push_back(result.total);
    double x = 0;
    double y = 0;
    for (std::size_t t = 0; t < result.terms.size(); ++t) {
      simulation.termMeans[t] += result.terms[t].value;
      (exactMeans[t] ? x : y) += roll.dice[t].sign * result.terms[t].value;
    }
    control.push_back(x);
    rest.push_back(y);
  }
  if (totals.empty()) {
    simulation.distribution = Distribution(0, {});
    return simulation;
  }
  const double n = rolls;
  for (double& mean : simulation.termMeans) mean /= n;
  const auto meanAndVariance = [&](const std::vector<double>& v) {
    double m = 0;
    for (const double x : v) m += x;
    m /= n;
    double var = 0;
    for (const double x : v) var += (x - m) * (x - m);
    return std::pair{m, var / n};
  };
  const auto [xMean, xVariance] = meanAndVariance(control);
  const auto [yMean, yVariance] = meanAndVariance(rest);
  (void)yMean;
  simulation.meanMargin = kNormal95 * std::sqrt(yVariance / n);

  const auto [low, high] = std::minmax_element(totals.begin(), totals.end());
  const auto width = static_cast<std::size_t>(*high - *low + 1);
  std::vector<double> weights(width, 0.0);
  std::vector<double> shares(width, 0.0);    // each total's share of the rolls
  std::vector<double> controls(width, 0.0);  // and their X summed
  const double slope = xVariance > 0 ? (xMean - controlMean) / xVariance : 0;
  double mass = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const auto at = static_cast<std::size_t>(totals[i] - *low);
    const double w = std::max(0.0, 1 - slope * (control[i] - xMean)) / n;
    weights[at] += w;
    mass += w;
    shares[at] += 1 / n;
    controls[at] += control[i] / n;
  }
  for (double& w : weights) w /= mass;
  simulation.distribution = Distribution(*low, std::move(weights));

  // The widest interval of a chance of at least a total, over the totals: the variance of
  // its indicator I less what X explains, cov(I, X)^2 / var(X).
  double p = 0;
  double ix = 0;  // mean of I * X
  double widest = 0;
  for (std::size_t at = width; at-- > 0;) {
    p += shares[at];
    ix += controls[at];
    const double covariance = ix - p * xMean;
    const double left = p * (1 - p) - (xVariance > 0 ? covariance * covariance / xVariance : 0);
    widest = std::max(widest, left);
  }
  simulation.chanceMargin = kNormal95 * std::sqrt(widest / n);
  return simulation;
}

}  // namespace

Distribution SimulatedDistribution(const RollExpression& roll, std::int32_t rolls, std::uint32_t seed) {
  return Simulate(roll, rolls, seed, ExactTermMeans(roll)).distribution;
}

std::vector<std::int64_t> RollOdds::Modes() const {
  if (Exact() || distribution.Empty()) return distribution.Modes();
  const std::vector<double>& w = distribution.Weights();
  const auto window = static_cast<std::size_t>(
      std::max<std::int64_t>(1, std::llround(static_cast<double>(range.highest - range.lowest + 1) / 100.0)));
  if (window >= w.size()) return {distribution.Lowest() + static_cast<std::int64_t>(w.size() / 2)};
  double sum = 0;
  for (std::size_t i = 0; i < window; ++i) sum += w[i];
  double best = sum;
  std::size_t bestStart = 0;
  for (std::size_t i = window; i < w.size(); ++i) {
    sum += w[i] - w[i - window];
    if (sum > best * (1 + 1e-9)) {
      best = sum;
      bestStart = i + 1 - window;
    }
  }
  return {distribution.Lowest() + static_cast<std::int64_t>(bestStart + (window - 1) / 2)};
}

RollOdds ComputeOdds(const RollExpression& roll) {
  RollOdds odds;
  odds.range = RollRange(roll);
  if (std::optional<Distribution> exact = ExactDistribution(roll)) {
    odds.distribution = std::move(*exact);
    odds.mean = odds.distribution.Mean();
    return odds;
  }
  odds.simulatedRolls = SimulatedRolls(roll);
  const std::vector<std::optional<double>> exactMeans = ExactTermMeans(roll);
  Simulation simulation = Simulate(roll, odds.simulatedRolls, OddsLimits::kSimulationSeed, exactMeans);
  odds.distribution = std::move(simulation.distribution);
  odds.chanceMargin = simulation.chanceMargin;
  odds.meanMargin = simulation.meanMargin;
  // The average: each term's exact one where it has one.
  odds.mean = roll.constant;
  for (std::size_t t = 0; t < roll.dice.size(); ++t)
    odds.mean += roll.dice[t].sign * exactMeans[t].value_or(simulation.termMeans[t]);
  return odds;
}

std::int64_t RoundToTenths(double x) {
  const double tenths = std::abs(x) * 10.0;
  const auto rounded = static_cast<std::int64_t>(std::floor(tenths + 0.5 + 1e-7));
  return x < 0 ? -rounded : rounded;
}

Chance RoundChance(double probability, bool possible, bool certain) {
  if (!possible) return {Chance::Kind::Impossible, 0};
  if (certain) return {Chance::Kind::Certain, 1000};
  const std::int64_t tenths = RoundToTenths(probability * 100.0);
  if (tenths < 1) return {Chance::Kind::BelowTenth, 0};
  if (tenths > 999) return {Chance::Kind::AboveLastTenth, 1000};
  return {Chance::Kind::Tenths, static_cast<std::int32_t>(tenths)};
}

OddsReply AnswerQuestion(const RollExpression& roll, const OddsQuestion& question) {
  OddsReply reply;
  reply.question = question;
  reply.range = RollRange(roll);
  const std::int64_t n = question.number;
  if (question.kind != OddsQuestion::Kind::Summary) {
    const bool atLeast = question.kind == OddsQuestion::Kind::AtLeast;
    const bool possible = atLeast ? n <= reply.range.highest : n >= reply.range.lowest;
    const bool certain = atLeast ? n <= reply.range.lowest : n >= reply.range.highest;
    if (!possible || certain) {
      reply.chance = RoundChance(0, possible, certain);
      return reply;
    }
    const RollOdds odds = ComputeOdds(roll);
    reply.simulated = !odds.Exact();
    const double p = atLeast ? odds.distribution.AtLeast(n) : odds.distribution.AtMost(n);
    reply.chance = RoundChance(std::clamp(p, 0.0, 1.0), possible, certain);
    if (reply.simulated && odds.chanceMargin > OddsLimits::kTenthsMargin && reply.chance.kind == Chance::Kind::Tenths) {
      const std::int32_t whole = (reply.chance.tenths + 5) / 10 * 10;
      if (whole >= 10 && whole <= 990) reply.chance.tenths = whole;
    }
    return reply;
  }
  const RollOdds odds = ComputeOdds(roll);
  reply.simulated = !odds.Exact();
  reply.meanTenths = RoundToTenths(
      std::clamp(odds.mean, static_cast<double>(reply.range.lowest), static_cast<double>(reply.range.highest)));
  if (reply.simulated) {
    std::int64_t step = 1;  // in tenths
    while (static_cast<double>(step) / 10 < odds.meanMargin && step < 1'000'000'000) step *= 10;
    const std::int64_t sign = reply.meanTenths < 0 ? -1 : 1;
    reply.meanTenths = std::clamp(sign * ((sign * reply.meanTenths + step / 2) / step * step), reply.range.lowest * 10,
                                  reply.range.highest * 10);
  }
  reply.modes = odds.Modes();
  reply.everyTotalAlike = odds.Exact() && reply.range.highest > reply.range.lowest &&
                          static_cast<std::int64_t>(reply.modes.size()) == reply.range.highest - reply.range.lowest + 1;
  return reply;
}

}  // namespace dice

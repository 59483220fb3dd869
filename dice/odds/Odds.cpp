// SPDX-License-Identifier: GPL-3.0-or-later
#include "dice/odds/Odds.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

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
  // Stops before a long piece of work whose cost is known ahead, rather than part way into it.
  void Expect(double ops) const {
    if (ops > left_) throw OverBudget{};
  }

 private:
  double left_;
};

Distribution Conv(const Distribution& a, const Distribution& b, Budget& budget) {
  budget.Spend(ConvolveCost(a, b));
  return Convolve(a, b);
}

void AddScaled(Distribution& into, const Distribution& part, double factor, Budget& budget) {
  if (factor == 0 || part.Empty()) return;
  budget.Spend(4.0 * static_cast<double>(std::max(into.Width(), part.Width())));
  into += part.Scaled(factor);
}

Distribution Nothing() { return Distribution(0, {}); }

// n independent copies of d. Fair dice (equal weights over consecutive totals, possibly
// less than a whole: the faces of a die that do not explode) by sliding sums, scaled.
Distribution Pow(const Distribution& d, std::int32_t n, Budget& budget) {
  if (n == 0) return Distribution();
  if (d.Empty()) return Nothing();
  if (d.Flat()) {
    const double nn = n;
    budget.Spend(1.5 * nn * nn * static_cast<double>(d.Width()));
    const double scale = std::exp(nn * std::log(d.Mass()));
    return UniformSum(n, d.Lowest(), d.Highest()).Scaled(scale);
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

// log(x), with log(0) = -infinity and 0 * log(0) taken as 0 by the callers' k * Log(x).
double Log(double x) { return x > 0 ? std::log(x) : -std::numeric_limits<double>::infinity(); }
double KLog(double k, double x) { return k == 0 ? 0.0 : k * Log(x); }

// The binomial weights C(n, i) c^i (1-c)^(n-i), i = 0..n.
std::vector<double> BinomialWeights(std::int32_t n, double c) {
  std::vector<double> w(static_cast<std::size_t>(n) + 1, 0.0);
  if (c <= 0) {
    w.front() = 1;
  } else if (c >= 1) {
    w.back() = 1;
  } else {
    for (std::int32_t i = 0; i <= n; ++i)
      w[static_cast<std::size_t>(i)] = std::exp(LogChoose(n, i) + i * std::log(c) + (n - i) * std::log1p(-c));
  }
  return w;
}

// What one die of a term can do, over its faces.
class TermFaces {
 public:
  explicit TermFaces(const DiceTerm& term) : term_(term) {}

  std::int32_t Low() const { return term_.MinFace(); }
  std::int32_t High() const { return term_.MaxFace(); }
  double Each() const { return 1.0 / (High() - Low() + 1); }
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

// Σ_{j=0}^{m} C(cap-1+j, j) B^j F^(m-j), by R_m = F * R_(m-1) + C(cap-1+m, m) B^m.
Distribution CappedTail(const Distribution& B, const Distribution& F, std::int32_t m, std::int32_t cap,
                        Budget& budget) {
  // Each step convolves the sums so far (about j * F.Width() wide) with F and with B.
  const double mm = m;
  budget.Expect(mm * mm / 2 * (static_cast<double>(F.Width()) + static_cast<double>(B.Width())) * 3);
  Distribution r;  // R_0 = the certain 0
  Distribution bPower;
  double coefficient = 1;
  for (std::int32_t j = 1; j <= m; ++j) {
    coefficient *= static_cast<double>(cap - 1 + j) / j;
    r = Conv(r, F, budget);
    bPower = Conv(bPower, B, budget);
    AddScaled(r, bPower, coefficient, budget);
  }
  return r;
}

// The chance that a sequence of draws reaches cap extra events before its n-th final face:
// g^cap Σ_{j<n} C(cap-1+j, j) b^j, summed in logarithms (the binomials are huge, the
// powers tiny).
double CapReached(double g, double b, std::int32_t n, std::int32_t cap) {
  if (g <= 0) return 0;
  double sum = 0;
  for (std::int32_t j = 0; j < n; ++j) {
    const double term = std::exp(cap * std::log(g) + LogChoose(cap - 1 + j, j) + KLog(j, b));
    sum += term;
    if (j > 0 && term < sum * 1e-18 && b * (cap + j) / (j + 1) < 1) break;
  }
  return std::min(1.0, sum);
}

// The sum of n dice of a term that rerolls while matching, or not at all: every draw is an
// extra event (a reroll, weight p, adds nothing; an explosion, its face in A) or a final
// face (B), until n final faces. Once cap extra events are reached, the remaining dice are
// plain draws (F).
//   below the cap: B^n * Σ_{m<cap} C(n-1+m, m) G^m, with G = p + A (the last draw is a
//     final face; the other draws in any order);
//   at the cap: G^cap * Σ_{j<n} C(cap-1+j, j) B^j F^(n-j), j the final faces before the
//     cap-th extra event; n - j dice follow it, plain.
Distribution DrawSequenceSum(const Distribution& G, const Distribution& B, const Distribution& F, std::int32_t n,
                             std::int32_t cap, Budget& budget) {
  const double g = G.Mass();
  const double b = B.Mass();
  const bool reachesCap = CapReached(g, b, n, cap) >= 1e-18;
  if (reachesCap) {
    // The sum at the cap is the larger piece of work: known ahead, it stops a roll over the
    // bound before the sum below the cap is done.
    const double nn = n;
    budget.Expect(nn * nn / 2 * (static_cast<double>(F.Width()) + static_cast<double>(B.Width())) * 3 +
                  1.5 * nn * nn * static_cast<double>(B.Width()));
  }
  Distribution below;
  if (b > 0) {
    Distribution sum;  // Σ C(n-1+m, m) G^m
    Distribution gPower;
    double logCoefficient = 0;
    for (std::int32_t m = 1; m < cap && g > 0; ++m) {
      logCoefficient += std::log(static_cast<double>(n - 1 + m) / m);
      // The m-th part's whole chance; once the parts shrink geometrically and are
      // negligible, the rest are too.
      const double part = std::exp(logCoefficient + m * std::log(g) + n * std::log(b));
      const double ratio = g * (n + m) / (m + 1);
      if (part < 1e-18 && ratio < 0.5) break;
      gPower = Conv(gPower, G, budget);
      AddScaled(sum, gPower, std::exp(logCoefficient), budget);
    }
    below = Conv(Pow(B, n, budget), sum, budget);
  } else {
    below = Nothing();
  }
  if (!reachesCap) return below;
  Distribution at = Conv(Pow(G, cap, budget), Conv(CappedTail(B, F, n - 1, cap, budget), F, budget), budget);
  AddScaled(below, at, 1.0, budget);
  return below;
}

// The sum of n dice that reroll once (at most cap rerolls in all), none exploding.
//   below the cap: Σ_{r<cap} C(n, r) (pF)^r B^(n-r), by Horner over F and B;
//   at the cap: p^cap Σ_{j=0}^{n-cap} C(cap-1+j, j) B^j F^(n-j).
Distribution RerollOnceSum(double p, const Distribution& B, const Distribution& F, std::int32_t n, std::int32_t cap,
                           Budget& budget) {
  if (n <= cap) {
    Distribution die = F.Scaled(p);
    die += B;
    return Pow(die, n, budget);
  }
  const auto coefficient = [&](std::int32_t r) { return std::exp(LogChoose(n, r) + KLog(r, p)); };
  std::vector<Distribution> bPowers{Distribution()};
  for (std::int32_t i = 1; i < cap; ++i) bPowers.push_back(Conv(bPowers.back(), B, budget));
  // H = Σ_{r<cap} c_r F^r B^(cap-1-r), innermost first.
  Distribution h = Distribution::Point(0, coefficient(cap - 1));
  for (std::int32_t r = cap - 2; r >= 0; --r) {
    h = Conv(h, F, budget);
    AddScaled(h, bPowers[static_cast<std::size_t>(cap - 1 - r)], coefficient(r), budget);
  }
  Distribution below = Conv(Pow(B, n - cap + 1, budget), h, budget);
  const double pCap = std::exp(KLog(cap, p));
  if (pCap > 0) {
    const Distribution tail = CappedTail(B, F, n - cap, cap, budget);
    AddScaled(below, Conv(Pow(F, cap, budget), tail, budget), pCap, budget);
  }
  return below;
}

// The chance that n dice that reroll once and explode ask for more than cap extra dice,
// from the generating function of the extra dice over every sequence of draws.
double OnceExplodeCapChance(double nA, double nB, double xA, double xB, std::int32_t n, std::int32_t cap) {
  const auto size = static_cast<std::size_t>(cap) + 1;
  const auto multiply = [&](const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> c(size, 0.0);
    for (std::size_t i = 0; i < size; ++i)
      for (std::size_t j = 0; i + j < size; ++j) c[i + j] += a[i] * b[j];
    return c;
  };
  // (nA + nB z)^n, truncated.
  std::vector<double> finals(size, 0.0);
  for (std::int32_t i = 0; i <= std::min(n, cap); ++i)
    finals[static_cast<std::size_t>(i)] = std::exp(LogChoose(n, i) + KLog(n - i, nA) + KLog(i, nB));
  // Σ_X C(n-1+X, X) (xA z + xB z^2)^X, truncated.
  std::vector<double> t(size, 0.0);
  if (size > 1) t[1] = xA;
  if (size > 2) t[2] = xB;
  std::vector<double> power{1.0};
  power.resize(size, 0.0);
  std::vector<double> sum = power;
  double coefficient = 1;
  for (std::int32_t x = 1; x <= cap; ++x) {
    coefficient *= static_cast<double>(n - 1 + x) / x;
    power = multiply(power, t);
    for (std::size_t i = 0; i < size; ++i) sum[i] += coefficient * power[i];
  }
  const std::vector<double> all = multiply(finals, sum);
  double within = 0;
  for (double c : all) within += c;
  return std::max(0.0, 1 - within);
}

// Order statistics: n dice with face chances chance[i] for faces[i] (best first), the best
// keep of them summed by value. Walks the faces from the best down, keeping for each number
// m < keep of dice already placed on better faces the distribution of their values; the
// dice still to place land on this face binomially, given that they are no better.
Distribution KeepSum(const std::vector<std::int32_t>& values, const std::vector<double>& chance, std::int32_t n,
                     std::int32_t keep, Budget& budget) {
  // For each face, each number placed so far adds up to keep shifted copies of its
  // distribution (up to keep * the values' spread wide).
  const double spread = static_cast<double>(*std::max_element(values.begin(), values.end()) -
                                            *std::min_element(values.begin(), values.end()) + 1);
  budget.Expect(static_cast<double>(values.size()) * keep * keep / 2 * (4.0 * keep * spread / 2 + 60.0 * n));
  std::vector<Distribution> placed(static_cast<std::size_t>(keep), Nothing());
  placed[0] = Distribution();
  Distribution done = Nothing();
  double rest = 0;
  for (double c : chance) rest += c;
  std::size_t last = chance.size();
  while (last > 0 && chance[last - 1] == 0) --last;
  for (std::size_t f = 0; f < last; ++f) {
    if (chance[f] == 0) continue;
    const double c = f + 1 == last ? 1.0 : std::min(1.0, chance[f] / rest);
    rest -= chance[f];
    std::vector<Distribution> next(static_cast<std::size_t>(keep), Nothing());
    for (std::int32_t m = 0; m < keep; ++m) {
      const Distribution& here = placed[static_cast<std::size_t>(m)];
      if (here.Empty()) continue;
      const std::int32_t left = n - m;
      const std::int32_t need = keep - m;
      budget.Spend(60.0 * (left + 1));
      const std::vector<double> w = BinomialWeights(left, c);
      for (std::int32_t i = 0; i < need; ++i)
        AddScaled(next[static_cast<std::size_t>(m + i)], here.Shifted(std::int64_t{i} * values[f]),
                  w[static_cast<std::size_t>(i)], budget);
      double tail = 0;
      for (std::int32_t i = left; i >= need; --i) tail += w[static_cast<std::size_t>(i)];
      AddScaled(done, here.Shifted(std::int64_t{need} * values[f]), tail, budget);
    }
    placed = std::move(next);
  }
  return done;
}

Distribution TermDistribution(const DiceTerm& term, std::int32_t cap, Budget& budget) {
  const TermFaces faces(term);
  const auto all = [](std::int32_t) { return true; };
  const auto rerolls = [&](std::int32_t f) { return faces.Rerolls(f); };
  const auto explodes = [&](std::int32_t f) { return faces.Explodes(f); };
  const double p = faces.Share(rerolls);
  const double e = faces.Share(explodes);
  const std::int32_t n = term.count;
  const Distribution F = faces.Values(all);
  if (cap <= 0 && term.selection == Selection::None) return Pow(F, n, budget);

  const std::int32_t keep = term.KeptOf(n);
  if (term.selection != Selection::None && keep < n) {
    // The final faces must be independent and alike: no explosions, and the limit of
    // rerolls out of reach.
    if (e > 0) throw NoExactMethod{};
    std::vector<double> chance;
    std::vector<std::int32_t> values;
    double beyond = 0;  // the chance that the limit of rerolls changes the roll
    for (std::int32_t f = faces.Low(); f <= faces.High(); ++f) {
      values.push_back(faces.Value(f));
      switch (term.reroll) {
        case Reroll::None:
          chance.push_back(faces.Each());
          break;
        case Reroll::WhileMatching:
          chance.push_back(faces.Rerolls(f) ? 0.0 : faces.Each() / (1 - p));
          break;
        case Reroll::Once:
          chance.push_back((faces.Rerolls(f) ? 0.0 : faces.Each()) + p * faces.Each());
          break;
      }
    }
    if (term.reroll == Reroll::WhileMatching && p > 0) {
      // More than cap rerolls among n dice: a negative binomial's tail.
      double within = 0;
      for (std::int32_t k = 0; k <= cap; ++k)
        within += std::exp(LogChoose(n - 1 + k, k) + k * std::log(p) + n * std::log1p(-p));
      beyond = 1 - within;
    } else if (term.reroll == Reroll::Once && p > 0 && n > cap) {
      double within = 0;
      for (std::int32_t k = 0; k <= cap; ++k)
        within += std::exp(LogChoose(n, k) + k * std::log(p) + KLog(n - k, 1 - p));
      beyond = 1 - within;
    }
    if (beyond > OddsLimits::kNegligible) throw NoExactMethod{};
    const bool highest = term.selection == Selection::KeepHighest || term.selection == Selection::DropLowest;
    if (highest) {
      std::reverse(values.begin(), values.end());
      std::reverse(chance.begin(), chance.end());
    }
    return KeepSum(values, chance, n, keep, budget);
  }

  // A sum over every final die.
  if (p == 0 && e == 0) return Pow(F, n, budget);
  if (term.reroll != Reroll::Once) {
    const Distribution G = faces.Values([&](std::int32_t f) { return !faces.Rerolls(f) && faces.Explodes(f); }) +=
        Distribution::Point(0, p);
    const Distribution B = faces.Values([&](std::int32_t f) { return !faces.Rerolls(f) && !faces.Explodes(f); });
    return DrawSequenceSum(G, B, F, n, cap, budget);
  }
  const Distribution B = faces.Values([&](std::int32_t f) { return !faces.Rerolls(f); });
  if (e == 0) return RerollOnceSum(p, B, F, n, cap, budget);

  // Rerolled once and exploding: each slot (a die of the count or one an explosion added)
  // ends with a face that explodes or not, rerolled first or not. While the limit of extra
  // dice is out of reach the slots are independent, and the sum is that of n slots that do
  // not explode and any number that do, the last one not.
  const double nA = faces.Share([&](std::int32_t f) { return !faces.Rerolls(f) && !faces.Explodes(f); });
  const double nB = p * (1 - e);
  const double xA = faces.Share([&](std::int32_t f) { return !faces.Rerolls(f) && faces.Explodes(f); });
  const double xB = p * e;
  if (OnceExplodeCapChance(nA, nB, xA, xB, n, cap) > OddsLimits::kNegligible) throw NoExactMethod{};
  Distribution stops = faces.Values([&](std::int32_t f) { return !faces.Rerolls(f) && !faces.Explodes(f); });
  stops += faces.Values([&](std::int32_t f) { return !faces.Explodes(f); }, p);
  Distribution goes = faces.Values([&](std::int32_t f) { return !faces.Rerolls(f) && faces.Explodes(f); });
  goes += faces.Values(explodes, p);
  Distribution sum;
  Distribution goesPower;
  double coefficient = 1;
  for (std::int32_t x = 1; x <= cap; ++x) {
    coefficient *= static_cast<double>(n - 1 + x) / x;
    goesPower = Conv(goesPower, goes, budget);
    if (goesPower.Mass() * coefficient < 1e-18 && goes.Mass() * (n + x) / (x + 1) < 0.5) break;
    AddScaled(sum, goesPower, coefficient, budget);
  }
  return Conv(Pow(stops, n, budget), sum, budget);
}

// The range of n final faces' values when x of them are also followed by another die.
struct ValueBounds {
  std::int64_t low = std::numeric_limits<std::int64_t>::max();
  std::int64_t high = std::numeric_limits<std::int64_t>::min();
  void Take(std::int64_t v) {
    low = std::min(low, v);
    high = std::max(high, v);
  }
};

// Uniform draws for the simulation: the program's own draw (Lemire's multiply-and-reject) on
// SplitMix64 (Steele, Lea and Flood), each output serving two draws. Not the player's
// generator: these draws only estimate a chance, and SplitMix64 is five times faster than a
// Mersenne Twister, which is most of a simulation's time.
class Draws {
 public:
  explicit Draws(std::uint32_t seed) : state_(seed) {}
  std::int32_t Below(std::int32_t range) {
    const auto s = static_cast<std::uint32_t>(range);
    std::uint64_t m = std::uint64_t{Next()} * s;
    if (static_cast<std::uint32_t>(m) < s) {
      const std::uint32_t threshold = (0u - s) % s;
      while (static_cast<std::uint32_t>(m) < threshold) m = std::uint64_t{Next()} * s;
    }
    return static_cast<std::int32_t>(m >> 32);
  }

 private:
  std::uint32_t Next() {
    if (spare_) {
      spare_ = false;
      return static_cast<std::uint32_t>(buffer_ >> 32);
    }
    state_ += 0x9e3779b97f4a7c15u;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    buffer_ = z ^ (z >> 31);
    spare_ = true;
    return static_cast<std::uint32_t>(buffer_);
  }
  std::uint64_t state_;
  std::uint64_t buffer_ = 0;
  bool spare_ = false;
};

// One term drawn for the simulation by the rules of RollExpression.h, in the roller's order
// of draws (the tests hold the two to the same totals from the same draws), but without the
// roller's record of every die: the final faces are summed, or counted by face when the
// term keeps or drops, and the kept ones taken from the best face down (equal faces are
// worth the same, so which of them the roller keeps does not change the value).
class SimulatedTerm {
 public:
  explicit SimulatedTerm(const DiceTerm& term) : term_(term), faces_(term) {
    for (std::int32_t f = faces_.Low(); f <= faces_.High(); ++f) {
      values_.push_back(faces_.Value(f));
      rerolls_.push_back(faces_.Rerolls(f));
      explodes_.push_back(faces_.Explodes(f));
    }
    const std::size_t width = (values_.size() + kBands - 1) / kBands;
    oneFaceBands_ = width == 1;
    for (std::size_t f = 0; f < values_.size(); ++f) bandOf_.push_back(static_cast<std::uint8_t>(f / width));
  }

  std::int64_t Draw(const DieSource& source) {
    return Draw([&](std::int32_t range) { return source(range); });
  }
  std::int64_t Draw(Draws& draws) {
    return Draw([&](std::int32_t range) { return draws.Below(range); });
  }

 private:
  template <class Source>
  std::int64_t Draw(Source&& below) {
    const auto range = static_cast<std::int32_t>(values_.size());
    const bool keeping = term_.selection != Selection::None;
    const bool once = term_.reroll == Reroll::Once;
    finals_.clear();
    // A few dice are sorted as they are; many are counted in bands as well.
    const bool banding = keeping && term_.count > kFewDice;
    if (banding) {
      std::fill(bandCounts_.begin(), bandCounts_.end(), 0u);
      std::fill(bandSums_.begin(), bandSums_.end(), 0);
    }
    std::int64_t value = 0;
    std::int32_t extra = 0;
    for (std::int32_t pending = term_.count; pending > 0;) {
      --pending;
      auto face = static_cast<std::size_t>(below(range));
      if (rerolls_[face]) {
        // Set aside while it matches (once at most), as long as extra dice are left.
        while (extra < RollLimits::kMaxExtraDice) {
          ++extra;
          face = static_cast<std::size_t>(below(range));
          if (once || !rerolls_[face]) break;
        }
      }
      if (explodes_[face] && extra < RollLimits::kMaxExtraDice) {
        ++extra;
        ++pending;
      }
      if (banding) {
        finals_.push_back(static_cast<std::int32_t>(face));
        ++bandCounts_[bandOf_[face]];
        bandSums_[bandOf_[face]] += values_[face];
      } else if (keeping) {
        finals_.push_back(static_cast<std::int32_t>(face));
      } else {
        value += values_[face];
      }
    }
    if (banding)
      value = KeptByBands();
    else if (keeping)
      value = KeptOf(finals_, static_cast<std::size_t>(term_.KeptOf(static_cast<std::int32_t>(finals_.size()))));
    return term_.sign * value;
  }

  // The kept faces' values. The faces fall into at most 32 bands of neighbouring faces,
  // counted and summed as they are drawn; the bands wholly kept are taken whole from the
  // best down, and only the band where the kept dice end is sorted, partly: one more pass
  // over the dice at most, whatever the number of faces.
  std::int64_t KeptByBands() {
    auto left = static_cast<std::size_t>(term_.KeptOf(static_cast<std::int32_t>(finals_.size())));
    std::int64_t value = 0;
    for (std::size_t k = 0; k < kBands && left > 0; ++k) {
      const std::size_t band = Highest() ? kBands - 1 - k : k;
      if (bandCounts_[band] <= left) {
        value += bandSums_[band];
        left -= bandCounts_[band];
        continue;
      }
      if (oneFaceBands_) {  // the band is one face: its dice are worth the same
        value += static_cast<std::int64_t>(left) * values_[band];
        break;
      }
      edge_.clear();
      for (const std::int32_t f : finals_)
        if (bandOf_[static_cast<std::size_t>(f)] == band) edge_.push_back(f);
      value += KeptOf(edge_, left);
      left = 0;
    }
    return value;
  }

  // The values of the best keep of faces, found by a partial sort.
  std::int64_t KeptOf(std::vector<std::int32_t>& faces, std::size_t keep) const {
    const auto split = faces.begin() + static_cast<std::ptrdiff_t>(keep);
    if (Highest())
      std::nth_element(faces.begin(), split, faces.end(), std::greater<>());
    else
      std::nth_element(faces.begin(), split, faces.end());
    std::int64_t value = 0;
    for (auto f = faces.begin(); f != split; ++f) value += values_[static_cast<std::size_t>(*f)];
    return value;
  }

  bool Highest() const { return term_.selection == Selection::KeepHighest || term_.selection == Selection::DropLowest; }

  static constexpr std::int32_t kFewDice = 16;
  static constexpr std::size_t kBands = 32;

  const DiceTerm& term_;
  TermFaces faces_;
  // By face, lowest first: the face drawn is the draw 0..range-1.
  std::vector<std::int32_t> values_;
  std::vector<std::uint8_t> rerolls_;
  std::vector<std::uint8_t> explodes_;
  std::vector<std::int32_t> finals_;  // the final faces of a term that keeps or drops
  std::vector<std::int32_t> edge_;    // those of the band where the kept ones end
  std::vector<std::uint8_t> bandOf_;  // by face
  bool oneFaceBands_ = false;
  std::vector<std::size_t> bandCounts_ = std::vector<std::size_t>(kBands, 0);
  std::vector<std::int64_t> bandSums_ = std::vector<std::int64_t>(kBands, 0);
};

}  // namespace

TotalRange TermRange(const DiceTerm& term, std::int32_t maxExtra) {
  const TermFaces faces(term);
  // Any face can end a die: a face that rerolls stays once the extra dice run out, which
  // rerolling the first die maxExtra times reaches.
  ValueBounds any;
  ValueBounds stays;    // faces that end a die without the limit: they do not explode
  ValueBounds explode;  // faces that add a die
  for (std::int32_t f = faces.Low(); f <= faces.High(); ++f) {
    any.Take(faces.Value(f));
    if (faces.Explodes(f))
      explode.Take(faces.Value(f));
    else
      stays.Take(faces.Value(f));
  }
  const std::int64_t n = term.count;
  const std::int64_t cap = maxExtra;
  TotalRange range;
  const bool explodes = explode.low <= explode.high;
  if (!explodes) {
    const std::int64_t kept = term.KeptOf(term.count);
    range.lowest = kept * any.low;
    range.highest = kept * any.high;
    return range;
  }
  if (term.selection == Selection::None) {
    // x explosions then n final faces; the total is linear in x, so its bounds are at x = 0
    // (final faces that do not explode, or any once rerolls used up the extra dice) or at
    // x = cap (any final faces).
    const bool rerollsReachCap = term.reroll == Reroll::WhileMatching || (term.reroll == Reroll::Once && n > cap);
    const ValueBounds& none = rerollsReachCap ? any : stays;
    range.lowest = std::min(n * none.low, cap * explode.low + n * any.low);
    range.highest = std::max(n * none.high, cap * explode.high + n * any.high);
    return range;
  }
  // Keep or drop among exploding dice: between n and n + cap final dice, any faces (a bound
  // that may be wider than the roll can reach).
  range.lowest = std::numeric_limits<std::int64_t>::max();
  range.highest = std::numeric_limits<std::int64_t>::min();
  for (const std::int64_t dice : {n, n + cap}) {
    const std::int64_t kept = term.KeptOf(static_cast<std::int32_t>(dice));
    range.lowest = std::min(range.lowest, kept * any.low);
    range.highest = std::max(range.highest, kept * any.high);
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

std::optional<Distribution> ExactTermDistribution(const DiceTerm& term, std::int32_t maxExtra, double budget) {
  try {
    Budget left(budget);
    return TermDistribution(term, maxExtra, left);
  } catch (const OverBudget&) {
  } catch (const NoExactMethod&) {
  }
  return std::nullopt;
}

std::optional<Distribution> ExactDistribution(const RollExpression& roll, double budget) {
  try {
    Budget left(budget);
    Distribution total = Distribution::Point(roll.constant);
    for (const DiceTerm& term : roll.dice) {
      const Distribution d = TermDistribution(term, RollLimits::kMaxExtraDice, left);
      total = Conv(total, term.sign > 0 ? d : d.Negated(), left);
    }
    return total;
  } catch (const OverBudget&) {
  } catch (const NoExactMethod&) {
  }
  return std::nullopt;
}

std::int32_t SimulatedRolls(const RollExpression& roll) {
  const std::int64_t dice = std::max<std::int64_t>(1, roll.MaxDiceDrawn());
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      OddsLimits::kSimulatedDice / dice, OddsLimits::kMinSimulatedRolls, OddsLimits::kMaxSimulatedRolls));
}

std::int64_t SimulatedTotal(const RollExpression& roll, const DieSource& source) {
  std::int64_t total = roll.constant;
  for (const DiceTerm& t : roll.dice) total += SimulatedTerm(t).Draw(source);
  return total;
}

Distribution SimulatedDistribution(const RollExpression& roll, std::int32_t rolls, std::uint32_t seed) {
  Draws draws(seed);
  std::vector<SimulatedTerm> terms(roll.dice.begin(), roll.dice.end());
  std::vector<std::int64_t> totals;
  totals.reserve(static_cast<std::size_t>(std::max(rolls, 0)));
  for (std::int32_t i = 0; i < rolls; ++i) {
    std::int64_t total = roll.constant;
    for (SimulatedTerm& t : terms) total += t.Draw(draws);
    totals.push_back(total);
  }
  if (totals.empty()) return Distribution(0, {});
  const auto [low, high] = std::minmax_element(totals.begin(), totals.end());
  std::vector<double> weights(static_cast<std::size_t>(*high - *low + 1), 0.0);
  const double each = 1.0 / static_cast<double>(rolls);
  for (const std::int64_t t : totals) weights[static_cast<std::size_t>(t - *low)] += each;
  return Distribution(*low, std::move(weights));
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
    return odds;
  }
  odds.simulatedRolls = SimulatedRolls(roll);
  odds.distribution = SimulatedDistribution(roll, odds.simulatedRolls, OddsLimits::kSimulationSeed);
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

}  // namespace dice

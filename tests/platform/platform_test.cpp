// SPDX-License-Identifier: GPL-3.0-or-later
// The generator's draws, the error box's text and where ShowException sends it.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Exception.h"
#include "platform/Random.h"

namespace {

std::vector<std::int32_t> Draws(std::uint32_t seed, std::int32_t range, int count) {
  SetRandSeed(seed);
  std::vector<std::int32_t> out;
  for (int i = 0; i < count; ++i) out.push_back(Random(range));
  return out;
}

}  // namespace

TEST(Random, FixedSeedIsReproducibleOnEveryStandardLibrary) {
  EXPECT_EQ(Draws(42, 20, 1000), Draws(42, 20, 1000));
  EXPECT_NE(Draws(42, 20, 100), Draws(43, 20, 100));
  // std::mt19937's output is fixed by the C++ standard and the draw is our own, so these
  // values hold on any platform; a change here changes every seeded roll.
  EXPECT_EQ(Draws(1, 6, 12), (std::vector<std::int32_t>{2, 5, 4, 5, 0, 0, 1, 5, 0, 1, 0, 2}));
  EXPECT_EQ(Draws(1, 100, 6), (std::vector<std::int32_t>{41, 99, 72, 93, 0, 12}));
}

// A run seeded by Randomize can be repeated from the seed it reports.
TEST(Random, RandSeedRepeatsAClockSeededRun) {
  Randomize();
  const std::uint32_t seed = RandSeed();
  std::vector<std::int32_t> first;
  for (int i = 0; i < 50; ++i) first.push_back(Random(1 << 30));
  EXPECT_EQ(Draws(seed, 1 << 30, 50), first);
  EXPECT_EQ(RandSeed(), seed);
  SetRandSeed(seed + 1);
  EXPECT_EQ(RandSeed(), seed + 1);
}

TEST(Random, EveryValueIsInRange) {
  for (std::int32_t range : {1, 2, 3, 6, 7, 20, 100, 1000, 0x60000000, std::numeric_limits<std::int32_t>::max()}) {
    SetRandSeed(7);
    bool inRange = true;
    for (int i = 0; i < 20000; ++i) {
      const std::int32_t v = Random(range);
      inRange = inRange && v >= 0 && v < range;
    }
    EXPECT_TRUE(inRange) << range;
  }
  SetRandSeed(7);
  for (std::int32_t range : {1, 0, -1, std::numeric_limits<std::int32_t>::min()}) {
    for (int i = 0; i < 100; ++i) ASSERT_EQ(Random(range), 0) << range;
  }
}

// Chi-square of draws sorted into equal bins, with a fixed seed (so the test is exact, not
// flaky). 3 * 2^29 is the range where taking the generator's output modulo the range would
// favour the lower two thirds by 3:2; a die size is where players would notice.
TEST(Random, NoBiasForRangesThatAreNotPowersOfTwo) {
  const struct {
    std::int32_t range;
    int bins;
    double critical;  // chi-square at p = 0.001 for bins - 1 degrees of freedom
  } cases[] = {
      {6, 6, 20.52},
      {20, 20, 43.82},
      {100, 100, 148.23},
      {3 << 29, 3, 13.82},
  };
  for (const auto& c : cases) {
    constexpr int kDraws = 120000;
    SetRandSeed(2024);
    std::vector<int> counts(static_cast<std::size_t>(c.bins), 0);
    for (int i = 0; i < kDraws; ++i) {
      const auto v = static_cast<std::int64_t>(Random(c.range));
      ++counts[static_cast<std::size_t>(v * c.bins / c.range)];
    }
    const double expected = static_cast<double>(kDraws) / c.bins;
    double chi2 = 0;
    for (int n : counts) chi2 += (n - expected) * (n - expected) / expected;
    EXPECT_LT(chi2, c.critical) << "range " << c.range;
  }
}

TEST(ExceptionDisplayText, AddsAFullStopOnlyAfterCharactersThatSortAfterIt) {
  // ASCII: space ! " # $ % & ' ( ) * + , - sort before '.'; / 0-9 : ; < = > ? @ A-Z a-z after.
  const struct {
    const char* message;
    const char* shown;
  } cases[] = {
      {"Speech Engine not selected", "Speech Engine not selected."},
      {"x.", "x."},
      {"(x)", "(x)"},
      {"", ""},
      {"abc!", "abc!"},
      {"trailing space ", "trailing space "},
      {"a, b,", "a, b,"},
      {"minus -", "minus -"},
      {"path/", "path/."},
      {"Code 42", "Code 42."},
      {"Why?", "Why?."},
      {"x:", "x:."},
      {"Zevrin", "Zevrin."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::ExceptionDisplayText(QString::fromUtf8(c.message)), QString::fromUtf8(c.shown)) << c.message;
  }
  EXPECT_EQ(platform::ExceptionDisplayText(QStringLiteral("café")), QStringLiteral("café."));
}

namespace {
QStringList g_displayed;
void RecordDisplay(const QString& text) { g_displayed.append(text); }
void ThrowingDisplay(const QString&) { throw std::runtime_error("display failed"); }
}  // namespace

TEST(ShowException, GoesToStderrUntilADisplayIsInstalled) {
  testing::internal::CaptureStderr();
  ShowException(QStringLiteral("Speech Engine not selected"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Speech Engine not selected.\n");

  g_displayed.clear();
  const platform::ExceptionDisplay before = platform::SetExceptionDisplay(RecordDisplay);
  testing::internal::CaptureStderr();
  ShowException(Exception(std::string("No speech engines installed.")));
  platform::RunGuarded([] { throw std::logic_error("caf\xc3\xa9"); });
  platform::RunGuarded([] { throw 42; });
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(g_displayed, (QStringList{QStringLiteral("No speech engines installed."), QStringLiteral("café."),
                                      QStringLiteral("Unknown error.")}));

  // Putting the earlier display back (or nullptr, the default) returns to stderr.
  EXPECT_EQ(platform::SetExceptionDisplay(before), &RecordDisplay);
  testing::internal::CaptureStderr();
  ShowException(QStringLiteral("x"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "x.\n");
}

TEST(ShowException, ACaptureTakesTheTextsAndNestsOverTheDisplay) {
  g_displayed.clear();
  const platform::ExceptionDisplay before = platform::SetExceptionDisplay(RecordDisplay);
  {
    platform::ExceptionCapture outer;
    {
      platform::ExceptionCapture inner;
      ShowException(QStringLiteral("first"));
      EXPECT_EQ(inner.Shown(), QStringList{QStringLiteral("first.")});
    }
    ShowException(QStringLiteral("second"));
    EXPECT_EQ(outer.Shown(), QStringList{QStringLiteral("second.")});
  }
  ShowException(QStringLiteral("third"));
  EXPECT_EQ(g_displayed, QStringList{QStringLiteral("third.")});
  platform::SetExceptionDisplay(before);
}

TEST(ShowException, ADisplayThatThrowsIsContained) {
  const platform::ExceptionDisplay before = platform::SetExceptionDisplay(ThrowingDisplay);
  EXPECT_NO_THROW(ShowException(QStringLiteral("lost")));
  EXPECT_NO_THROW(platform::RunGuarded([] { throw Exception(std::string("also lost")); }));
  platform::SetExceptionDisplay(before);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the player's controls on their own: the history walked by ear, the rate and
// voice steps, the second press that replaces a saved roll, the digit of a Control key.
#include <gtest/gtest.h>

#include <QKeyEvent>

#include <optional>
#include <string>

#include "ui/PlayerControls.h"

namespace {

using ui::HistoryReview;
using Move = HistoryReview::Move;
using Kind = HistoryReview::Step::Kind;

std::string Show(const HistoryReview::Step& step) {
  switch (step.kind) {
    case Kind::empty:
      return "empty";
    case Kind::first:
      return "first";
    case Kind::last:
      return "last";
    case Kind::entry:
      break;
  }
  return std::to_string(step.position) + " of " + std::to_string(step.count) + ": " + step.line.toStdString();
}

TEST(HistoryReview, WalksTheEntriesAndSaysWhereTheEndsAre) {
  HistoryReview review;
  EXPECT_EQ(Show(review.Go(Move::older)), "empty");
  EXPECT_EQ(Show(review.Go(Move::newest)), "empty");
  EXPECT_EQ(review.LastSpoken(), QString());

  for (const char* line : {"1d20 rolled 4", "2d6 rolled 7", "1d8 rolled 3"}) review.Add(QString::fromLatin1(line));
  EXPECT_EQ(review.LastSpoken(), QStringLiteral("1d8 rolled 3")) << "the newest, just heard";
  const std::pair<Move, const char*> steps[] = {
      {Move::newer, "last"},  // the newest was just rolled
      {Move::older, "2 of 3: 2d6 rolled 7"},
      {Move::older, "1 of 3: 1d20 rolled 4"},
      {Move::older, "first"},
      {Move::newer, "2 of 3: 2d6 rolled 7"},
      {Move::newest, "3 of 3: 1d8 rolled 3"},
      {Move::newer, "last"},
      {Move::oldest, "1 of 3: 1d20 rolled 4"},
      {Move::oldest, "1 of 3: 1d20 rolled 4"},
      {Move::older, "first"},
  };
  for (const auto& [move, expected] : steps) EXPECT_EQ(Show(review.Go(move)), expected);
  EXPECT_EQ(review.LastSpoken(), QStringLiteral("1d20 rolled 4")) << "an end's cue speaks no entry";

  review.Add(QStringLiteral("1d4 rolled 2"));
  EXPECT_EQ(review.LastSpoken(), QStringLiteral("1d4 rolled 2"));
  EXPECT_EQ(Show(review.Go(Move::older)), "3 of 4: 1d8 rolled 3") << "a new roll starts again from the newest";
}

TEST(StepRate, ATenthOfTheRangeUpToTheLimit) {
  struct Case {
    std::uint32_t rate, minimum, maximum;
    bool faster;
    std::optional<std::uint32_t> next;
  };
  const Case cases[] = {
      {175, 80, 450, true, 212}, {175, 80, 450, false, 138}, {440, 80, 450, true, 450}, {450, 80, 450, true, {}},
      {100, 80, 450, false, 80}, {80, 80, 450, false, {}},   {900, 80, 450, true, {}},  {900, 80, 450, false, 413},
      {5, 0, 9, true, 6},        {5, 5, 5, true, {}},        {5, 9, 0, true, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ui::StepRate(c.rate, c.minimum, c.maximum, c.faster), c.next)
        << c.rate << " in " << c.minimum << ".." << c.maximum << (c.faster ? " faster" : " slower");
}

TEST(StepVoice, GoesRoundTheList) {
  const struct {
    int current, count;
    bool next;
    int expected;
  } cases[] = {{0, 3, true, 1},  {2, 3, true, 0}, {0, 3, false, 2}, {1, 3, false, 0},
               {-1, 3, true, 0}, {0, 1, true, 0}, {0, 0, true, -1}};
  for (const auto& c : cases)
    EXPECT_EQ(ui::StepVoice(c.current, c.count, c.next), c.expected) << c.current << " of " << c.count;
}

TEST(SaveConfirmation, ASecondPressOfTheSameSlotInTimeReplaces) {
  using namespace std::chrono_literals;
  ui::SaveConfirmation confirm;
  const ui::SaveConfirmation::Clock::time_point t0{};
  EXPECT_TRUE(confirm.Press(3, false, t0)) << "a free slot saves at once";
  EXPECT_FALSE(confirm.Press(3, true, t0));
  EXPECT_TRUE(confirm.Press(3, true, t0 + 2000ms));
  EXPECT_FALSE(confirm.Press(3, true, t0 + 3000ms)) << "the confirmation is used up";
  EXPECT_FALSE(confirm.Press(3, true, t0 + 5001ms)) << "too late: asked again";
  EXPECT_FALSE(confirm.Press(4, true, t0 + 5002ms)) << "another slot asks for itself";
  EXPECT_FALSE(confirm.Press(3, true, t0 + 5003ms));
  EXPECT_TRUE(confirm.Press(3, true, t0 + 5004ms));
}

TEST(DigitRowKey, TheDigitWhateverShiftMadeOfIt) {
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
  const struct {
    const char* what;
    int key;
    Qt::KeyboardModifiers modifiers;
    quint32 scanCode;
    bool keycodes;
    int digit;
  } cases[] = {
      {"Ctrl+1", Qt::Key_1, ctrl, 10, true, 1},
      {"Ctrl+1 without a scan code (offscreen)", Qt::Key_1, ctrl, 0, false, 1},
      {"Ctrl+Shift+1 on a US layout, X11", Qt::Key_Exclam, ctrlShift, 10, true, 1},
      {"Ctrl+Shift+2 on a German layout, X11", Qt::Key_QuoteDbl, ctrlShift, 11, true, 2},
      {"Ctrl+1 on AZERTY, X11", Qt::Key_Ampersand, ctrl, 10, true, 1},
      {"Ctrl+Shift+9", Qt::Key_ParenLeft, ctrlShift, 18, true, 9},
      {"Ctrl+Shift+0", Qt::Key_ParenRight, ctrlShift, 19, true, 0},
      {"'!' where scan codes mean nothing", Qt::Key_Exclam, ctrlShift, 10, false, -1},
      {"Ctrl+Q", Qt::Key_Q, ctrl, 24, true, -1},
      {"the keypad's 3", Qt::Key_3, ctrl | Qt::KeypadModifier, 89, true, -1},
  };
  for (const auto& c : cases) {
    const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.scanCode, 0, 0);
    EXPECT_EQ(ui::DigitRowKey(event, c.keycodes), c.digit) << c.what;
  }
}

}  // namespace

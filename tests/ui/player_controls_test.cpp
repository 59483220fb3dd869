// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the window's own controls: the rate and voice steps, the digit of a Control key.
#include <gtest/gtest.h>

#include <QKeyEvent>

#include <optional>

#include "ui/PlayerControls.h"

namespace {

// Feeds tables of inputs to three functions that need no window: the next speech rate, the next
// voice index, and the digit a Control key stands for. Each has its own answer for "nothing to
// do": an empty optional for the rate, -1 for the voice and the digit.
TEST(StepRate, ATenthOfTheRangeUpToTheLimit) {
  struct Case {
    std::uint32_t rate, minimum, maximum;
    bool faster;
    std::optional<std::uint32_t> next;
  };
  // In 80..450 a tenth is 37, so 175 goes to 212 or 138, and 440 stops at 450. A rate outside the
  // range is brought to the limit first: 900 slower is 450 - 37 = 413. In 0..9 the tenth rounds
  // down to 0, so the step is 1. Equal or reversed limits give no step.
  const Case cases[] = {
      {175, 80, 450, true, 212}, {175, 80, 450, false, 138}, {440, 80, 450, true, 450}, {450, 80, 450, true, {}},
      {100, 80, 450, false, 80}, {80, 80, 450, false, {}},   {900, 80, 450, true, {}},  {900, 80, 450, false, 413},
      {5, 0, 9, true, 6},        {5, 5, 5, true, {}},        {5, 9, 0, true, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ui::StepRate(c.rate, c.minimum, c.maximum, c.faster), c.next)
        << c.rate << " in " << c.minimum << ".." << c.maximum << (c.faster ? " faster" : " slower");
}

// Both ends wrap. A current index of -1 goes to the first voice, and an empty list gives -1.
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

// When scan codes count, 10 to 18 are the digits 1 to 9 and 19 is 0, whatever character the layout
// made. Otherwise only the key code decides, so '!' is no digit.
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

// SPDX-License-Identifier: GPL-3.0-or-later
// The digit of a Control key by its place on the keyboard (the rate and voice steps are
// tests/dice/player_keys_test.cpp's).
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "ui/PlayerControls.h"

namespace {

// Feeds hand-built key events to ui::DigitRowKey and checks the digit it returns, read from the Qt
// key or, where Shift or the layout made a symbol of it, from the scan code.
TEST(DigitRowKey, TheDigitWhateverShiftMadeOfIt) {
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
  const struct {
    const char* what;
    int key;
    Qt::KeyboardModifiers modifiers;
    // With keycodes true, 10 gives 1, 11 gives 2, 18 gives 9 and 19 gives 0.
    quint32 scanCode;
    // Whether scanCode may decide: Key_Exclam with code 10 gives 1 when true, -1 when false.
    bool keycodes;
    // -1 stands for no digit, as 0 is a real result.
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

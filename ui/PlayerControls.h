// SPDX-License-Identifier: GPL-3.0-or-later
// The digit of a Control key whatever the keyboard layout makes of Shift with it (the rules of
// the player's keys themselves are dice::PlayerKeys').
#pragma once

class QKeyEvent;

namespace ui {

// The digit 0 to 9 of a key of the main row, for Control and Control+Shift: the key itself
// when it is a digit, else, where scanCodesAreKeycodes, the key's place on the keyboard (its
// scan code), since with Shift most layouts send '!', '"' or '&' there, and AZERTY sends '&'
// even without it. -1 for any other key, and for the keypad.
int DigitRowKey(const QKeyEvent& key, bool scanCodesAreKeycodes);

// Whether the platform's scan codes are X keycodes (evdev code + 8): true on X11 and Wayland.
bool ScanCodesAreKeycodes();

}  // namespace ui

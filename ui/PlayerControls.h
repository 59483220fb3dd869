// SPDX-License-Identifier: GPL-3.0-or-later
// The rules behind the window's own controls, without widgets or speech: the rate and voice
// steps, what the settings file holds now of the rate and a saved roll, and the digit of a
// Control key whatever the keyboard layout makes of Shift with it.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

#include "dice/DiceNotation.h"

class QKeyEvent;

namespace ui {

// The rate one step faster or slower within the voice's range: a tenth of the range (at least
// one word a minute), stopping at the limit; none when already there.
std::optional<std::uint32_t> StepRate(std::uint32_t rate, std::uint32_t minimum, std::uint32_t maximum, bool faster);

// The index of the voice after (or before) current in a list of count voices, going round at
// the ends; current -1 (not in the list) starts from the first.
int StepVoice(int current, int count, bool next);

// A rate another program wrote into the settings file, where it is a whole number within the
// voice's range; none otherwise (the rate in use then stays the one to step from).
std::optional<std::uint32_t> RateFromFile(const QString& text, std::uint32_t minimum, std::uint32_t maximum);

// The saved rolls with the slot's entry as another program left it in the settings file: its
// roll, or the slot empty where the entry was taken away or cannot be read.
std::vector<dice::SavedRoll> WithFileRoll(std::vector<dice::SavedRoll> rolls, int slot, const QString& value);

// The digit 0 to 9 of a key of the main row, for Control and Control+Shift: the key itself
// when it is a digit, else, where scanCodesAreKeycodes, the key's place on the keyboard (its
// scan code), since with Shift most layouts send '!', '"' or '&' there, and AZERTY sends '&'
// even without it. -1 for any other key, and for the keypad.
int DigitRowKey(const QKeyEvent& key, bool scanCodesAreKeycodes);

// Whether the platform's scan codes are X keycodes (evdev code + 8): true on X11 and Wayland.
bool ScanCodesAreKeycodes();

}  // namespace ui

// SPDX-License-Identifier: GPL-3.0-or-later
// The help a player can find: F1's instructions with the sentence that leads on to Shift+F1,
// the parts Shift+F1 speaks one at each press (each short enough to hear in one go), and the
// short answer of a key that has no use. Context TMain, as the other phrases of the window.
#pragma once

#include <QString>

namespace dice {

class HelpPhrases {
 public:
  // How many parts Shift+F1 has; it speaks them in turn and then starts again.
  static constexpr int kSections = 5;
  // F1: the instructions, then the sentence naming Shift+F1.
  static QString Instructions();
  // Shift+F1's part at index 0 ... kSections - 1: the dice keys, the roll line and odds,
  // review and copy, voice and speed, the saved rolls.
  static QString Section(int index);
  // A key with no use: one short phrase that points to F1.
  static QString NoUse();
};

}  // namespace dice

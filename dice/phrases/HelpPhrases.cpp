// SPDX-License-Identifier: GPL-3.0-or-later
#include "dice/phrases/HelpPhrases.h"

#include <QCoreApplication>

#include "dice/phrases/RollPhrases.h"

namespace dice {

namespace {
// Calls name it dice::HelpText: lupdate resolves a qualified name without seeing the header.
class HelpText {
  Q_DECLARE_TR_FUNCTIONS(TMain)
};
}  // namespace

QString HelpPhrases::Instructions() {
  return RollPhrases::Help() + QLatin1Char(' ') +
         //: Follows the instructions of F1: the key for the rest of the help.
         dice::HelpText::tr(
             "Shift F1 tells the other keys, one part at each press: the roll line and its odds, the history, the "
             "voice and the saved rolls.");
}

QString HelpPhrases::Section(int index) {
  // Each part is heard in under 15 seconds at the voice's own rate.
  switch (index) {
    case 0:
      //: The first part of Shift+F1's help.
      return dice::HelpText::tr(
          "Part 1 of 5, the dice keys. F2 to F9 pick a die, again to stack, Shift for another kind. Then plus "
          "or minus with digits; A advantage, D disadvantage; Backspace takes back.");
    case 1:
      return dice::HelpText::tr(
          "Part 2 of 5, the roll line. Slash opens it: type a roll such as 4d6kh3, then Enter. A question mark "
          "and a number after it asks the odds instead. Escape leaves it.");
    case 2:
      return dice::HelpText::tr(
          "Part 3 of 5, the history. Page Up and Down read it, Home and End its ends. Space reads the dice, R "
          "rolls again, Enter repeats, Control C copies, Control T shares, Control Shift Delete clears it.");
    case 3:
      return dice::HelpText::tr(
          "Part 4 of 5, the voice. Control Up and Down, faster or slower; with Shift, another voice; Control B, "
          "brief speech. Control alone stops the speech. Control plus and minus zoom. Escape quits.");
    default:
      return dice::HelpText::tr(
          "Part 5 of 5, the roll book. Control 1 to 9 rolls a saved roll, with Shift saves the last roll there; "
          "Control Shift 0 reads them. On the roll line: a name rolls it, name equals roll saves, name equals "
          "deletes.");
  }
}

//: A key that does nothing in the window.
QString HelpPhrases::NoUse() { return dice::HelpText::tr("No use here; F1 for help."); }

}  // namespace dice

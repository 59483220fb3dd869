// SPDX-License-Identifier: GPL-3.0-or-later
// Which key presses the window has no use for, so that no key meets silence: the window
// answers each with a short phrase that points to F1 (dice::RollKeys::NoUse).
#pragma once

class QKeyEvent;

namespace ui {

// True for a key that none of the window's keys, shortcuts or the history's own reading and
// selecting uses: a letter, sign or other key the roll does not take (x, q, Tab, Insert,
// Delete, F10 to F12, the Menu key). Never a key alone of Shift, Control, Alt or the like,
// nor a chord with Control, Alt or Meta, nor Enter. The arrow keys read the history for a
// screen reader: they are spare only where none runs (screenReader false), and never with
// Shift, which selects text.
bool IsSpareKey(const QKeyEvent& key, bool screenReader);

// True for a key that moves the history's caret (the arrows): answered when spare, and still
// passed on to the history.
bool MovesCaret(const QKeyEvent& key);

}  // namespace ui

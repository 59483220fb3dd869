// SPDX-License-Identifier: GPL-3.0-or-later
// A history line as the history pane shows it: the words inside a roll's brackets ('1 dropped',
// '3 écarté') held to their die by no-break spaces, so that a line breaks only after a comma
// or outside the brackets. The text a screen reader reads and the copied roll are not changed:
// the pane's plain text gives a no-break space as a space.
#pragma once

#include <QString>

namespace ui {

QString ShownHistoryLine(const QString& line);

}  // namespace ui

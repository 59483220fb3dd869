// SPDX-License-Identifier: GPL-3.0-or-later
// The voices as --list-voices prints them.
#pragma once

#include <QStringList>

namespace app {

// "mode name<TAB>language" for each mode, in enumeration order (the first is the one the window
// selects by default); the modes read before a failing call when the enumerator fails. Needs
// the speech runtime's classes registered and the calling thread in its COM apartment.
QStringList VoiceList();

}  // namespace app

// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program's settings file lives: an INI file the player writes by hand, found under
// the XDG configuration folder as tumblewick/tumblewick.conf ($XDG_CONFIG_HOME, ~/.config when
// unset). Top-level keys: voice, rate, brief; section [rolls]: saved rolls. The program reads it
// once at start (app/SettingsFile) and writes the keys the player changes from the window
// (app/SettingsWriter).
#pragma once

#include <QString>

namespace platform {

// The file's path. Any thread.
QString SettingsPath();

// Where the history is kept across sessions: tumblewick/history.jsonl under the XDG state
// folder ($XDG_STATE_HOME when it is an absolute path, ~/.local/state otherwise). Any thread.
QString HistoryPath();

}  // namespace platform

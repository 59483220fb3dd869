// SPDX-License-Identifier: GPL-3.0-or-later
// The saved rolls of the settings file's [rolls] section, for the program's entry.
#pragma once

#include <QString>

#include <cstdio>
#include <vector>

#include "dice/DiceNotation.h"

namespace app {

// Reads the saved rolls from the settings file at path (the program passes
// platform::SettingsPath()). A missing file has none; an unreadable file and every bad entry
// are reported on errors, one line each, and left out.
std::vector<dice::SavedRoll> LoadSavedRolls(const QString& path, std::FILE* errors);

}  // namespace app

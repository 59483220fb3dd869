// SPDX-License-Identifier: GPL-3.0-or-later
// What the window hands to the settings file when the player changes a setting from the
// keyboard (dice/play/SettingChange.h), by the names the program's entry knows.
#pragma once

#include "dice/play/SettingChange.h"

namespace ui {

// A key of the settings file and its new value (dice::SettingChange), the writer that keeps
// changes (dice::SettingsKeeper: empty, or why they could not be kept), and the question of
// what another program changed there since (dice::SettingsCheck).
using SettingChange = dice::SettingChange;
using SettingsSaver = dice::SettingsKeeper;
using SettingsCheck = dice::SettingsCheck;

}  // namespace ui

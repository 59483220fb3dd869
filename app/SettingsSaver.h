// SPDX-License-Identifier: GPL-3.0-or-later
// The window's changes (rate, voice, brief speech, saved rolls) kept in the settings file the
// moment they are made, through the settings writer: only their own lines change.
#pragma once

#include <QString>

#include "ui/SettingChange.h"

namespace app {

// Writes each change into the settings file at path (the program passes
// platform::SettingsPath()), reading the file as it is at that moment.
ui::SettingsSaver MakeSettingsSaver(const QString& path);

}  // namespace app

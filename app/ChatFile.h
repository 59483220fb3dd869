// SPDX-License-Identifier: GPL-3.0-or-later
// The table's chat from the settings file: its [share] section read, and the file kept readable
// by its owner alone (mode 0600) once it holds the chat's address, which is a secret.
#pragma once

#include <QString>

#include "app/SettingsDocument.h"
#include "share/ChatSettings.h"

namespace app {

// The chat the settings document's [share] section names, with the warnings for standard error
// (file text in them escaped for the terminal); a file at path whose [share] section holds a url
// and that others may read (or write) is set to mode 0600 (a symbolic link is followed to a
// regular file of the user's), which a warning says.
share::ChatSetup ReadChat(const SettingsDocument& document, const QString& path);

}  // namespace app

// SPDX-License-Identifier: GPL-3.0-or-later
// The program's settings file: an INI file the player writes by hand, found under the XDG
// configuration folder as tumblewick/tumblewick.conf ($XDG_CONFIG_HOME, ~/.config when unset).
// Top-level keys (the INI file's [General] section): voice, rate; section [rolls]: saved rolls.
// The program only reads it: nothing here creates, changes or writes the file.
#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

#include <memory>

namespace platform {

// The settings file, opened for reading (QSettings in INI format, user scope). Read values with
// value(); check status() for a file that exists but cannot be read or parsed. Never call
// setValue() or remove() on it. Any thread; each call opens its own object.
std::unique_ptr<QSettings> OpenSettings();

// The file's path, for messages.
QString SettingsPath();

// A value as the player wrote it: INI files split an unquoted value at its commas, so a list is
// joined back with ", " ("English (America, New York City)" stays whole); empty when the key is
// absent.
QString SettingText(const QSettings& settings, const QString& key);

}  // namespace platform

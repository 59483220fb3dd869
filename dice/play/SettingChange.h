// SPDX-License-Identifier: GPL-3.0-or-later
// What the player's keys hand to the settings file when the player changes a setting from the
// keyboard; the program's entry provides the writer.
#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace dice {

// A key of the settings file: its section ("" for the top of the file), its name, and its value
// as the player would write it; or, with remove, the key taken out of the file.
struct SettingChange {
  QString section;
  QString key;
  QString value;
  bool remove = false;
  bool operator==(const SettingChange&) const = default;
};

// Keeps changes in the settings file; returns empty, or why they could not be kept (one phrase,
// spoken after 'could not save: ').
using SettingsKeeper = std::function<QString(const std::vector<SettingChange>&)>;

// Reads the settings file again before a key replaces what it keeps there: the value of a key
// (section "" for the top) where another program changed it since the program last read or
// wrote it, empty when it was taken away; none when it is as the program knows it.
using SettingsCheck = std::function<std::optional<QString>(const QString& section, const QString& key)>;

}  // namespace dice

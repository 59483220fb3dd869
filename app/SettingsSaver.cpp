// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SettingsSaver.h"

#include <vector>

#include "app/SettingsWriter.h"

namespace app {

QString SettingValueText(const QString& value) {
  // The reader trims a value and takes a value wholly in double quotes without them.
  if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
    return QLatin1Char('"') + value + QLatin1Char('"');
  return value;
}

ui::SettingsSaver MakeSettingsSaver(const QString& path) {
  return [path](const std::vector<ui::SettingChange>& changes) {
    std::vector<SettingLine> lines;
    for (const ui::SettingChange& change : changes)
      lines.push_back({change.section, change.key, SettingValueText(change.value)});
    return SaveSettingsFile(path, lines);
  };
}

}  // namespace app

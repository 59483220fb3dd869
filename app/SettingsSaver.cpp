// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SettingsSaver.h"

#include <vector>

#include "app/SettingsWriter.h"

namespace app {

ui::SettingsSaver MakeSettingsSaver(const QString& path) {
  return [path](const std::vector<ui::SettingChange>& changes) {
    std::vector<SettingLine> lines;
    for (const ui::SettingChange& change : changes) lines.push_back({change.section, change.key, change.value});
    return SaveSettingsFile(path, lines);
  };
}

}  // namespace app

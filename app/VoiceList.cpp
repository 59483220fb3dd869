// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/VoiceList.h"

#include <QString>

#include <vector>

#include "platform/speechapi/Modes.h"

namespace app {

QStringList VoiceList() {
  std::vector<TTSMODEINFOA> modes;
  (void)ReadInstalledModes(modes);  // a failure lists what was read before it
  QStringList lines;
  for (const TTSMODEINFOA& mode : modes)
    lines.append(QString::fromStdString(ModeField(mode.szModeName)) + QLatin1Char('\t') +
                 QString::fromStdString(ModeField(mode.language.szDialect)));
  return lines;
}

}  // namespace app

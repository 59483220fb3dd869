// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Settings.h"

#include <QStandardPaths>

namespace platform {

QString SettingsPath() {
  // The INI format alone would name the file tumblewick.ini; the desktop's convention is .conf.
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/tumblewick/tumblewick.conf");
}

}  // namespace platform

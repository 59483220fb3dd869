// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Settings.h"

#include <QDir>
#include <QStandardPaths>

namespace platform {

QString SettingsPath() {
  // The INI format alone would name the file tumblewick.ini; the desktop's convention is .conf.
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/tumblewick/tumblewick.conf");
}

QString HistoryPath() {
  QString state = qEnvironmentVariable("XDG_STATE_HOME");
  // A relative XDG_STATE_HOME is not used: the state folder is always the same absolute place.
  if (state.isEmpty() || !QDir::isAbsolutePath(state)) state = QDir::homePath() + QStringLiteral("/.local/state");
  return state + QStringLiteral("/tumblewick/history.jsonl");
}

}  // namespace platform

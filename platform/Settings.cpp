// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Settings.h"

#include <QStandardPaths>
#include <QStringList>

namespace platform {

QString SettingsPath() {
  // The INI format alone would name the file tumblewick.ini; the desktop's convention is .conf.
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/tumblewick/tumblewick.conf");
}

std::unique_ptr<QSettings> OpenSettings() { return std::make_unique<QSettings>(SettingsPath(), QSettings::IniFormat); }

QString SettingText(const QSettings& settings, const QString& key) {
  const QVariant value = settings.value(key);
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(QStringLiteral(", "));
  return value.toString();
}

}  // namespace platform

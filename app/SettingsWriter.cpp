// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SettingsWriter.h"

#include <QCoreApplication>

#include <utility>

namespace app {

namespace {

class SettingsWriter {
  Q_DECLARE_TR_FUNCTIONS(SettingsWriter)
};

}  // namespace

SettingsEdit EditSettingsText(QByteArrayView file, std::span<const SettingLine> settings) {
  if (!IsSettingsText(file)) return {std::nullopt, SettingsWriter::tr("the settings file is not a UTF-8 text file")};
  SettingsDocument document = SettingsDocument::FromBytes(file);
  for (const SettingLine& setting : settings)
    if (QString error = document.Set(setting.section, setting.key, setting.value); !error.isEmpty())
      return {std::nullopt, error};
  return {document.Bytes(), {}};
}

QString SaveSettingsFile(const QString& path, std::span<const SettingLine> settings, const SettingsFileOps& ops,
                         SettingsFileMode mode) {
  return platform::EditSettingsFile(
      path, kMaxSettingsFileBytes,
      [settings](const QByteArray& current, bool) {
        SettingsEdit edit = EditSettingsText(current, settings);
        return platform::SettingsFileEdit{std::move(edit.bytes), edit.error};
      },
      mode, ops);
}

}  // namespace app

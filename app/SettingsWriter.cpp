// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SettingsWriter.h"

#include <QCoreApplication>

#include <utility>

namespace app {

namespace {

// Gives the free functions below a tr() whose translation context is "SettingsWriter"; no object
// of it is made.
class SettingsWriter {
  Q_DECLARE_TR_FUNCTIONS(SettingsWriter)
};

}  // namespace

SettingsEdit EditSettingsText(QByteArrayView file, std::span<const SettingLine> settings) {
  if (!IsSettingsText(file)) return {std::nullopt, SettingsWriter::tr("the settings file is not a UTF-8 text file")};
  SettingsDocument document = SettingsDocument::FromBytes(file);
  // All or nothing: the first key refused returns no bytes, so keys already set in this local
  // document are dropped with it.
  for (const SettingLine& setting : settings)
    if (QString error = document.Set(setting.section, setting.key, setting.value); !error.isEmpty())
      return {std::nullopt, error};
  return {document.Bytes(), {}};
}

QString EditSettingsFile(const QString& path, const DocumentEdit& edit, const SettingsFileOps& ops,
                         SettingsFileMode mode) {
  return platform::EditSettingsFile(
      path, kMaxSettingsFileBytes,
      [&edit](const QByteArray& current, bool) -> platform::SettingsFileEdit {
        if (!IsSettingsText(current))
          return {std::nullopt, SettingsWriter::tr("the settings file is not a UTF-8 text file")};
        // The document is built afresh from the bytes handed to each call, so no edit carries over
        // from one call to another. An error from edit returns before Bytes() is taken, whatever
        // edit had already changed.
        SettingsDocument document = SettingsDocument::FromBytes(current);
        if (QString error = edit(document); !error.isEmpty()) return {std::nullopt, error};
        return {document.Bytes(), {}};
      },
      mode, ops);
}

QString SaveSettingsFile(const QString& path, std::span<const SettingLine> settings, const SettingsFileOps& ops,
                         SettingsFileMode mode) {
  return EditSettingsFile(
      path,
      [settings](SettingsDocument& document) {
        // The captured span is a view, so the caller's lines must outlive the call. Stopping at
        // the first error makes EditSettingsFile discard the lines set before it.
        for (const SettingLine& setting : settings)
          if (QString error = document.Set(setting.section, setting.key, setting.value); !error.isEmpty()) return error;
        return QString();
      },
      ops, mode);
}

}  // namespace app

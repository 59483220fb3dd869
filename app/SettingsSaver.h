// SPDX-License-Identifier: GPL-3.0-or-later
// The window's changes (rate, voice, brief speech, saved rolls) kept in the settings file the
// moment they are made, through the settings writer: only their own lines change. The file is
// read again at every save, so that what another program wrote there since is kept, and the
// window can ask what another program changed before it replaces it.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "app/SettingsDocument.h"
#include "app/SettingsWriter.h"
#include "ui/SettingChange.h"

namespace app {

// The settings file as the program knows it: read once at start, then each key as the program
// last wrote it or took it in from the file. Main thread (or one thread at a time).
class SettingsStore {
 public:
  // read: the document the program read at start.
  SettingsStore(QString path, SettingsDocument read) : path_(std::move(path)), read_(std::move(read)) {}

  const QString& Path() const { return path_; }
  // Sets the keys in the file as it is now (SaveSettingsFile); empty, or why not.
  QString Save(std::span<const SettingLine> lines, SettingsFileMode mode = SettingsFileMode::kept);
  // Any edit of the file as it is now (EditSettingsFile): adding or removing keys and sections.
  // The keys whose values it changed are known as written.
  QString Edit(const DocumentEdit& edit, SettingsFileMode mode = SettingsFileMode::kept);
  // The file read again: the key's value where another program changed it since the program
  // last read or wrote it (empty when it was taken away), as the reader takes it (a top key's
  // last line, another section's first); none when it is as the program knows it, or the file
  // cannot be read. The value is then known: the next call says none until it changes again.
  std::optional<QString> Changed(const QString& section, const QString& key);

 private:
  using Key = std::pair<QString, QString>;
  static Key KeyOf(const QString& section, const QString& key);
  QStringList Known(const QString& section, const QString& key) const;

  QString path_;
  SettingsDocument read_;
  std::map<Key, QStringList> known_;  // the keys written or taken in since the start
};

// Writes each change through the store. report, when given, gets one line for standard error
// when a change could not be kept (the same reason is not repeated until another comes).
ui::SettingsSaver MakeSettingsSaver(std::shared_ptr<SettingsStore> store,
                                    std::function<void(const QString&)> report = {});
// The same over the file at path, read now.
ui::SettingsSaver MakeSettingsSaver(const QString& path);
// SettingsStore::Changed, for the window.
ui::SettingsCheck MakeSettingsCheck(std::shared_ptr<SettingsStore> store);

}  // namespace app

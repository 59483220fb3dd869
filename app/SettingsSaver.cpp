// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SettingsSaver.h"

#include <QCoreApplication>

#include <vector>

#include "app/SettingsFile.h"

namespace app {

// Remembers what each key held when this program last read or wrote it, so that changes made to
// the file by others can be told from its own. Save and Edit update that memory only after a
// successful write; Changed rereads the file and compares. The saver and the check must share one
// store, or the program's own saves would look like outside changes. Memory is indexed by
// case-folded section, with the top as an empty name.
SettingsStore::Key SettingsStore::KeyOf(const QString& section, const QString& key) {
  const SettingsDocument::Section top;
  return {SettingsDocument::Holds(top, section) ? QString() : section.toCaseFolded(), key};
}

// An empty list in known_ means the key is known to be gone; only a key without an entry falls
// back to the document read at the start.
QStringList SettingsStore::Known(const QString& section, const QString& key) const {
  const auto it = known_.find(KeyOf(section, key));
  return it != known_.end() ? it->second : read_.Values(section, key);
}

QString SettingsStore::Save(std::span<const SettingLine> lines, SettingsFileMode mode) {
  const QString error = SaveSettingsFile(path_, lines, SystemFileOps(), mode);
  if (error.isEmpty())
    for (const SettingLine& line : lines) known_[KeyOf(line.section, line.key)] = QStringList{line.value};
  return error;
}

QString SettingsStore::Edit(const DocumentEdit& edit, SettingsFileMode mode) {
  // The keys of the file before and after the edit, compared once it is on the disk.
  SettingsDocument before, after;
  const QString error = EditSettingsFile(
      path_,
      [&](SettingsDocument& document) {
        before = document;
        QString why = edit(document);
        after = document;
        return why;
      },
      SystemFileOps(), mode);
  if (!error.isEmpty()) return error;
  // Both documents are walked: a removed key appears only in before, an added one only in after.
  // Keys the edit left alone are not recorded, so an outside change to them can still be noticed
  // by Changed.
  for (const SettingsDocument* document : {&before, &after})
    for (const SettingsDocument::Section& section : document->Sections())
      for (const SettingsDocument::Entry& entry : document->Entries(section.name)) {
        const QStringList values = after.Values(section.name, entry.key);
        if (values != before.Values(section.name, entry.key)) known_[KeyOf(section.name, entry.key)] = values;
      }
  return {};
}

// Each change is reported once, because the new values are remembered before returning. None means
// unchanged or unreadable; an empty string means the key is gone or has no value.
std::optional<QString> SettingsStore::Changed(const QString& section, const QString& key) {
  const SettingsRead now = ReadSettingsDocument(path_);
  if (!now.problem.isEmpty()) return std::nullopt;
  const QStringList values = now.document.Values(section, key);
  if (values == Known(section, key)) return std::nullopt;
  known_[KeyOf(section, key)] = values;
  if (values.isEmpty()) return QString();
  const SettingsDocument::Section top;
  // For a key given twice, the top takes the last value, as ReadSettings does, and other sections
  // the first.
  return SettingsDocument::Holds(top, section) ? values.back() : values.front();
}

ui::SettingsSaver MakeSettingsSaver(std::shared_ptr<SettingsStore> store, std::function<void(const QString&)> report) {
  // Shared, so copies of the returned function remember the same last error. A repeated error is
  // reported once; a success clears it, and the same error is then reported again.
  auto reported = std::make_shared<QString>();
  return [store, report, reported](const std::vector<ui::SettingChange>& changes) {
    std::vector<SettingLine> lines;
    bool removes = false;
    for (const ui::SettingChange& change : changes) {
      lines.push_back({change.section, change.key, change.value});
      // One removal sends the whole batch through Edit, where the changes are applied in order up
      // to the first that fails.
      removes = removes || change.remove;
    }
    // A key taken out is an edit of the document, through the same safe save.
    const QString error = !removes ? store->Save(lines) : store->Edit([&changes](SettingsDocument& document) {
      for (const ui::SettingChange& change : changes) {
        if (change.remove) {
          document.Remove(change.section, change.key);
        } else if (QString why = document.Set(change.section, change.key, change.value); !why.isEmpty()) {
          return why;
        }
      }
      return QString();
    });
    if (report && !error.isEmpty() && error != *reported)
      //: On standard error when a change from the keyboard is not kept; %1: the file, %2: why.
      report(TerminalText(QStringLiteral("tumblewick: ") +
                          QCoreApplication::translate("CommandLine", "The settings file %1 was not written: %2.")
                              .arg(store->Path(), error)));
    *reported = error;
    return error;
  };
}

// This store belongs to the returned saver alone, so no check can be made on it.
ui::SettingsSaver MakeSettingsSaver(const QString& path) {
  return MakeSettingsSaver(std::make_shared<SettingsStore>(path, ReadSettingsDocument(path).document));
}

ui::SettingsCheck MakeSettingsCheck(std::shared_ptr<SettingsStore> store) {
  return [store](const QString& section, const QString& key) { return store->Changed(section, key); };
}

}  // namespace app

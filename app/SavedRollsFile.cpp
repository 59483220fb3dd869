// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SavedRollsFile.h"

#include <QCoreApplication>
#include <QFile>

namespace app {

namespace {
// Loads the saved rolls from a settings file, printing each error the reader returns beside the
// good rolls, so that a bad entry does not cost the others.
class SavedRollsFile {
  Q_DECLARE_TR_FUNCTIONS(SavedRollsFile)
};

void Report(std::FILE* errors, const QString& line) {
  // The encoded bytes are a temporary that lives until this statement ends, long enough for fputs.
  std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), errors);
  std::fflush(errors);
}
}  // namespace

std::vector<dice::SavedRoll> LoadSavedRolls(const QString& path, std::FILE* errors) {
  QFile file(path);
  if (!file.exists()) return {};
  if (!file.open(QIODevice::ReadOnly)) {
    Report(errors, SavedRollsFile::tr("%1: cannot read the saved rolls: %2").arg(path, file.errorString()));
    return {};
  }
  const dice::SavedRolls saved = dice::ReadSavedRolls(QString::fromUtf8(file.readAll()));
  for (const dice::SavedRollError& error : saved.errors) Report(errors, dice::SavedRollErrorText(path, error));
  return saved.rolls;
}

}  // namespace app

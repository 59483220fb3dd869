// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ChatFile.h"

#include "app/SettingsFile.h"

#include <QCoreApplication>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace app {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("Share", text); }

// Sets the file at path to 0600 when it is a regular file of the user's that others may read or
// write; empty when nothing had to be done, else what was done or why it could not be.
QString KeepPrivate(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return {};  // not there (or not readable): the reader has said so
  struct stat st {};
  QString said;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 077) != 0) {
    if (st.st_uid != ::geteuid())
      //: %1: the settings file.
      said = Tr(QT_TRANSLATE_NOOP(
                    "Share",
                    "%1 holds the chat's address and others may read it, but it belongs to another user; its mode "
                    "stays as it is."))
                 .arg(path);
    else if (::fchmod(fd, 0600) == 0)
      said = Tr(QT_TRANSLATE_NOOP("Share", "%1 holds the chat's address: it is now readable by you alone (mode 0600)."))
                 .arg(path);
    else
      //: %1: the settings file; %2: the system's reason.
      said = Tr(QT_TRANSLATE_NOOP(
                    "Share",
                    "%1 holds the chat's address and others may read it; its mode could not be set to 0600 (%2)."))
                 .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
  }
  ::close(fd);
  return said;
}

}  // namespace

share::ChatSetup ReadChat(const SettingsDocument& document, const QString& path) {
  std::vector<share::SectionLine> lines;
  bool holdsUrl = false;
  for (const SettingsDocument::Entry& entry : document.Entries(QStringLiteral("share"))) {
    lines.push_back({static_cast<int>(entry.line) + 1, entry.key, entry.value});
    holdsUrl = holdsUrl || (entry.key == QLatin1String("url") && !entry.value.isEmpty());
  }
  share::ChatSetup setup = share::ReadChatSettings(lines, path);
  for (QString& warning : setup.warnings) warning = TerminalText(warning);
  if (holdsUrl)
    if (const QString said = KeepPrivate(path); !said.isEmpty())
      setup.warnings.prepend(QStringLiteral("tumblewick: ") + said);
  return setup;
}

}  // namespace app

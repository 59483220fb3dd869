// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/UniResources.h"

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

#include <memory>

#include "platform/Shell.h"
#include "platform/Version.h"

namespace {
// The string resource that starts the caption.
const char* const kTitleResource = QT_TRANSLATE_NOOP("UniResources", "Tumblewick");
// The running executable's file; the version API reads the resource from the file itself.
constexpr char kSelfPath[] = "/proc/self/exe";
}  // namespace

// The title is only marked for translation where it is defined; the lookup happens at each call,
// so the translator must be installed before then.
QString AppTitleWithVersion() {
  return QCoreApplication::translate("UniResources", kTitleResource) + QLatin1Char(' ') + FileVersionText();
}

// Asks for the size of the version block, loads it, then finds the fixed part at its root "\\"; a
// failure at any step gives an empty string.
QString FileVersionText() {
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeA(kSelfPath, &handle);
  if (size == 0) return {};
  // Released on every path by its owner.
  const auto block = std::make_unique<char[]>(size);
  if (!GetFileVersionInfoA(kSelfPath, handle, size, block.get())) return {};
  void* buffer = nullptr;
  UINT length = 0;
  // buffer points into block, so info is good only while block lives; the length is checked before
  // the struct is read.
  if (!VerQueryValueA(block.get(), "\\", &buffer, &length) || length < sizeof(VS_FIXEDFILEINFO)) return {};
  const auto* info = static_cast<const VS_FIXEDFILEINFO*>(buffer);
  // The high 16 bits are major and the low 16 minor: 0x00020005 gives "2.5".
  return QString::asprintf("%u.%u", static_cast<unsigned>(info->dwFileVersionMS >> 16),
                           static_cast<unsigned>(info->dwFileVersionMS & 0xFFFFu));
}

void ShellExecuteFile(const QString& file, const QString& parameters, const QString& directory, int showCommand) {
  // The byte arrays are named locals so that their constData() pointers stay valid through the
  // call.
  const QByteArray fileBytes = file.toLocal8Bit();
  const QByteArray parameterBytes = parameters.toLocal8Bit();
  const QByteArray directoryBytes = directory.toLocal8Bit();
  (void)ShellExecuteA(nullptr, nullptr, fileBytes.constData(), parameterBytes.constData(), directoryBytes.constData(),
                      showCommand);
}

void ShellOpen(const QString& document) { ShellExecuteFile(document, QString(), QString(), SW_SHOW); }

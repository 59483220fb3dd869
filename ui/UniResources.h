// SPDX-License-Identifier: GPL-3.0-or-later
// The window caption with the version, and the shell-open wrappers.
#pragma once

#include <QString>

// "Tumblewick" (string resource), one space, and FileVersionText().
QString AppTitleWithVersion();
// major.minor of the running executable's fixed file version, or empty when it has none.
QString FileVersionText();
// Asks the desktop to act on file with its default handler; the result is not reported.
void ShellExecuteFile(const QString& file, const QString& parameters, const QString& directory, int showCommand);
// Opens a document or URL with its default handler.
void ShellOpen(const QString& document);

/*
 * Joins the translated program name and the version text into one title.
 */
#include "app/UniResources.h"

#include <QCoreApplication>

// Translated at each call, so the string table must be installed first.
QString AppTitleWithVersion() { return QCoreApplication::translate("UniResources", "Tumblewick") + QLatin1Char(' ') + FileVersionText(); }
QString FileVersionText() { return {}; }
void ShellExecuteFile(const QString&, const QString&, const QString&, int) {}
void ShellOpen(const QString& document) { ShellExecuteFile(document, QString(), QString(), 5); }

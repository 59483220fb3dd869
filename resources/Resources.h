// The resources embedded in the program (Qt resource system): icon, manifest and the
// compiled string table.
#pragma once

#include <QString>

class QTranslator;

namespace resources {

// MAINICON: eight images (48, 32, 24, 16 px; 256 colours and 32-bit), read by Qt's ico plugin.
inline constexpr char kMainIcon[] = ":/icons/MAINICON.ico";
// The 48 px image alone, as a plain PNG.
inline constexpr char kMainIconPng[] = ":/icons/MAINICON.png";
inline constexpr char kManifest[] = ":/manifest/Tumblewick.manifest";

// Loads the string table for the user's language into translator, falling back to the
// English table; false only when no table could be loaded.
bool LoadStringTable(QTranslator& translator);

}  // namespace resources

// SPDX-License-Identifier: GPL-3.0-or-later
// A language's string table installed for the life of a test, as the program installs it.
#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include "resources/Resources.h"

namespace test_support {

// Installs the string table of language (such as "de_DE") and makes it the default locale;
// the destructor removes it and puts the old default back. Loaded() says whether it was found.
class ScopedLanguage {
 public:
  explicit ScopedLanguage(const char* language) : saved_(QLocale()) {
    const QLocale locale{QString::fromLatin1(language)};
    loaded_ = resources::LoadStringTable(table_, locale) && QCoreApplication::installTranslator(&table_);
    QLocale::setDefault(locale);
  }
  ~ScopedLanguage() {
    QCoreApplication::removeTranslator(&table_);
    QLocale::setDefault(saved_);
  }
  ScopedLanguage(const ScopedLanguage&) = delete;
  ScopedLanguage& operator=(const ScopedLanguage&) = delete;
  bool Loaded() const { return loaded_; }

 private:
  QTranslator table_;
  QLocale saved_;
  bool loaded_ = false;
};

}  // namespace test_support

#include "resources/Resources.h"

#include <QLocale>
#include <QTranslator>

namespace resources {

bool LoadStringTable(QTranslator& translator) {
  const QString folder = QStringLiteral(":/i18n");
  const QString name = QStringLiteral("tumblewick");
  return translator.load(QLocale(), name, QStringLiteral("_"), folder) ||
         translator.load(name + QStringLiteral("_en"), folder);
}

}  // namespace resources

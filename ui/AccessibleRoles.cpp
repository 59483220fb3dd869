// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AccessibleRoles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QWidget>

namespace ui {
namespace {

constexpr const char* kStatusLine = "SpeechStatus";

// The window as a frame: its name is its caption, its children Qt's own.
class WindowAccessible final : public QAccessibleWidget {
 public:
  explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
};

// The status line as a status bar, named by its whole text (the label may show it shortened).
class StatusLineAccessible final : public QAccessibleWidget {
 public:
  explicit StatusLineAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StatusBar) {}
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    const auto* label = static_cast<const QLabel*>(widget());
    return label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
  }
};

QAccessibleInterface* Roles(const QString& className, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  if (className == QLatin1String("TMain") && widget->isWindow()) return new WindowAccessible(widget);
  if (auto* label = qobject_cast<QLabel*>(widget); label && label->objectName() == QLatin1String(kStatusLine))
    return new StatusLineAccessible(label);
  return nullptr;
}

}  // namespace

void InstallAccessibleRoles() {
  static const bool installed = [] {
    QAccessible::installFactory(&Roles);
    return true;
  }();
  (void)installed;
}

}  // namespace ui

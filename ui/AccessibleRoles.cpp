// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AccessibleRoles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace ui {
namespace {

constexpr const char* kStatusLine = "SpeechStatus";

// The window as a frame: its name is its caption, its children Qt's own.
class WindowAccessible final : public QAccessibleWidget {
 public:
  explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
};

QString StatusText(const QLabel& label) {
  return label.accessibleName().isEmpty() ? label.text() : label.accessibleName();
}

// The status line's text as the status bar's one item: a screen reader reads a status bar by
// its items.
// Kept by Qt's cache until the end (it holds the label weakly: the label may go first).
class StatusTextAccessible final : public QAccessibleInterface {
 public:
  explicit StatusTextAccessible(QLabel* label) : label_(label) {}
  bool isValid() const override { return !label_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    QAccessibleInterface* bar = Bar();
    return bar ? bar->window() : nullptr;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return Bar(); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name && label_ ? StatusText(*label_) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    QAccessibleInterface* bar = Bar();
    return bar ? bar->rect() : QRect();
  }
  QAccessible::Role role() const override { return QAccessible::StaticText; }
  QAccessible::State state() const override {
    QAccessibleInterface* bar = Bar();
    QAccessible::State s = bar ? bar->state() : QAccessible::State();
    s.focusable = false;
    s.focused = false;
    return s;
  }

 private:
  QAccessibleInterface* Bar() const { return label_ ? QAccessible::queryAccessibleInterface(label_.data()) : nullptr; }
  const QPointer<QLabel> label_;
};

// The status line as a status bar, named by its whole text (the label may show it shortened),
// with that text as its item.
class StatusLineAccessible final : public QAccessibleWidget {
 public:
  explicit StatusLineAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StatusBar) {}
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    return StatusText(*static_cast<const QLabel*>(widget()));
  }
  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override { return index == 0 ? Item() : nullptr; }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child != nullptr && child == Item() ? 0 : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override { return rect().contains(x, y) ? Item() : nullptr; }

 private:
  // Made once, kept by Qt's cache under its id (so that the bridge can name it).
  QAccessibleInterface* Item() const {
    if (itemId_ == 0) {
      auto* item = new StatusTextAccessible(static_cast<QLabel*>(widget()));
      itemId_ = QAccessible::registerAccessibleInterface(item);
    }
    return QAccessible::accessibleInterface(itemId_);
  }
  mutable QAccessible::Id itemId_ = 0;
};

QAccessibleInterface* Roles(const QString& className, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  if (className == QLatin1String("TMain") && widget->isWindow()) return new WindowAccessible(widget);
  if (auto* label = qobject_cast<QLabel*>(widget); label && label->objectName() == QLatin1String(kStatusLine))
    return new StatusLineAccessible(label);
  return nullptr;
}

// When the window becomes active, its focused control is named again: a screen reader
// presents the frame on its activation, and the control's focus event may have come before it
// (with no window manager, X gives the focus first).
// Long enough for a screen reader to have presented the frame first.
constexpr int kAfterActivation = 250;

class FocusAfterActivation final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::WindowActivate && window && window->isWindow() && window->inherits("TMain"))
      QTimer::singleShot(kAfterActivation, window, [window = QPointer<QWidget>(window)] {
        if (!window || !window->isActiveWindow() || !QAccessible::isActive()) return;
        if (QWidget* focus = window->focusWidget()) {
          QAccessibleEvent focused(focus, QAccessible::Focus);
          QAccessible::updateAccessibility(&focused);
        }
      });
    return false;
  }
};

}  // namespace

void InstallAccessibleRoles() {
  static const bool installed = [] {
    QAccessible::installFactory(&Roles);
    if (qApp) qApp->installEventFilter(new FocusAfterActivation(qApp));
    return true;
  }();
  (void)installed;
}

}  // namespace ui

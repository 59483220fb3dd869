// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Application.h"

#include <QMessageBox>

#include "platform/EventLoop.h"
#include "platform/com/com.h"

namespace {
// Ties the lifetimes of the Qt application, the COM apartment and the exception display together,
// with the destructor undoing the setup in an order that matters.
QString g_title;

void ShowInMessageBox(const QString& text) {
  QMessageBox box(QMessageBox::Critical, Application::Title(), text, QMessageBox::Ok);
  box.exec();
}
}  // namespace

Application::Application(int& argc, char** argv) {
  app_ = std::make_unique<QApplication>(argc, argv);
  (void)CoInitialize(nullptr);
  // Needs both steps above, since it does nothing without an apartment and an application object.
  platform::DrainApartmentOnEventLoop();
  previousDisplay_ = platform::SetExceptionDisplay(ShowInMessageBox);
}

Application::~Application() {
  platform::SetExceptionDisplay(previousDisplay_);
  // The waker holds a plain pointer to the application object, so it must be cleared before app_
  // is reset.
  if (auto apartment = CoGetApartment()) apartment->SetWaker(nullptr);
  app_.reset();
  CoUninitialize();
}

void Application::SetTitle(const QString& title) {
  g_title = title;
  // Only the application name: a display name would be appended to every window title.
  QCoreApplication::setApplicationName(title);
}

QString Application::Title() { return g_title; }

int Application::Run() { return QApplication::exec(); }

void Application::Terminate() { QCoreApplication::quit(); }

// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: the Qt application, the application title, the main thread's
// COM apartment drained by the event loop, and the message box as the exception display.
#pragma once

#include <QApplication>
#include <QString>

#include <memory>

#include "platform/Exception.h"

// The application: construct it first in main. It creates the QApplication, enters the
// main thread into its COM apartment (drained by the event loop) and installs a modal
// critical box captioned with the title as the exception display. Destroy it last: it puts
// the previous display back and leaves the apartment (CoUninitialize) after the
// QApplication is gone. The classes a program creates through COM are registered by the
// program itself.
class Application {
 public:
  Application(int& argc, char** argv);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The name of the application as a whole (caption of error boxes).
  static void SetTitle(const QString& title);
  static QString Title();
  // Runs the event loop until Terminate or the last window closes; returns the exit code.
  int Run();
  // Asks the event loop to end.
  static void Terminate();

 private:
  std::unique_ptr<QApplication> app_;
  platform::ExceptionDisplay previousDisplay_ = nullptr;
};

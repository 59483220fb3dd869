// The application object: the Qt application, the application title, the main thread's
// COM apartment drained by the event loop, and the one exception display every handler
// goes through.
#pragma once

#include <QApplication>
#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

// The platform's base exception: a message only (UTF-8).
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  explicit Exception(const QString& message) : std::runtime_error(message.toStdString()) {}
  QString Message() const { return QString::fromUtf8(what()); }
};

// The text an error box shows for a message: the message, with a full stop added when its
// last character sorts after "." (so "Speech Engine not selected" reads
// "Speech Engine not selected."; "Done." and "(x)" stay as they are).
QString ExceptionDisplayText(const QString& message);

// Shows the exception in a modal critical box captioned with the application title, or
// hands it to the capture installed by a test. Never throws.
void ShowException(const std::exception& e) noexcept;
void ShowException(const QString& message) noexcept;

// While alive, ShowException records the display texts here instead of opening a box.
class ExceptionCapture {
 public:
  ExceptionCapture();
  ~ExceptionCapture();
  ExceptionCapture(const ExceptionCapture&) = delete;
  ExceptionCapture& operator=(const ExceptionCapture&) = delete;
  const QStringList& Shown() const { return shown_; }
  void Clear() { shown_.clear(); }

 private:
  friend void ShowException(const QString& message) noexcept;
  QStringList shown_;
  ExceptionCapture* previous_;
};

// Runs handler, showing any exception that leaves it; nothing unwinds past this.
template <class F, class... Args>
void RunGuarded(F&& handler, Args&&... args) noexcept {
  try {
    std::forward<F>(handler)(std::forward<Args>(args)...);
  } catch (const std::exception& e) {
    ShowException(e);
  } catch (...) {
    ShowException(QStringLiteral("Unknown error"));
  }
}

// Wraps a callable so that every call goes through RunGuarded.
template <class F>
auto Guard(F handler) {
  return [handler = std::move(handler)](auto&&... args) mutable noexcept {
    RunGuarded(handler, std::forward<decltype(args)>(args)...);
  };
}

// Connects signal to a member handler of receiver through the guard: the only way the
// program's handlers are connected, so no exception unwinds through Qt's frames.
template <class Sender, class Signal, class Receiver, class Ret, class... Params>
QMetaObject::Connection GuardedConnect(Sender* sender, Signal signal, Receiver* receiver,
                                       Ret (Receiver::*handler)(Params...)) {
  return QObject::connect(sender, signal, receiver, [receiver, handler](auto&&... args) noexcept {
    RunGuarded([&] { (receiver->*handler)(std::forward<decltype(args)>(args)...); });
  });
}
// The same for a callable; context decides the lifetime of the connection.
template <class Sender, class Signal, class F>
QMetaObject::Connection GuardedConnect(Sender* sender, Signal signal, QObject* context, F handler) {
  return QObject::connect(sender, signal, context, Guard(std::move(handler)));
}

// The application: construct it first in main. It creates the QApplication, enters the
// main thread into its COM apartment (drained by the event loop) and registers the
// installed classes of the speech runtime. Destroy it last: it leaves the apartment
// (CoUninitialize) after the QApplication is gone.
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
};

// Makes the calling thread's COM apartment drain on Qt's event loop (installs the waker).
// Application does this for the main thread; tests that build their own QApplication call
// it after CoInitialize.
void DrainApartmentOnEventLoop();

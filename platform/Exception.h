// SPDX-License-Identifier: GPL-3.0-or-later
// The platform's exception type and the one exception display every handler goes through.
// QtCore only: the display itself is installed by whoever owns the screen (Application
// installs a message box); until then, and after, messages go to stderr.
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QStringList>

#include <exception>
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

// Shows the exception through the installed display (see platform::SetExceptionDisplay),
// or hands it to the capture installed by a test. Never throws. Main thread only.
void ShowException(const std::exception& e) noexcept;
void ShowException(const QString& message) noexcept;

namespace platform {

// The text an error box shows for a message: the message, with a full stop added when its
// last character sorts after "." (so "Speech Engine not selected" reads
// "Speech Engine not selected."; "Done." and "(x)" stay as they are).
QString ExceptionDisplayText(const QString& message);

// Shows one display text (already passed through ExceptionDisplayText). Must not throw
// (ShowException swallows what it does throw).
using ExceptionDisplay = void (*)(const QString& text);
// Installs display (nullptr: the default, which writes the text and a newline to stderr)
// and returns the one installed before. Main thread only.
ExceptionDisplay SetExceptionDisplay(ExceptionDisplay display) noexcept;

// The test hook: while alive, ShowException records the display texts here instead of
// showing them. Captures nest; the innermost records.
class ExceptionCapture {
 public:
  ExceptionCapture();
  ~ExceptionCapture();
  ExceptionCapture(const ExceptionCapture&) = delete;
  ExceptionCapture& operator=(const ExceptionCapture&) = delete;
  const QStringList& Shown() const { return shown_; }
  void Clear() { shown_.clear(); }

 private:
  friend void ::ShowException(const QString& message) noexcept;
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
    ShowException(QCoreApplication::translate("Application", "Unknown error"));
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

}  // namespace platform

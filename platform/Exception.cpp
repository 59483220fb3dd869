// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Exception.h"

#include <cstdio>

namespace {
// Sends each reported message to one place: the innermost live capture, or the installed display
// when there is none.
void WriteToStderr(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  std::fprintf(stderr, "%s\n", bytes.constData());
  std::fflush(stderr);
}

platform::ExceptionDisplay g_display = WriteToStderr;
platform::ExceptionCapture* g_capture = nullptr;
}  // namespace

void ShowException(const QString& message) noexcept {
  try {
    const QString text = platform::ExceptionDisplayText(message);
    if (g_capture) {
      g_capture->shown_.append(text);
      return;
    }
    g_display(text);
  } catch (...) {
    // Nothing is left to report to: the program carries on.
  }
}

void ShowException(const std::exception& e) noexcept {
  try {
    ShowException(QString::fromUtf8(e.what()));
  } catch (...) {
  }
}

namespace platform {

QString ExceptionDisplayText(const QString& message) {
  if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
  return message;
}

ExceptionDisplay SetExceptionDisplay(ExceptionDisplay display) noexcept {
  // Null becomes the default here, so ShowException can call g_display without a check.
  return std::exchange(g_display, display ? display : WriteToStderr);
}

ExceptionCapture::ExceptionCapture() : previous_(std::exchange(g_capture, this)) {}
// Puts back the capture that was active at construction, so nested captures must end in reverse
// order of creation.
ExceptionCapture::~ExceptionCapture() { g_capture = previous_; }

}  // namespace platform

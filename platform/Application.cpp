#include "platform/Application.h"

#include <QMessageBox>
#include <QMetaObject>

#include "platform/com/com.h"
#include "platform/tts/Registration.h"

namespace {
QString g_title;
ExceptionCapture* g_capture = nullptr;
}  // namespace

QString ExceptionDisplayText(const QString& message) {
  if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
  return message;
}

ExceptionCapture::ExceptionCapture() : previous_(std::exchange(g_capture, this)) {}
ExceptionCapture::~ExceptionCapture() { g_capture = previous_; }

void ShowException(const QString& message) noexcept {
  try {
    const QString text = ExceptionDisplayText(message);
    if (g_capture) {
      g_capture->shown_.append(text);
      return;
    }
    QMessageBox box(QMessageBox::Critical, Application::Title(), text, QMessageBox::Ok);
    box.exec();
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

void DrainApartmentOnEventLoop() {
  std::shared_ptr<Apartment> apartment = CoGetApartment();
  if (!apartment || !QCoreApplication::instance()) return;
  QCoreApplication* app = QCoreApplication::instance();
  std::weak_ptr<Apartment> weak = apartment;
  apartment->SetWaker([app, weak] {
    // Called from the posting thread, under the apartment's lock (so clearing the waker
    // waits for it): schedule the drain on the owner's event loop.
    QMetaObject::invokeMethod(
        app,
        [weak] {
          if (auto a = weak.lock()) a->Drain();
        },
        Qt::QueuedConnection);
  });
}

Application::Application(int& argc, char** argv) {
  app_ = std::make_unique<QApplication>(argc, argv);
  (void)CoInitialize(nullptr);
  DrainApartmentOnEventLoop();
  tts::RegisterClasses();
}

Application::~Application() {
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

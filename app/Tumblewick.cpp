// SPDX-License-Identifier: GPL-3.0-or-later
// The program entry and composition root: it reads the command line, builds the application
// object, registers the speech runtime's classes for CoCreateInstance, loads the string table and
// opens the window. --help, --version and --list-voices are answered without a window (and so
// without a display); otherwise the voice and the rate are chosen from the command line and the
// settings file before the window opens. Whatever cannot be done (no display, standard output
// not written) is said in one line on standard error, with exit status 1.
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QIcon>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/ChatFile.h"
#include "app/CommandLine.h"
#include "app/HistoryFile.h"
#include "app/SettingsFile.h"
#include "app/SettingsSaver.h"
#include "app/SpeechChoice.h"
#include "app/VoiceList.h"
#include "platform/Application.h"
#include "platform/ScreenReader.h"
#include "platform/Settings.h"
#include "platform/SettingsStorage.h"
#include "platform/com/com.h"
#include "platform/tts/Dispatcher.h"
#include "platform/tts/Registration.h"
#include "platform/tts/Voices.h"
#include "resources/Resources.h"
#include "ui/FrmMain.h"
#include "ui/UniResources.h"

namespace {

QStringList Arguments(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  return arguments;
}

// The error of the first write to standard output that failed; 0 while none has.
int g_stdoutError = 0;
// Whether standard output was closed when the program started (it is /dev/null since).
bool g_stdoutClosed = false;

void Print(std::FILE* stream, const QString& line) {
  // On a terminal, text from a file (a line of the settings file quoted, a voice's name) must not
  // act as a terminal's control sequence.
  const bool newline = line.endsWith(QLatin1Char('\n'));
  const QString text = stream == stderr ? app::TerminalText(newline ? QStringView(line).chopped(1) : line) +
                                              (newline ? QStringLiteral("\n") : QString())
                                        : line;
  const bool written = std::fputs(text.toLocal8Bit().constData(), stream) != EOF &&
                       (text.endsWith(QLatin1Char('\n')) || std::fputc('\n', stream) != EOF);
  if (stream != stdout || g_stdoutError != 0) return;
  if (!written) g_stdoutError = errno;
  if (g_stdoutClosed) g_stdoutError = EBADF;
}

// Descriptors 0, 1 and 2 stay taken, so that no file the program opens later becomes its
// standard output (what a library prints would land in it); a closed standard output (`>&-`)
// counts as a failed write.
void KeepStandardDescriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    if (fd == 1) g_stdoutClosed = true;
    const int null = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (null >= 0 && null != fd) {
      dup2(null, fd);
      close(null);
    }
  }
}

// Standard output written out; when any of it was lost (a full disk, a closed descriptor)
// that is said on standard error and the status is 1.
int FlushStdout(int rc) {
  if (std::fflush(stdout) != 0 && g_stdoutError == 0) g_stdoutError = errno;
  if (g_stdoutError == 0 && !std::ferror(stdout)) return rc;
  //: %1: the system's reason, such as "No space left on device".
  Print(stderr, QStringLiteral("tumblewick: ") +
                    QCoreApplication::translate("CommandLine", "Could not write to standard output: %1.")
                        .arg(QString::fromLocal8Bit(std::strerror(g_stdoutError != 0 ? g_stdoutError : EIO))));
  return 1;
}

// Qt's messages while the GUI platform starts. With no display to open, Qt ends that start
// with a fatal message and abort(): that is answered instead with one line and status 1.
// Until the platform is up the messages are held back (the fatal one's reason is among them),
// then handed on as they came.
class PlatformStart {
 public:
  PlatformStart() {
    // The line, in the user's language, before there is an application object to translate it.
    QTranslator table;
    const bool loaded = resources::LoadStringTable(table);
    //: %1: why, as the windowing system's library said it.
    const char* text = QT_TRANSLATE_NOOP(
        "CommandLine", "No display could be opened (%1): the window needs a desktop session, X11 or Wayland.");
    const QString translated = loaded ? table.translate("CommandLine", text) : QString();
    noDisplay_ = translated.isEmpty() ? QString::fromLatin1(text) : translated;
    instance_ = this;
    previous_ = qInstallMessageHandler(&PlatformStart::Handle);
  }
  ~PlatformStart() {
    qInstallMessageHandler(previous_);
    instance_ = nullptr;
    for (const Held& m : held_) {
      const QMessageLogContext context(nullptr, 0, nullptr, m.category.c_str());
      if (previous_) {
        previous_(m.type, context, m.message);
      } else {
        qt_message_output(m.type, context, m.message);
      }
    }
  }
  PlatformStart(const PlatformStart&) = delete;
  PlatformStart& operator=(const PlatformStart&) = delete;

 private:
  struct Held {
    QtMsgType type;
    std::string category;
    QString message;
  };

  static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    PlatformStart& self = *instance_;
    const std::lock_guard lock(self.mutex_);  // a message may come from another thread
    if (type != QtFatalMsg) {
      self.held_.push_back({type, context.category ? context.category : "", message});
      return;
    }
    // The windowing system's own reason comes first ("could not connect to display :0").
    QString reason = message;
    for (const Held& m : self.held_)
      if (QLatin1String(m.category.c_str()).startsWith(QLatin1String("qt.qpa"))) {
        reason = m.message;
        break;
      }
    reason = reason.section(QLatin1Char('\n'), 0, 0).trimmed();
    Print(stderr, QStringLiteral("tumblewick: ") + self.noDisplay_.arg(reason));
    std::fflush(stderr);
    // Nothing is open yet that must be closed: no file was read or written.
    std::_Exit(1);
  }

  static inline PlatformStart* instance_ = nullptr;
  QtMessageHandler previous_ = nullptr;
  QString noDisplay_;
  std::mutex mutex_;
  std::vector<Held> held_;
};

// Installs the string table for the user's language (English where there is none) and tells
// the speech runtime the language of its texts, so that voices for it are listed first; before
// anything enumerates them. Numbers are then written as that language writes them, and Qt's
// own texts (--help's headings, the history's context menu) follow where the system has them.
void LoadStrings(QTranslator& stringTable, QTranslator& qtTable) {
  if (resources::LoadStringTable(stringTable)) QCoreApplication::installTranslator(&stringTable);
  const QString textLanguage = resources::StringTableLanguage(stringTable);
  if (resources::LoadQtTable(qtTable, textLanguage)) QCoreApplication::installTranslator(&qtTable);
  tts::SetTextLanguage(textLanguage.toStdString());
  QLocale::setDefault(QLocale(textLanguage));
}

// --help, --version, --list-voices and usage errors: no window, no display.
int AnswerWithoutWindow(int argc, char** argv) {
  QCoreApplication core(argc, argv);
  QTranslator stringTable;
  QTranslator qtTable;
  LoadStrings(stringTable, qtTable);
  Application::SetTitle(QStringLiteral("Tumblewick"));
  int rc = 0;
  // Parsed again now that the texts can be translated.
  const app::CommandLine commandLine = app::ParseCommandLine(QCoreApplication::arguments());
  switch (commandLine.action) {
    case app::CommandLine::Action::help:
      Print(stdout, app::HelpText());
      break;
    case app::CommandLine::Action::version:
      Print(stdout, AppTitleWithVersion());
      break;
    case app::CommandLine::Action::listVoices: {
      (void)CoInitialize(nullptr);
      tts::RegisterClasses();
      // In the order the window would see them, beside a screen reader too.
      tts::SetScreenReaderRunning(a11y::ScreenReaderRunning());
      const QStringList voices = app::VoiceList();
      CoUninitialize();
      if (voices.isEmpty()) {
        Print(stderr, QStringLiteral("tumblewick: ") +
                          QCoreApplication::translate("CommandLine", "No speech engines installed."));
        rc = 1;
      }
      for (const QString& voice : voices) Print(stdout, voice);
      break;
    }
    case app::CommandLine::Action::error:
    case app::CommandLine::Action::run:  // not reached: the first parse chose this path
      Print(stderr, commandLine.error);
      rc = app::kUsageError;
      break;
  }
  rc = FlushStdout(rc);
  QCoreApplication::removeTranslator(&qtTable);
  QCoreApplication::removeTranslator(&stringTable);
  return rc;
}

}  // namespace

int main(int argc, char** argv) {
  KeepStandardDescriptors();
  const app::CommandLine commandLine = app::ParseCommandLine(Arguments(argc, argv));
  if (commandLine.action != app::CommandLine::Action::run) return AnswerWithoutWindow(argc, argv);

  // Whether a screen reader runs, asked within a bound before anything of Qt's reaches the
  // buses, then followed: beside a screen reader the program speaks through its speech
  // server, so that the two voices take turns. Qt's accessibility bridge is on whatever the
  // desktop said, so that a screen reader started later finds the window.
  const a11y::Answer desktop = a11y::WatchScreenReader(&tts::SetScreenReaderRunning);
  tts::SetScreenReaderRunning(desktop.running);
  a11y::KeepToolkitBridgeOn();

  // The GUI platform and the main thread's COM apartment; destroyed last, which leaves the
  // apartment after everything else is gone.
  std::optional<PlatformStart> platformStart(std::in_place);
  Application app(argc, argv);
  platformStart.reset();
  tts::RegisterClasses();

  QTranslator stringTable;
  QTranslator qtTable;
  LoadStrings(stringTable, qtTable);

  Application::SetTitle(QStringLiteral("Tumblewick"));
  QApplication::setWindowIcon(QIcon(QString::fromLatin1(resources::kMainIcon)));
  QGuiApplication::setDesktopFileName(QStringLiteral(TUMBLEWICK_APP_ID));

  int rc = 0;
  {
    // The settings file, read once; the window gets what it needs of it.
    const QString settingsPath = platform::SettingsPath();
    const app::SettingsRead read = app::ReadSettingsDocument(settingsPath);
    app::SettingsFile settings = app::ReadSettings(read, settingsPath);
    // What saves killed before their end left beside the file.
    platform::RemoveStaleSettingsFiles(settingsPath);
    const app::Resolution speech = app::ResolveSpeechChoice(commandLine, settings);
    for (const QString& warning : speech.warnings) Print(stderr, warning);
    if (!speech.error.isEmpty()) {
      Print(stderr, speech.error);
      rc = app::kUsageError;
    } else {
      for (const QString& warning : settings.warnings) Print(stderr, warning);
      for (const QString& error : settings.rollErrors) Print(stderr, error);
      if (const QString more = app::UnreportedText(settings, settingsPath); !more.isEmpty()) Print(stderr, more);
      const share::ChatSetup chat = app::ReadChat(read.document, settingsPath);
      for (const QString& warning : chat.warnings) Print(stderr, warning);
      // The voice the program picks follows the screen reader as it comes and goes; a voice
      // the user named stays.
      tts::SetFollowScreenReader(speech.choice.voice.isEmpty());
      // A bus that is only slow is given a little longer; one that still does not answer is
      // kept from Qt's bridge (which the window starts), since it would wait on it with no
      // limit.
      if (desktop.busUnanswered && a11y::WaitForSlowBus(a11y::kSlowBusBudget).busUnanswered) a11y::KeepToolkitOffBus();
      // The history of the sessions before, and this session's rolls kept as they are made;
      // a moment after each roll they go to the disk, so that no key waits on it.
      const QString historyPath = platform::HistoryPath();
      app::HistoryFile history(historyPath, QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
      app::HistoryFile::Loaded kept = history.Load();
      for (const QString& warning : app::HistoryFile::Warnings(kept, historyPath)) Print(stderr, warning);
      QTimer sync;
      sync.setSingleShot(true);
      sync.setInterval(1000);
      QObject::connect(&sync, &QTimer::timeout, [&history] { history.Sync(); });
      const auto mainForm = std::make_unique<TMain>();
      mainForm->SetKeptHistory({std::move(kept.entries),
                                [&history, &sync](const dice::HistoryEntry& entry) {
                                  const QString error = history.Append(entry);
                                  sync.start();
                                  return error;
                                },
                                [&history] { return history.Clear(); }});
      mainForm->ChooseVoice(speech.choice.voice, speech.choice.rate);
      mainForm->SetSavedRolls(std::move(settings.rolls));
      mainForm->SetBrief(settings.brief.value_or(false));
      if (settings.zoom) mainForm->SetZoom(*settings.zoom);
      // Beside a screen reader the typed roll line is echoed by the screen reader alone.
      mainForm->SetScreenReaderQuery([] { return tts::ScreenReaderRunning(); });
      // What the player changes from the keyboard is kept in the file at once; the values given
      // on the command line are not written.
      const auto store = std::make_shared<app::SettingsStore>(settingsPath, read.document);
      mainForm->SetSettingsSaver(app::MakeSettingsSaver(store, [](const QString& line) { Print(stderr, line); }));
      mainForm->SetSettingsCheck(app::MakeSettingsCheck(store));
      // Each roll posted to the table's chat, on a thread of its own.
      mainForm->SetChat(chat.chat, chat.problem);
      mainForm->show();
      a11y::RestoreToolkitBus();  // Qt's bridge has read it: the programs started later get the desktop's
      rc = app.Run();
    }
  }  // the window and the speech component it owns are destroyed here
  QCoreApplication::removeTranslator(&qtTable);
  QCoreApplication::removeTranslator(&stringTable);
  return rc;
}  // app: the QApplication, then COM

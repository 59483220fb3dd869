// The program entry and composition root: it builds the application object, registers the
// speech runtime's classes for CoCreateInstance, loads the string table and opens the window.
#include <QApplication>
#include <QIcon>
#include <QTranslator>

#include <memory>

#include "app/SavedRollsFile.h"
#include "platform/Application.h"
#include "platform/tts/Registration.h"
#include "platform/tts/Voices.h"
#include "resources/Resources.h"
#include "ui/FrmMain.h"

int main(int argc, char** argv) {
  // The GUI platform and the main thread's COM apartment; destroyed last, which leaves the
  // apartment after everything else is gone.
  Application app(argc, argv);
  tts::RegisterClasses();

  QTranslator stringTable;
  if (resources::LoadStringTable(stringTable)) QCoreApplication::installTranslator(&stringTable);
  // The voices for the language of the texts come first; set before the window enumerates them.
  tts::SetTextLanguage(stringTable.language().toStdString());

  Application::SetTitle(QStringLiteral("Tumblewick"));
  QApplication::setWindowIcon(QIcon(QString::fromLatin1(resources::kMainIcon)));
  QGuiApplication::setDesktopFileName(QStringLiteral(TUMBLEWICK_APP_ID));

  int rc = 0;
  {
    const auto mainForm = std::make_unique<TMain>();
    mainForm->SetSavedRolls(app::LoadSavedRolls(app::SettingsFilePath(), stderr));
    mainForm->show();
    rc = app.Run();
  }  // the window and the speech component it owns are destroyed here
  QCoreApplication::removeTranslator(&stringTable);
  return rc;
}  // app: the QApplication, then COM

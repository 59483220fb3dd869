// TMain: the main window. Its layout is the stored description FrmMain.ui; this class adds
// the roll controller: stacking dice by repeated keys, the 550 ms roll timer, the roll, the
// spoken phrases, the history, repeat, help and exit.
#pragma once

#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>

class QAction;
class QTimer;
class TVorpethSpeech;

namespace Ui {
class TMain;
}

class TMain : public QWidget {
  Q_OBJECT

 public:
  explicit TMain(QWidget* parent = nullptr);
  ~TMain() override;

 public slots:
  // The Exit button's click (bound in FrmMain.ui); Esc clicks the button.
  void Button1Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Handlers. Each may throw; they are only ever called through the exception guard.
  void FormCreate(QObject* Sender);
  void FormShow(QObject* Sender);
  void Action1Execute(QObject* Sender);
  void rollTimerTimer(QObject* Sender);
  void FormKeyPress(QObject* Sender, QChar& Key);
  void ActHelpExecute(QObject* Sender);
  void Label2Click(QObject* Sender);

  void AddHistory(const QString& Line);
  // Replaces Speech's Text with the one line and speaks it.
  void SpeakLine(const QString& line);
  void ApplyStoredFonts();
  void ConnectHandlers();
  void SetUpAboutPanel();

  std::unique_ptr<Ui::TMain> ui;
  TVorpethSpeech* Speech = nullptr;
  QTimer* rollTimer = nullptr;

  std::int32_t FDieSides = 0;
  std::int32_t FRollCount = 0;
  QString FLastRoll;

  bool FShown = false;
  // The key press History's filter passed on last: the same event then propagates to the
  // window, whose filter must not handle it a second time.
  const QEvent* FHistoryKey = nullptr;
};

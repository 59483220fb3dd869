// SPDX-License-Identifier: GPL-3.0-or-later
// TMain: the main window. Its layout is the stored description FrmMain.ui; this class adds
// the roll controller: stacking dice by repeated keys, the 550 ms roll timer, the roll, the
// spoken phrases, the history, repeat, help and exit.
#pragma once

#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "ui/DiceNotation.h"

class QAction;
class QKeyEvent;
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

  // The saved rolls Ctrl+1 ... Ctrl+9 roll (the program reads them from the settings file).
  void SetSavedRolls(std::vector<ui::SavedRoll> rolls);
  // The voice (a mode name, found by the speech component's name lookup) and the rate in words
  // a minute (set through the engine's attributes) to start with, instead of the first mode at
  // its engine's own rate. Call before the window is first shown; an empty voice or no rate
  // keeps that default.
  void ChooseVoice(const QString& voice, std::optional<std::uint32_t> rate);

  // A die as spoken after its count: 'd8', 'percentage dice' (the d100); the plain roll and
  // table play share it.
  static QString DiePhrase(std::int32_t sides);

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

  // Table play (FrmMainTable.cpp): a modifier, advantage, mixed pools, the single dice of
  // the last roll, saved rolls and the second help text.
  void AddDieExecute(QObject* Sender);
  void SavedRollExecute(QObject* Sender, int slot);
  void TableHelpExecute(QObject* Sender);
  // + or -, digits, a or d for the pending roll, and Space; true when the key was one of them.
  bool TableKeyPress(QObject* Sender, const QKeyEvent& Key);
  void ReadLastDice();
  void ConnectTableHandlers();
  // True while the pending roll is only FRollCount dice of FDieSides, as the plain keys make.
  bool PendingIsPlain() const;
  ui::DiceSpec PendingSpec() const;
  // What Enter repeats while the roll is pending.
  QString PendingText() const;
  void ClearTableState();
  void RollPending();
  // Speaks the roll, draws it, adds its history line and speaks the result; name is a saved
  // roll's name or empty.
  void RollSpec(const ui::DiceSpec& spec, const QString& name);

  std::unique_ptr<Ui::TMain> ui;
  TVorpethSpeech* Speech = nullptr;
  QTimer* rollTimer = nullptr;

  std::int32_t FDieSides = 0;
  std::int32_t FRollCount = 0;
  QString FLastRoll;
  QString FVoice;
  std::optional<std::uint32_t> FRate;

  std::vector<ui::DiceGroup> FExtraDice;  // kinds added with Shift, after the FDieSides dice
  int FModifierSign = 1;
  std::int32_t FModifierValue = 0;
  int FModifierDigits = -1;  // digits typed since + or -; -1 while no modifier is being typed
  ui::Advantage FAdvantage = ui::Advantage::None;
  std::vector<std::int32_t> FLastDice;  // the single dice of the last roll, in the order drawn
  std::vector<ui::SavedRoll> FSavedRolls;

  bool FShown = false;
  // The key press History's filter passed on last: the same event then propagates to the
  // window, whose filter must not handle it a second time.
  const QEvent* FHistoryKey = nullptr;
};

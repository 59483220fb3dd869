// SPDX-License-Identifier: GPL-3.0-or-later
// TMain: the main window. Its layout is the stored description FrmMain.ui; this class holds
// the widgets, the speech component and the roll timer, and hands every key of the roll to
// dice::RollKeys (what each key does, what is said, the history line) and the player's own
// keys to dice::PlayerKeys (the rate, the voice, brief speech, saving); exit and the about
// panel's link it answers itself.
#pragma once

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "dice/notation/DiceNotation.h"
#include "share/ChatSettings.h"
#include "ui/KeptHistory.h"
#include "ui/SettingChange.h"
#include "ui/Zoom.h"

class QAction;
class QKeyEvent;
class QLabel;
class QTextCursor;
class QTimer;
class TVorpethSpeech;

namespace dice {
class PlayerKeys;
class RollKeys;
class TypedLine;
}  // namespace dice

namespace share {
class TableShare;
}

namespace ui {
class FocusRing;
class StoredLayout;
}  // namespace ui

namespace Ui {
class TMain;
}
namespace tts {
struct SpeechStatus;
}

class TMain : public QWidget {
  Q_OBJECT

 public:
  explicit TMain(QWidget* parent = nullptr);
  ~TMain() override;

  // The saved rolls Ctrl+1 ... Ctrl+9 roll (the program reads them from the settings file).
  void SetSavedRolls(std::vector<dice::SavedRoll> rolls);
  // The voice (a mode name, found by the speech component's name lookup) and the rate in words
  // a minute (set through the engine's attributes) to start with, instead of the first mode at
  // its engine's own rate. Call before the window is first shown; an empty voice or no rate
  // keeps that default.
  void ChooseVoice(const QString& voice, std::optional<std::uint32_t> rate);
  // Brief speech to start with (off by default).
  void SetBrief(bool brief);
  // Where the player's own changes are kept the moment they are made: the rate (Ctrl+Up,
  // Ctrl+Down), the voice (Ctrl+Shift+Up, Ctrl+Shift+Down), brief speech (Ctrl+B) and saved
  // rolls (Ctrl+Shift+1 ... 9), the zoom (Ctrl+plus, Ctrl+minus, Ctrl+0). Without one, or when
  // it fails, a change holds for the session.
  void SetSettingsSaver(ui::SettingsSaver saver);
  // What another program changed in the settings file since the program read it.
  void SetSettingsCheck(ui::SettingsCheck check);
  // The history kept across sessions: the earlier sessions' rolls, shown below a line for
  // each session and reached by the review keys, and where each new roll is kept. Call before
  // the window is first shown. Without it, the history is this session's alone.
  void SetKeptHistory(ui::KeptHistory kept);
  // Whether a screen reader runs now, asked whenever the typed roll line opens: beside one,
  // the screen reader echoes what is typed and the program does not. Without it, the
  // program's own voice echoes. Asked at each voice key too: beside one, Ctrl+Shift+Up and
  // Down step through its speech server's voices only.
  void SetScreenReaderQuery(std::function<bool()> screenReaderRunning);
  // The table's chat each roll is posted to (or only by Ctrl+T, as it says); none: Ctrl+T says
  // why not (problem: why the settings' chat is not used, or empty when none is set up).
  void SetChat(std::optional<share::ChatSettings> chat, const QString& problem);
  // The zoom of the window's text in percent (50 to 400; 100 by default), as Ctrl+plus,
  // Ctrl+minus, Ctrl+0 and Ctrl with the wheel set it; any time.
  void SetZoom(int percent);
  int Zoom() const { return FZoom; }

 public slots:
  // The Exit button's click (bound in FrmMain.ui); Esc clicks the button.
  void Button1Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Handlers. Each may throw; they are only ever called through the exception guard.
  void FormCreate(QObject* Sender);
  void FormShow(QObject* Sender);
  // The status line: the speech path in use and, when nothing can be heard, why.
  void ShowSpeechStatus(const tts::SpeechStatus& status);
  void ShowStatusText(const QString& text);
  // Ctrl+T: the roll last heard or read (or the answer of odds standing) shared with the table.
  void ShareKey();
  void Action1Execute(QObject* Sender);
  void rollTimerTimer(QObject* Sender);
  void FormKeyPress(QObject* Sender, QChar& Key);
  void ActHelpExecute(QObject* Sender);
  void Label2Click(QObject* Sender);

  // The keys of table play: Shift with a die key, Ctrl+1 ... Ctrl+9, Shift+F1.
  void AddDieExecute(QObject* Sender);
  void SavedRollExecute(QObject* Sender, int slot);
  void TableHelpExecute(QObject* Sender);
  // + or -, digits, a or d for the pending roll, Space, and / for the typed roll line; true
  // when the key was one of them.
  bool TableKeyPress(QObject* Sender, const QKeyEvent& Key);

  // The typed roll line: / opens it and gives it the focus; Enter rolls what it holds and
  // closes it, or answers its question of odds and empties it; Esc closes it without
  // rolling; the focus then goes back to the history.
  void OpenRollLine();
  void CloseRollLine();
  // The status line shows the answer to a question of odds until the next roll, or until
  // the speech's status changes; an empty answer (a question refused) clears it.
  void ShowAnswer(const QString& text);
  // The line's own keys; true when the event is consumed.
  bool RollLineEvent(QEvent* event);
  bool AnswerEvent(QEvent* event);

  // True at the release of Control pressed alone, which silences the speech; every key event
  // goes through it.
  bool ControlAlone(const QEvent* event);
  // The window's own keys (the history review, rate, voice, brief speech, copying, saving
  // and rolling saved rolls by the digit row); true when key is one of them.
  bool IsControlKey(const QKeyEvent& key) const;
  bool ControlKeyPress(const QKeyEvent& key);

  void AddHistory(const QString& Line);
  // A roll was written to the history: it is kept for the next session.
  void HistoryWritten(const dice::HistoryEntry& entry);
  // Ctrl+Shift+Delete: the history cleared after asking, the pane, the review and the file.
  void ClearHistoryKey();
  // Esc, the Exit button or closing the window: a roll still waiting is rolled first, so that
  // it is in the history, then the program ends.
  void Quit();
  // Replaces Speech's Text with the one line and speaks it.
  void SpeakLine(const QString& line);
  void ApplyStoredFonts();
  void ConnectHandlers();
  void SetUpAboutPanel();
  // Every label's text on its one line (see ui::FitCaption), at the layout's current scale.
  void FitCaptions();
  // Low vision. The text's size: the zoom times the desktop font's share of its default.
  void SetUpLowVision();
  double TextScale() const;
  // The room the screen's available area leaves for the window's inside.
  QSize RoomOnScreen() const;
  // Opening: the stored size at the text's size, as far as the screen holds it; later (another
  // screen): no larger than the screen.
  void FitToScreen(bool opening);
  // After zooming in: the window grown to the text's size, as far as the screen holds it.
  void GrowToFit();
  // Everything laid out anew at the window's size and the text's size.
  void Relayout();
  void SetHistoryBlockFormat(QTextCursor& cursor) const;
  void FormatHistory();
  void ShowLinkColour();
  // A zoom key, or the wheel turned by `steps` notches; says the new zoom.
  void StepZoomKey(ui::ZoomKey key, int steps);
  // The zoom keys and wheel, the desktop's font and palette changing; true when consumed.
  bool LowVisionEvent(QObject* watched, QEvent* event);

  std::unique_ptr<Ui::TMain> ui;
  TVorpethSpeech* Speech = nullptr;
  QTimer* rollTimer = nullptr;

  ui::KeptHistory FKeptHistory;
  bool FKeepFailed = false;  // said once a session

  // Speech, History and rollTimer as the roll's keys see them, and Speech's voice as the
  // player's keys see it.
  class RollPorts;
  class VoicePort;
  std::unique_ptr<RollPorts> rollPorts_;
  std::unique_ptr<VoicePort> voicePort_;
  std::unique_ptr<dice::RollKeys> rollKeys_;
  std::unique_ptr<dice::PlayerKeys> playerKeys_;
  std::unique_ptr<dice::TypedLine> typedLine_;
  std::function<bool()> FScreenReaderRunning;

  std::unique_ptr<ui::StoredLayout> layout_;
  // The labels with a text, and their whole texts.
  std::vector<std::pair<QLabel*, QString>> captions_;
  // The status line's text about the speech, and whether an answer stands in its place.
  QString FSpeechStatusText;
  bool FAnswerShown = false;
  // The status line's part about the last post to the table's chat, shown after the rest.
  QString FShareStatusText;
  // Whether an answer of odds is what was heard last (no roll or review key since): Ctrl+T
  // shares it.
  bool FAnswerLast = false;
  QString FStatusText;
  std::unique_ptr<share::TableShare> share_;
  bool FAnswerLaidOut = false;  // the layout gives the status line the answer's size

  int FZoom = ui::kZoomDefault;
  ui::SettingsSaver FSaveSettings;  // where the zoom is kept
  int FHistoryPixels = 0;           // the history's font size its rolls were last formatted for
  ui::ZoomWheel zoomWheel_;
  ui::FocusRing* focusRing_ = nullptr;

  bool FShown = false;
  bool FControlAlone = false;  // Control is down, and no other key came with it
  // The key press History's filter passed on last: the same event then propagates to the
  // window, whose filter must not handle it a second time.
  const QEvent* FHistoryKey = nullptr;
};

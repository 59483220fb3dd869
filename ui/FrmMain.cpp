// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FrmMain.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QStyle>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "dice/phrases/HistoryPhrases.h"
#include "dice/phrases/RollPhrases.h"
#include "dice/play/PlayerKeys.h"
#include "dice/play/RollKeys.h"
#include "dice/play/TypedLine.h"
#include "platform/Application.h"
#include "platform/Random.h"
#include "platform/tts/Dispatcher.h"
#include "platform/tts/SpeechStatus.h"
#include "resources/Resources.h"
#include "share/TableShare.h"
#include "speech/VorpethSpeech.h"
#include "ui/AboutSettings.h"
#include "ui/AccessibleRoles.h"
#include "ui/Contrast.h"
#include "ui/FocusRing.h"
#include "ui/HistoryText.h"
#include "ui/PlayerControls.h"
#include "ui/SpareKeys.h"
#include "ui/UniResources.h"
#include "ui/WindowFit.h"
#include "ui/Zoom.h"
#include "ui_FrmMain.h"

using platform::GuardedConnect;
using platform::RunGuarded;

namespace {

// The unit's initialisation: the generator is seeded once, before the program's entry runs.
// It lives in the same object file as TMain, so every program that uses the window links it.
const bool g_randomized = [] {
  Randomize();
  return true;
}();

// Stand-ins for the window's fonts where the desktop lacks them: metric-compatible free
// fonts from Debian first, then near matches.
void InsertFontSubstitutions() {
  static const bool inserted = [] {
    QFont::insertSubstitutions(QStringLiteral("Courier"),
                               {QStringLiteral("Liberation Mono"), QStringLiteral("Courier New"),
                                QStringLiteral("Cousine"), QStringLiteral("DejaVu Sans Mono")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("Microsoft Sans Serif"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Verdana"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Bitstream Vera Sans")});
    return true;
  }();
  (void)inserted;
}

QIcon ApplicationIcon() {
  for (const char* path : {resources::kMainIcon, resources::kMainIconPng}) {
    QIcon icon(QString::fromLatin1(path));
    if (!icon.availableSizes().isEmpty()) return icon;
  }
  return {};
}

// The number of sides a die action carries (0 for any other sender).
std::int32_t SidesOf(QObject* Sender) {
  const auto* action = qobject_cast<QAction*>(Sender);
  return action ? action->data().toInt() : 0;
}

}  // namespace

class TMain::RollPorts final : public dice::RollOutput, public dice::RollClock {
 public:
  explicit RollPorts(TMain& window) : window_(window) {}
  void StopSpeech() override { window_.Speech->Stop(); }
  void Speak(const QString& text) override { window_.SpeakLine(text); }
  void AddHistory(const QString& line) override { window_.AddHistory(line); }
  void Written(const dice::HistoryEntry& entry) override { window_.HistoryWritten(entry); }
  void Start(std::chrono::milliseconds delay) override { window_.rollTimer->start(delay); }
  void Stop() override { window_.rollTimer->stop(); }

 private:
  TMain& window_;
};

class TMain::VoicePort final : public dice::VoiceControl {
 public:
  explicit VoicePort(TMain& window) : window_(window) {}
  std::optional<Rate> CurrentRate() override {
    TVorpethSpeech& speech = *window_.Speech;
    ITTSAttributesA* attributes = speech.Selected() ? speech.Attributes() : nullptr;
    if (!attributes) return std::nullopt;
    DWORD rate = 0;
    OleCheck(attributes->SpeedGet(&rate));
    const TVorpethSpeechEngineInfo& info = speech.EngineInfo();
    return Rate{rate, info.MinSpeed, info.MaxSpeed};
  }
  void SetRate(std::uint32_t rate) override { OleCheck(window_.Speech->Attributes()->SpeedSet(rate)); }
  QStringList Voices() override { return window_.Speech->Engines(); }
  QString Selected() override { return window_.Speech->Selected() ? window_.Speech->EngineInfo().ModeName : QString(); }
  bool Select(const QString& name) override {
    window_.Speech->Select(name);
    return window_.Speech->Selected();
  }
  bool ScreenReaderRunning() override { return window_.FScreenReaderRunning && window_.FScreenReaderRunning(); }
  bool IsServerVoice(const QString& name) override {
    return name.startsWith(QString::fromLatin1(tts::kDispatcherManufacturer) + QStringLiteral(": "));
  }

 private:
  TMain& window_;
};

TMain::TMain(QWidget* parent)
    : QWidget(parent),
      ui(std::make_unique<Ui::TMain>()),
      rollPorts_(std::make_unique<RollPorts>(*this)),
      voicePort_(std::make_unique<VoicePort>(*this)),
      rollKeys_(std::make_unique<dice::RollKeys>(*rollPorts_, *rollPorts_)),
      playerKeys_(std::make_unique<dice::PlayerKeys>(*rollPorts_, *voicePort_, *rollKeys_)),
      typedLine_(std::make_unique<dice::TypedLine>(*rollPorts_, *rollKeys_)) {
  InsertFontSubstitutions();
  ui::InstallAccessibleRoles();  // a frame with a status bar, for a screen reader

  // The non-visual parts exist before any control can run a handler.
  Speech = new TVorpethSpeech(this);
  Speech->setObjectName(QStringLiteral("Speech"));
  Speech->SetOutput(soGeneral);
  Speech->SetText({QStringLiteral("20")});

  rollTimer = new QTimer(this);
  rollTimer->setObjectName(QStringLiteral("rollTimer"));
  rollTimer->setInterval(dice::kRollDelay);
  // Precise: the roll starts 550 ms after the last die key, not up to 5% later.
  rollTimer->setTimerType(Qt::PreciseTimer);
  rollTimer->setSingleShot(true);

  ui->setupUi(this);
  // A window that can be resized and maximised: the stored layout, with the status line below
  // it, is its size at 100 %.
  setWindowFlags(Qt::Window);
  resize(778, 407);
  ApplyStoredFonts();

  // The dice actions carry their number of sides (the stored Tag) as their data.
  for (QAction* action : actions())
    if (const QVariant tag = action->property("Tag"); tag.isValid()) action->setData(tag.toInt());

  const std::pair<QToolButton*, QAction*> keypad[] = {
      {ui->SpeedButton1, ui->Action1}, {ui->SpeedButton3, ui->Action2}, {ui->SpeedButton6, ui->Action3},
      {ui->SpeedButton4, ui->Action4}, {ui->SpeedButton2, ui->Action5}, {ui->SpeedButton7, ui->Action6},
      {ui->SpeedButton8, ui->D20},     {ui->SpeedButton5, ui->Action7}, {ui->SpeedButton9, ui->ActHelp},
  };
  for (const auto& [button, action] : keypad) {
    button->setDefaultAction(action);
    // setDefaultAction copies the action's text; the button keeps its stored look.
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  }

  SetUpAboutPanel();
  // The stored layout is the window's size at 100 %; the history takes the room a larger window
  // gives.
  layout_ =
      std::make_unique<ui::StoredLayout>(*this, ui::StoredLayout::Parts{ui->History, ui->RollLine, ui->SpeechStatus});
  for (QLabel* label : findChildren<QLabel*>())
    if (!label->text().isEmpty()) captions_.emplace_back(label, label->text());
  SetUpLowVision();
  ConnectHandlers();
  FSpeechStatusText = tr("Speech: not started yet.");
  ShowStatusText(FSpeechStatusText);
  // Posted to this thread; a report that comes after the window is gone finds no window.
  tts::SetSpeechStatusListener([window = QPointer<TMain>(this)](const tts::SpeechStatus& status) {
    if (window) RunGuarded([&] { window->ShowSpeechStatus(status); });
  });

  // The typed roll line waits hidden over the history's foot until / opens it.
  ui->RollLine->setAccessibleName(dice::RollPhrases::RollLine());
  ui->RollLine->hide();
  ui->RollLine->installEventFilter(this);
  // The answer to a question of odds is shown in the status line too.
  typedLine_->SetStatus([this](const QString& text) { ShowAnswer(text); });
  // The status line holds the focus while it shows an answer (see AnswerEvent); never by Tab
  // or a click.
  ui->SpeechStatus->setFocusPolicy(Qt::NoFocus);
  ui->SpeechStatus->installEventFilter(this);

  // No context menu: one opened by the Menu key is heard by no one and swallows the next
  // keys; that key is answered as any key without a use.
  ui->History->setContextMenuPolicy(Qt::NoContextMenu);
  ui->RollLine->setContextMenuPolicy(Qt::NoContextMenu);
  ui->History->installEventFilter(this);
  installEventFilter(this);
  setFocusProxy(ui->History);
  ui->History->setFocus();

  RunGuarded([this] { FormCreate(this); });
}

TMain::~TMain() {
  share_.reset();  // its poster stops at once, before anything it reports to goes
  tts::SetSpeechStatusListener({});
}

void TMain::SetSavedRolls(std::vector<dice::SavedRoll> rolls) { rollKeys_->SetSavedRolls(std::move(rolls)); }

void TMain::ChooseVoice(const QString& voice, std::optional<std::uint32_t> rate) { playerKeys_->Choose(voice, rate); }

void TMain::SetBrief(bool brief) { rollKeys_->SetBrief(brief); }

void TMain::SetSettingsSaver(ui::SettingsSaver saver) {
  FSaveSettings = saver;  // the zoom's
  playerKeys_->SetKeeper(std::move(saver));
}

void TMain::SetSettingsCheck(ui::SettingsCheck check) { playerKeys_->SetCheck(std::move(check)); }

void TMain::SetKeptHistory(ui::KeptHistory kept) {
  FKeptHistory = std::move(kept);
  std::vector<dice::HistoryEntry> earlier = std::move(FKeptHistory.earlier);
  // Each session's rolls below a line of its own, the newest session at the top, as the
  // newest roll is.
  for (std::size_t i = 0; i < earlier.size(); ++i) {
    AddHistory(earlier[i].line);
    if (i + 1 == earlier.size() || earlier[i + 1].session != earlier[i].session) {
      const QDateTime start = QDateTime::fromString(earlier[i].session, Qt::ISODate).toLocalTime();
      const QLocale locale;
      const QString when = start.isValid() ? locale.toString(start.date(), QStringLiteral("d MMMM")) +
                                                 QLatin1Char(' ') + locale.toString(start.time(), QLocale::ShortFormat)
                                           : QString();
      AddHistory(dice::HistoryPhrases::EarlierSession(when));
    }
  }
  rollKeys_->SetEarlier(std::move(earlier));
}

void TMain::HistoryWritten(const dice::HistoryEntry& entry) {
  if (share_) share_->Rolled(entry.line);  // a roll made now, not one kept from before
  if (!FKeptHistory.keep) return;
  const QString error = FKeptHistory.keep(entry);
  //: Said once a session, after a roll that could not be kept for the next session; %1: why.
  if (!error.isEmpty() && !std::exchange(FKeepFailed, true)) SpeakLine(tr("The history is not kept: %1").arg(error));
}

void TMain::ClearHistoryKey() {
  if (!rollKeys_->ClearHistory(std::chrono::steady_clock::now())) return;
  ui->History->clear();
  if (!FKeptHistory.clear) return;
  if (const QString error = FKeptHistory.clear(); !error.isEmpty()) SpeakLine(dice::HistoryPhrases::NotCleared(error));
}

void TMain::Quit() {
  if (!rollKeys_->Pending().Empty()) rollKeys_->Tick();
  Application::Terminate();
}

void TMain::SetScreenReaderQuery(std::function<bool()> screenReaderRunning) {
  FScreenReaderRunning = std::move(screenReaderRunning);
}

void TMain::SetChat(std::optional<share::ChatSettings> chat, const QString& problem) {
  share::TableShare::Ports ports;
  ports.answer = [this](const QString& text) {
    Speech->Stop();
    SpeakLine(text);
  };
  // Said when the chat reports, from the event loop: guarded like every handler.
  ports.tell = [this](const QString& text) { RunGuarded([&] { SpeakLine(text); }); };
  ports.status = [this](const QString& text) {
    FShareStatusText = text;
    ShowStatusText(FStatusText);
  };
  ports.error = [](const QString& line) { std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData()); };
  share_ = std::make_unique<share::TableShare>(std::move(chat), problem, std::move(ports));
}

void TMain::ApplyStoredFonts() {
  // The stored description gives character heights in pixels (fontPixelSize); Designer
  // files only hold point sizes, so the pixel size is applied here, the window first so
  // that its children inherit from the final font.
  auto apply = [](QWidget* widget) {
    const QVariant size = widget->property("fontPixelSize");
    if (!size.isValid()) return;
    QFont font = widget->font();
    font.setPixelSize(size.toInt());
    widget->setFont(font);
  };
  apply(this);
  for (QWidget* child : findChildren<QWidget*>()) apply(child);
}

void TMain::SetUpAboutPanel() {
  const QIcon icon = ApplicationIcon();
  if (!icon.isNull()) {
    setWindowIcon(icon);
    ui->Image3->setPixmap(icon.pixmap(32, 32));
  }
  ui->Image3->setAttribute(Qt::WA_TranslucentBackground);
  // The icon shrinks with the panel where the window is laid out smaller.
  ui->Image3->setScaledContents(true);

  ui->Label3->setText(QString::fromUtf8(TUMBLEWICK_ABOUT_COPYRIGHT));
  ui->Label1->setText(QString::fromUtf8(TUMBLEWICK_ABOUT_AUTHOR));
  ui->Label4->setText(QString::fromUtf8(TUMBLEWICK_ABOUT_EMAIL));
  ui->Label2->setText(QString::fromUtf8(TUMBLEWICK_ABOUT_URL));
  for (QLabel* label : {ui->Label3, ui->Label1, ui->Label4, ui->Label2}) {
    // Plain text: a build setting never turns into markup or a link Qt opens by itself.
    label->setTextFormat(Qt::PlainText);
    label->setAccessibleName(label->text());
  }
  ShowLinkColour();
  ui->Label2->installEventFilter(this);
}

void TMain::FitCaptions() {
  for (const auto& [label, text] : captions_)
    if (!(FAnswerShown && label == ui->SpeechStatus)) ui::FitCaption(*label, text, layout_->PixelSize(*label));
}

void TMain::ConnectHandlers() {
  for (QAction* action :
       {ui->Action1, ui->Action2, ui->Action3, ui->Action4, ui->Action5, ui->Action6, ui->D20, ui->Action7})
    GuardedConnect(action, &QAction::triggered, this, [this, action](auto&&...) { Action1Execute(action); });
  GuardedConnect(ui->ActHelp, &QAction::triggered, this, [this](auto&&...) { ActHelpExecute(ui->ActHelp); });

  // Shift with a die key adds a die of that kind to the pending roll.
  for (QAction* dieAction :
       {ui->Action1, ui->Action2, ui->Action3, ui->Action4, ui->Action5, ui->Action6, ui->D20, ui->Action7}) {
    auto* add = new QAction(this);
    add->setObjectName(QStringLiteral("Add") + dieAction->objectName());
    add->setData(dieAction->data());
    add->setShortcut(QKeySequence(QKeyCombination(Qt::ShiftModifier, dieAction->shortcut()[0].key())));
    add->setShortcutContext(Qt::WindowShortcut);
    addAction(add);
    GuardedConnect(add, &QAction::triggered, this, [this, add](auto&&...) { AddDieExecute(add); });
  }
  for (int slot = 1; slot <= 9; ++slot) {
    auto* saved = new QAction(this);
    saved->setObjectName(QStringLiteral("SavedRoll%1").arg(slot));
    saved->setShortcut(QKeySequence(QKeyCombination(Qt::ControlModifier, Qt::Key(Qt::Key_0 + slot))));
    saved->setShortcutContext(Qt::WindowShortcut);
    addAction(saved);
    GuardedConnect(saved, &QAction::triggered, this, [this, saved, slot](auto&&...) { SavedRollExecute(saved, slot); });
  }
  auto* tableHelp = new QAction(this);
  tableHelp->setObjectName(QStringLiteral("ActTableHelp"));
  tableHelp->setShortcut(QKeySequence(QKeyCombination(Qt::ShiftModifier, Qt::Key_F1)));
  tableHelp->setShortcutContext(Qt::WindowShortcut);
  addAction(tableHelp);
  GuardedConnect(tableHelp, &QAction::triggered, this, [this, tableHelp](auto&&...) { TableHelpExecute(tableHelp); });
  GuardedConnect(rollTimer, &QTimer::timeout, this, [this](auto&&...) { rollTimerTimer(rollTimer); });

  // The Exit button is the window's cancel button: Esc anywhere in the window presses it.
  auto* cancel = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  cancel->setObjectName(QStringLiteral("CancelShortcut"));
  cancel->setContext(Qt::WindowShortcut);
  GuardedConnect(cancel, &QShortcut::activated, this, [this](auto&&...) { ui->Button1->click(); });
}

void TMain::Button1Click() {
  RunGuarded([this] { Quit(); });
}

void TMain::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (FShown) return;
  FShown = true;
  FitToScreen(true);
  if (QWindow* window = windowHandle())
    GuardedConnect(window, &QWindow::screenChanged, this, [this](auto&&...) { FitToScreen(false); });
  // Centred on the desktop, frame included where the window system already knows it, and
  // never starting above or left of the available area.
  if (const QScreen* desktop = screen()) {
    const QRect available = desktop->availableGeometry();
    const QRect place = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, frameGeometry().size(), available);
    move(std::max(place.left(), available.left()), std::max(place.top(), available.top()));
  }
  // FormShow runs once the window is on screen, so an error box appears over it.
  QMetaObject::invokeMethod(
      this, [this] { RunGuarded([this] { FormShow(this); }); }, Qt::QueuedConnection);
}

void TMain::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // Closing the main window ends the program, as the Exit button does.
  if (event->isAccepted()) RunGuarded([this] { Quit(); });
}

bool TMain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui->Label2) {
    if (event->type() == QEvent::MouseButtonRelease) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton && ui->Label2->rect().contains(mouse->position().toPoint()))
        RunGuarded([this] { Label2Click(ui->Label2); });
    }
    return false;
  }
  if ((watched == ui->History || watched == this || watched == ui->RollLine) && ControlAlone(event))
    RunGuarded([this] { rollKeys_->Silence(); });
  if (watched == ui->RollLine) return RollLineEvent(event);
  if (watched == ui->SpeechStatus) return AnswerEvent(event);
  if (LowVisionEvent(watched, event)) return true;
  if (watched != ui->History && watched != this) return false;

  // The window's own keys are claimed before any shortcut or the history's own handling
  // sees them, so that the key press comes here whatever the layout makes of the key.
  if (event->type() == QEvent::ShortcutOverride && IsControlKey(*static_cast<QKeyEvent*>(event))) {
    event->accept();
    return true;
  }
  if (event->type() == QEvent::KeyRelease && watched == ui->History) FHistoryKey = nullptr;
  if (event->type() != QEvent::KeyPress) return false;
  if (watched == this && std::exchange(FHistoryKey, nullptr) == event) return false;  // already handled
  if (watched == ui->History) FHistoryKey = event;

  const auto* key = static_cast<QKeyEvent*>(event);
  if (IsControlKey(*key)) {
    RunGuarded([this, key] { ControlKeyPress(*key); });
    return true;
  }
  if (!key->text().isEmpty()) {
    QChar ch = key->text().front();
    RunGuarded([this, watched, &ch] { FormKeyPress(watched, ch); });
  }
  // The keys of table play are consumed; any other key is not: the control handles it as
  // it would anyway.
  bool tableKey = false;
  RunGuarded([this, watched, key, &tableKey] { tableKey = TableKeyPress(watched, *key); });
  if (tableKey) return true;
  // No key meets silence; the arrows still move the history's caret.
  if (!ui::IsSpareKey(*key, FScreenReaderRunning && FScreenReaderRunning())) return false;
  RunGuarded([this] { rollKeys_->NoUse(); });
  return !ui::MovesCaret(*key);
}

// ---- Handlers --------------------------------------------------------------------------

void TMain::FormCreate(QObject*) { setWindowTitle(AppTitleWithVersion()); }

void TMain::FormShow(QObject*) {
  try {
    if (Speech->Engines().isEmpty()) throw Exception(tr("No speech engines installed."));
    const QString voice = playerKeys_->Voice();
    Speech->Select(voice.isEmpty() ? Speech->Engines().front() : voice);
    // A failed selection is reported by the Speak below; only a selected engine takes a rate.
    if (const std::optional<std::uint32_t> rate = playerKeys_->Rate(); rate && Speech->Selected())
      OleCheck(Speech->Attributes()->SpeedSet(*rate));
  } catch (const std::exception& e) {
    FSpeechStatusText = tr("Speech: none, since no voice is installed.");
    ShowStatusText(FSpeechStatusText);
    //: %s: the reason, an error message of its own.
    throw Exception(
        dice::FormatArg(tr("Could not initialize speech engine, please correct the problem and try again. (%s)"),
                        QLatin1String("%s"), QString::fromUtf8(e.what())));
  }
  SpeakLine(tr("Welcome Master Zevrin. Press F1 for instructions."));
}

void TMain::ShowSpeechStatus(const tts::SpeechStatus& status) {
  using tts::DispatcherProblem;
  if (!status.reported) return;  // nothing spoken yet
  QString text;
  if (status.throughServer) {
    text = tr("Speech: through the screen reader's speech server.");
  } else if (status.noOwnVoice) {
    text =
        tr("Speech: silent, since the screen reader's speech server cannot speak and no voice of Tumblewick's own "
           "is installed.");
  } else if (status.soundFailed) {
    text = tr("Speech: silent, since no sound server answers. The next key is heard once one does.");
  } else {
    switch (status.problem) {
      case DispatcherProblem::none:
        text = tr("Speech: Tumblewick's own voice.");
        break;
      case DispatcherProblem::cannotStart:
        text = tr("Speech: Tumblewick's own voice, since the screen reader's speech server cannot be started.");
        break;
      case DispatcherProblem::notAnswering:
        text = tr("Speech: Tumblewick's own voice, since the screen reader's speech server does not answer.");
        break;
      case DispatcherProblem::dummyOnly:
        text = tr("Speech: Tumblewick's own voice, since the screen reader's speech server has no voice.");
        break;
      case DispatcherProblem::textNotBegun:
      case DispatcherProblem::textNotEnded:
        text = tr("Speech: Tumblewick's own voice, since the screen reader's speech server stopped speaking.");
        break;
    }
  }
  // What the speech does matters more than an answer: it takes the line back.
  FAnswerShown = false;
  FSpeechStatusText = text;
  ShowStatusText(text);
}

void TMain::ShowStatusText(const QString& main) {
  FStatusText = main;
  const QString text = FShareStatusText.isEmpty() ? main : main + QLatin1Char(' ') + FShareStatusText;
  // Fitted to its line like the captions (also when the window is laid out anew); a screen
  // reader reads the whole text.
  QLabel* status = ui->SpeechStatus;
  const auto it = std::find_if(captions_.begin(), captions_.end(), [&](const auto& c) { return c.first == status; });
  if (it == captions_.end())
    captions_.emplace_back(status, text);
  else
    it->second = text;
  status->setAccessibleName(QString());
  // An answer is shown at the history's size; the line that follows it takes its own size back.
  if (FAnswerShown || FAnswerLaidOut) return Relayout();
  ui::FitCaption(*status, text, layout_->PixelSize(*status));
}

void TMain::Action1Execute(QObject* Sender) { rollKeys_->Die(SidesOf(Sender)); }

void TMain::AddDieExecute(QObject* Sender) { rollKeys_->AddDie(SidesOf(Sender)); }

void TMain::rollTimerTimer(QObject*) { rollKeys_->Tick(); }

void TMain::FormKeyPress(QObject*, QChar& Key) {
  if (Key == QChar(13)) rollKeys_->Repeat();
}

bool TMain::TableKeyPress(QObject*, const QKeyEvent& Key) {
  if (Key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  if (Key.key() == Qt::Key_Backspace) {
    rollKeys_->Backspace();
    return true;
  }
  if (Key.text().size() != 1) return false;
  const QChar c = Key.text().front();
  if (c == QLatin1Char(' ')) {
    rollKeys_->ReadLastDice();
    return true;
  }
  if (c == QLatin1Char('/')) {  // the main row's and the keypad's
    OpenRollLine();
    return true;
  }
  if (c == QLatin1Char('+') || c == QLatin1Char('-')) return rollKeys_->Sign(c == QLatin1Char('+') ? 1 : -1);
  if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return rollKeys_->Digit(c.unicode() - u'0');
  if (c.toLower() == QLatin1Char('a')) return rollKeys_->SetAdvantage(dice::Advantage::Advantage);
  if (c.toLower() == QLatin1Char('d')) return rollKeys_->SetAdvantage(dice::Advantage::Disadvantage);
  if (c.toLower() == QLatin1Char('r')) {
    rollKeys_->Again();
    return true;
  }
  return false;
}

void TMain::SavedRollExecute(QObject*, int slot) { rollKeys_->Saved(slot); }

void TMain::ActHelpExecute(QObject*) { rollKeys_->Help(); }

void TMain::TableHelpExecute(QObject*) { rollKeys_->TableHelp(); }

void TMain::Label2Click(QObject*) { ShellOpen(QString::fromUtf8(TUMBLEWICK_ABOUT_URL)); }

// ---- The typed roll line ----------------------------------------------------------------

void TMain::OpenRollLine() {
  typedLine_->SetEcho(!(FScreenReaderRunning && FScreenReaderRunning()));
  ui->RollLine->clear();  // here, not on closing: a braille display keeps what the focus went to
  ui->RollLine->show();
  ui->RollLine->raise();
  ui->RollLine->setFocus(Qt::ShortcutFocusReason);
  typedLine_->Open();
}

void TMain::CloseRollLine() {
  ui->History->setFocus(Qt::OtherFocusReason);
  ui->RollLine->hide();
}

bool TMain::RollLineEvent(QEvent* event) {
  QLineEdit* line = ui->RollLine;
  // Esc belongs to the line while it has the focus: it closes the line, not the program.
  if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
      !(static_cast<QKeyEvent*>(event)->modifiers() & ~Qt::KeypadModifier)) {
    event->accept();
    return true;
  }
  // Leaving it otherwise (a click elsewhere) closes it too; a window losing the focus does not.
  if (event->type() == QEvent::FocusOut && line->isVisible()) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && reason != Qt::OtherFocusReason)
      QMetaObject::invokeMethod(
          this,
          [this] {
            if (!ui->RollLine->hasFocus()) CloseRollLine();
          },
          Qt::QueuedConnection);
    return false;
  }
  if (LowVisionEvent(line, event)) return true;  // the zoom keys
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  const QString text = line->text();
  const qsizetype cursor = line->cursorPosition();
  bool consumed = false;
  RunGuarded([&] {
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    // '/' on the open, empty line is the key that opened it, pressed again.
    if (text.isEmpty() && key->text() == QLatin1String("/")) {
      typedLine_->Open();
      consumed = true;
      return;
    }
    switch (key->key()) {
      case Qt::Key_Escape:
        CloseRollLine();
        typedLine_->Close();
        consumed = true;
        return;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        switch (typedLine_->Enter(text)) {
          case dice::TypedLine::Entered::Rolled:
            ui->History->moveCursor(QTextCursor::Start);  // the focus lands on the new line
            CloseRollLine();
            break;
          case dice::TypedLine::Entered::Answered:
            line->clear();
            // The focus goes to the answer, so that a braille display shows it until the next
            // key; the line stays open behind it.
            if (FAnswerShown) ui->SpeechStatus->setFocus(Qt::OtherFocusReason);
            break;
          case dice::TypedLine::Entered::Kept:
            break;
        }
        consumed = true;
        return;
      case Qt::Key_Up:
      case Qt::Key_Down:
        if (const std::optional<QString> other =
                key->key() == Qt::Key_Up ? typedLine_->Older(text) : typedLine_->Newer(text))
          line->setText(*other);
        consumed = true;
        return;
      case Qt::Key_Backspace:
        typedLine_->Deleted(line->hasSelectedText() ? line->selectedText()
                            : cursor > 0            ? QString(text[cursor - 1])
                                                    : QString());
        return;
      case Qt::Key_Delete:
        typedLine_->Deleted(line->hasSelectedText() ? line->selectedText()
                            : cursor < text.size()  ? QString(text[cursor])
                                                    : QString());
        return;
      case Qt::Key_Left:
        if (cursor > 0 && !(modifiers & Qt::ControlModifier)) typedLine_->Passed(text[cursor - 1]);
        return;
      case Qt::Key_Right:
        if (cursor < text.size() && !(modifiers & Qt::ControlModifier)) typedLine_->Passed(text[cursor]);
        return;
      default:
        break;
    }
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return;
    if (key->text().size() == 1 && key->text().front().isPrint() && text.size() < line->maxLength())
      typedLine_->Typed(key->text().front(), cursor > 0 ? text[cursor - 1] : QChar());
  });
  return consumed;
}

bool TMain::AnswerEvent(QEvent* event) {
  // The next key goes where it went before the answer took the focus: to the open roll line
  // (else the history), given the focus back first. The key's shortcut check comes first and
  // moves the focus; a key press sent here all the same (the label takes no key of its own) is
  // passed on.
  if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
  if (event->type() == QEvent::ShortcutOverride && !ui->SpeechStatus->hasFocus()) return false;
  QWidget* target = ui->RollLine->isVisible() ? static_cast<QWidget*>(ui->RollLine) : ui->History;
  if (ui->SpeechStatus->hasFocus()) target->setFocus(Qt::OtherFocusReason);
  event->setAccepted(event->type() == QEvent::KeyPress);
  QCoreApplication::sendEvent(target, event);
  if (event->type() == QEvent::KeyPress) event->accept();  // handled there, not again by the window
  return true;
}

// ---- The window's own keys --------------------------------------------------------------

bool TMain::ControlAlone(const QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease &&
      event->type() != QEvent::ShortcutOverride)
    return false;
  const auto* key = static_cast<const QKeyEvent*>(event);
  if (key->key() != Qt::Key_Control) {
    if (event->type() != QEvent::KeyRelease) FControlAlone = false;  // a chord with Control
    return false;
  }
  if (key->isAutoRepeat()) return false;
  if (event->type() == QEvent::KeyPress) FControlAlone = true;
  // The release of a Control pressed with no other key (once, though the window's filter
  // sees the event after the history's).
  return event->type() == QEvent::KeyRelease && std::exchange(FControlAlone, false);
}

bool TMain::IsControlKey(const QKeyEvent& key) const {
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  switch (key.key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
      return modifiers == Qt::NoModifier;
    case Qt::Key_Up:
    case Qt::Key_Down:
      return modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
    case Qt::Key_B:
    case Qt::Key_T:
      return modifiers == Qt::ControlModifier;
    case Qt::Key_Delete:
      return modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
    case Qt::Key_C:
      // A selection in the history is copied as any text is.
      return modifiers == Qt::ControlModifier && !ui->History->textCursor().hasSelection();
    default:
      break;
  }
  return (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) &&
         ui::DigitRowKey(key, ui::ScanCodesAreKeycodes()) >= 0;
}

bool TMain::ControlKeyPress(const QKeyEvent& key) {
  using Move = dice::HistoryReview::Move;
  const bool shift = key.modifiers() & Qt::ShiftModifier;
  // What the review keys read is what Ctrl+T shares next, not an answer of odds heard before.
  if (key.key() == Qt::Key_PageUp || key.key() == Qt::Key_PageDown || key.key() == Qt::Key_Home ||
      key.key() == Qt::Key_End)
    FAnswerLast = false;
  switch (key.key()) {
    case Qt::Key_PageUp:
      rollKeys_->Review(Move::older);
      return true;
    case Qt::Key_PageDown:
      rollKeys_->Review(Move::newer);
      return true;
    case Qt::Key_Home:
      rollKeys_->Review(Move::oldest);
      return true;
    case Qt::Key_End:
      rollKeys_->Review(Move::newest);
      return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
      if (shift)
        playerKeys_->StepVoice(key.key() == Qt::Key_Up);
      else
        playerKeys_->StepRate(key.key() == Qt::Key_Up);
      return true;
    case Qt::Key_B:
      playerKeys_->ToggleBrief();
      return true;
    case Qt::Key_T:
      ShareKey();
      return true;
    case Qt::Key_C:
      if (const QString entry = rollKeys_->Copy(); !entry.isEmpty()) QGuiApplication::clipboard()->setText(entry);
      return true;
    case Qt::Key_Delete:
      ClearHistoryKey();
      return true;
    default:
      break;
  }
  const int digit = ui::DigitRowKey(key, ui::ScanCodesAreKeycodes());
  if (digit < 0) return false;
  if (digit == 0) {
    // Ctrl+0 alone is the zoom's (LowVisionEvent); with Shift, the saved rolls alone.
    rollKeys_->ReadSavedRolls();
  } else if (shift) {
    playerKeys_->SaveLast(digit, std::chrono::steady_clock::now());
  } else {
    rollKeys_->Saved(digit);
  }
  return true;
}

// ---- Helpers ---------------------------------------------------------------------------

void TMain::ShareKey() {
  if (!share_) SetChat(std::nullopt, QString());
  const dice::HistoryReview& history = rollKeys_->History();
  share::TableShare::Heard heard;
  heard.answer = FAnswerLast;
  if (history.Count() > 0) {
    heard.fromNewest = history.LastSpokenFromNewest();
    heard.line = history.LastSpoken();
  }
  share_->ShareKey(heard);
}

void TMain::ShowAnswer(const QString& text) {
  // No answer (a question refused) gives the line back to the speech's status.
  FAnswerShown = FAnswerLast = !text.isEmpty();
  if (share_ && FAnswerShown) share_->Answered(text);
  ShowStatusText(FAnswerShown ? text : FSpeechStatusText);
}

void TMain::AddHistory(const QString& Line) {
  // An answer is about the roll before it: a roll gives the status line back to the speech.
  if (std::exchange(FAnswerShown, false)) ShowStatusText(FSpeechStatusText);
  FAnswerLast = false;
  QTextDocument* document = ui->History->document();
  const bool caretAtTop = ui->History->textCursor().position() == 0;
  QTextCursor cursor(document);
  cursor.movePosition(QTextCursor::Start);
  const bool empty = document->isEmpty();
  cursor.insertText(ui::ShownHistoryLine(Line));
  if (!empty) cursor.insertBlock();
  SetHistoryBlockFormat(cursor);
  // The newest line is at the top: keep it in view, and under the caret unless the user
  // has moved the caret to review older lines.
  if (caretAtTop) ui->History->moveCursor(QTextCursor::Start);
  ui->History->verticalScrollBar()->setValue(ui->History->verticalScrollBar()->minimum());
}

void TMain::SpeakLine(const QString& line) {
  Speech->SetText({line});
  Speech->Speak();
}

// ---- Low vision: zoom, the window's size, the desktop's font, colours and focus ----------

void TMain::SetUpLowVision() {
  // Nothing is cut off, however large the text: a word longer than the pane breaks anywhere.
  ui->History->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  ui->History->viewport()->installEventFilter(this);  // Ctrl with the wheel
  focusRing_ = new ui::FocusRing(*this, {ui->History, ui->RollLine});
  focusRing_->StandIn(ui->SpeechStatus, ui->RollLine);  // an answer holds the focus for the open line
  Relayout();
}

void TMain::SetZoom(int percent) {
  FZoom = std::clamp(percent, ui::kZoomMin, ui::kZoomMax);
  Relayout();
}

double TMain::TextScale() const { return FZoom / 100.0 * ui::DesktopFontScale(QApplication::font().pointSizeF()); }

QSize TMain::RoomOnScreen() const {
  const QScreen* desktop = screen();
  if (!desktop) return size();
  // The room for the window's inside: the available area less the window's frame, or, while
  // the window system has not framed the window yet, less a title bar.
  QSize frame = frameGeometry().size() - size();
  if (frame.isNull()) frame = QSize(0, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
  return desktop->availableGeometry().size() - frame;
}

void TMain::FitToScreen(bool opening) {
  const QSize room = RoomOnScreen();
  setMinimumSize(layout_->MinimumSize().boundedTo(room));
  if (opening)
    resize(layout_->SizeFor(TextScale(), room));
  else if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
    resize(size().boundedTo(room));
}

void TMain::GrowToFit() {
  if (!FShown || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) return;
  const QSize room = RoomOnScreen();
  const QSize grown = size().expandedTo(layout_->SizeFor(TextScale(), room)).boundedTo(room);
  if (grown == size()) return;
  resize(grown);
  // Still on the screen: moved back where it grew past the available area's right or bottom.
  if (const QScreen* desktop = screen()) {
    const QRect available = desktop->availableGeometry();
    const QRect frame = frameGeometry();
    const int dx = std::max(available.left() - frame.left(), std::min(0, available.right() - frame.right()));
    const int dy = std::max(available.top() - frame.top(), std::min(0, available.bottom() - frame.bottom()));
    if (dx != 0 || dy != 0) move(pos() + QPoint(dx, dy));
  }
}

void TMain::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Relayout();
}

void TMain::Relayout() {
  if (!layout_ || !focusRing_) return;
  const double text = TextScale();
  layout_->Apply(size(), text);
  QLabel* status = ui->SpeechStatus;
  FAnswerLaidOut = FAnswerShown;
  if (FAnswerShown) {
    // The answer to a question of odds at the history's size, under the history, over as many
    // lines as it needs up to half the window.
    const auto it = std::find_if(captions_.begin(), captions_.end(), [&](const auto& c) { return c.first == status; });
    const QString answer = it != captions_.end() ? it->second : QString();
    const int lineHeight = ui::FitWrapped(*status, answer, layout_->PixelSize(*ui->History),
                                          layout_->PixelSize(*status), ui->History->width(), height() / 2);
    layout_->Apply(size(), text, lineHeight);
  } else {
    status->setWordWrap(false);
  }
  FitCaptions();
  focusRing_->SetWidth(static_cast<int>(std::lround(2 * std::clamp(text, 1.0, 2.0))));
  // The typed roll line's text stays clear of the ring.
  ui->RollLine->setTextMargins(focusRing_->Width(), 0, focusRing_->Width(), 0);
  FormatHistory();
}

void TMain::SetHistoryBlockFormat(QTextCursor& cursor) const {
  // Each roll stands apart from the next, and its wrapped lines are indented under its first.
  const int pixels = std::max(1, ui->History->font().pixelSize());
  QTextBlockFormat format;
  const double indent = std::round(pixels * 0.8);
  format.setBottomMargin(std::round(pixels * 0.35));
  format.setLeftMargin(indent);
  format.setTextIndent(-indent);
  cursor.mergeBlockFormat(format);
}

void TMain::FormatHistory() {
  // Only when the history's size has changed: every roll's block is formatted anew.
  const int pixels = ui->History->font().pixelSize();
  if (pixels == FHistoryPixels) return;
  FHistoryPixels = pixels;
  QTextDocument* document = ui->History->document();
  if (document->isEmpty()) return;
  QTextCursor all(document);
  all.select(QTextCursor::Document);
  SetHistoryBlockFormat(all);
}

void TMain::ShowLinkColour() {
  // The palette's link colour, made lighter or darker where the palette sets it too close to
  // the window's background to read: 4.5:1 at least, with room for the smoothed edges of its
  // small letters.
  const QPalette colours = palette();
  QPalette link = ui->Label2->palette();
  link.setColor(QPalette::WindowText,
                ui::Readable(colours.color(QPalette::Link), colours.color(QPalette::Window), 5.0));
  ui->Label2->setPalette(link);
}

void TMain::StepZoomKey(ui::ZoomKey key, int steps) {
  const bool larger = key == ui::ZoomKey::larger;
  int zoom = FZoom;
  bool atLimit = false;
  if (key == ui::ZoomKey::reset) {
    zoom = ui::kZoomDefault;
  } else {
    for (int i = 0; i < steps; ++i) {
      const std::optional<int> next = ui::StepZoom(zoom, larger);
      if (!next) {
        atLimit = i == 0;
        break;
      }
      zoom = *next;
    }
  }
  Speech->Stop();
  const QString percent = dice::Number(zoom);
  if (atLimit) {
    //: Said at the largest or smallest zoom; %1: the zoom in percent.
    return SpeakLine((larger ? tr("largest, zoom %1 percent") : tr("smallest, zoom %1 percent")).arg(percent));
  }
  const bool changed = zoom != FZoom;
  SetZoom(zoom);
  GrowToFit();
  //: Said when the window's text is zoomed; %1: the zoom in percent.
  SpeakLine(tr("zoom %1 percent").arg(percent));
  if (!changed || !FSaveSettings) return;
  // Kept at once, as the player's other keys keep theirs; said after the zoom when it cannot be.
  if (const QString error = FSaveSettings({{QString(), QStringLiteral("zoom"), QString::number(zoom)}});
      !error.isEmpty())
    SpeakLine(dice::RollPhrases::CouldNotSave(error));
}

bool TMain::LowVisionEvent(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ApplicationFontChange:
      if (watched == this) {
        Relayout();
        GrowToFit();
      }
      return false;
    case QEvent::ApplicationPaletteChange:
    case QEvent::PaletteChange:
      if (watched == this) {
        ShowLinkColour();
        focusRing_->update();
      }
      return false;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
      if (watched != this && watched != ui->History && watched != ui->RollLine) return false;
      const ui::ZoomKey key = ui::ZoomKeyOf(*static_cast<QKeyEvent*>(event));
      if (key == ui::ZoomKey::none) return false;
      event->accept();
      if (event->type() == QEvent::KeyPress) RunGuarded([&] { StepZoomKey(key, 1); });
      return true;
    }
    case QEvent::Wheel: {
      auto* wheel = static_cast<QWheelEvent*>(event);
      if ((wheel->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier) return false;
      if (watched != this && watched != ui->History->viewport()) return false;
      // The history would zoom its own text: the whole window zooms instead.
      if (const int steps = zoomWheel_.Turn(wheel->angleDelta().y()); steps != 0)
        RunGuarded([&] { StepZoomKey(steps > 0 ? ui::ZoomKey::larger : ui::ZoomKey::smaller, std::abs(steps)); });
      wheel->accept();
      return true;
    }
    default:
      return false;
  }
}

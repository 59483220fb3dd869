// SPDX-License-Identifier: GPL-3.0-or-later
// TMain's keys for table play: a modifier (+ or - and up to three digits), advantage and
// disadvantage for a single d20 (a, d), mixed pools (Shift with a die key), the single dice
// of the last roll (Space), saved rolls (Ctrl+1 ... Ctrl+9) and the second help text
// (Shift+F1). A roll made only of plain die keys still goes the plain way (rollTimerTimer).
#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTimer>

#include <algorithm>
#include <utility>

#include "platform/Exception.h"
#include "speech/VorpethSpeech.h"
#include "ui/DicePool.h"
#include "ui/FrmMain.h"
#include "ui/Phrases.h"
#include "ui_FrmMain.h"

using platform::GuardedConnect;

namespace {

// A number and a kind of dice as spoken: '1 d8', '3 percentage dice'.
QString CountedDice(std::int32_t count, std::int32_t sides) {
  return TMain::tr("%1 %2", "a number and a kind of dice").arg(ui::Number(count), TMain::DiePhrase(sides));
}

// The roll as spoken: 'd8 plus 3', '2 d6 plus d8', 'd20 with advantage'.
QString SpokenDice(const ui::DiceSpec& spec) {
  QString text;
  for (const ui::DiceGroup& group : spec.groups) {
    const QString part = group.count == 1 ? TMain::DiePhrase(group.sides) : CountedDice(group.count, group.sides);
    text = text.isEmpty() ? part : TMain::tr("%1 plus %2").arg(text, part);
  }
  if (spec.modifier > 0) text = TMain::tr("%1 plus %2").arg(text, ui::Number(spec.modifier));
  if (spec.modifier < 0) text = TMain::tr("%1 minus %2").arg(text, ui::Number(-spec.modifier));
  if (spec.advantage == ui::Advantage::Advantage) text = TMain::tr("%1 with advantage").arg(text);
  if (spec.advantage == ui::Advantage::Disadvantage) text = TMain::tr("%1 with disadvantage").arg(text);
  return text;
}

// The roll as the history writes it: '1d20+5', '2d6+1d8', '1d20 advantage'.
QString WrittenDice(const ui::DiceSpec& spec) {
  // The notation in the table's own letters ("2d6+1d8+3"; "2W6+1W8+3" in German).
  QString text;
  for (const ui::DiceGroup& group : spec.groups) {
    const QString dice = TMain::tr("%1d%2").arg(ui::Number(group.count), ui::Number(group.sides));
    text = text.isEmpty() ? dice : text + QLatin1Char('+') + dice;
  }
  if (spec.modifier > 0) text += QLatin1Char('+') + ui::Number(spec.modifier);
  if (spec.modifier < 0) text += QLatin1Char('-') + ui::Number(-spec.modifier);
  if (spec.advantage == ui::Advantage::Advantage) return TMain::tr("%1 advantage").arg(text);
  if (spec.advantage == ui::Advantage::Disadvantage) return TMain::tr("%1 disadvantage").arg(text);
  return text;
}

// '4', '4 and 3', '4, 3 and 6'.
QString DiceList(const std::vector<std::int32_t>& faces) {
  QString text;
  for (std::size_t i = 0; i < faces.size(); ++i) {
    const QString face = ui::Number(faces[i]);
    if (i == 0)
      text = face;
    else if (i + 1 < faces.size())
      text = TMain::tr("%1, %2", "the dice of a roll").arg(text, face);
    else
      text = TMain::tr("%1 and %2", "the last two dice of a roll").arg(text, face);
  }
  return text;
}

}  // namespace

QString TMain::DiePhrase(std::int32_t sides) {
  //: The d100, spoken after the count.
  if (sides == 100) return tr("percentage dice");
  //: A die, spoken after the count; %1: its number of sides.
  return tr("d%1").arg(ui::Number(sides));
}

void TMain::SetSavedRolls(std::vector<ui::SavedRoll> rolls) { FSavedRolls = std::move(rolls); }

void TMain::ConnectTableHandlers() {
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
  auto* help = new QAction(this);
  help->setObjectName(QStringLiteral("ActTableHelp"));
  help->setShortcut(QKeySequence(QKeyCombination(Qt::ShiftModifier, Qt::Key_F1)));
  help->setShortcutContext(Qt::WindowShortcut);
  addAction(help);
  GuardedConnect(help, &QAction::triggered, this, [this, help](auto&&...) { TableHelpExecute(help); });
}

bool TMain::PendingIsPlain() const {
  return FExtraDice.empty() && FModifierValue == 0 && FAdvantage == ui::Advantage::None;
}

ui::DiceSpec TMain::PendingSpec() const {
  ui::DiceSpec spec;
  if (FRollCount > 0) spec.groups.push_back({FRollCount, FDieSides});
  spec.groups.insert(spec.groups.end(), FExtraDice.begin(), FExtraDice.end());
  spec.modifier = FModifierSign * FModifierValue;
  spec.advantage = FAdvantage;
  return spec;
}

QString TMain::PendingText() const {
  // A plain roll keeps the running count, which its roll completes ('2' becomes '2d6 ...').
  return PendingIsPlain() ? ui::Number(FRollCount) : WrittenDice(PendingSpec());
}

void TMain::ClearTableState() {
  FExtraDice.clear();
  FModifierSign = 1;
  FModifierValue = 0;
  FModifierDigits = -1;
  FAdvantage = ui::Advantage::None;
}

// ---- Handlers --------------------------------------------------------------------------

void TMain::AddDieExecute(QObject* Sender) {
  rollTimer->stop();
  const auto* action = qobject_cast<QAction*>(Sender);
  const std::int32_t n = action ? action->data().toInt() : 0;
  std::int32_t count = 0;
  if (FRollCount <= 0) {
    FDieSides = n;
    FRollCount = count = 1;
  } else if (n == FDieSides) {
    count = ++FRollCount;
  } else {
    auto group =
        std::find_if(FExtraDice.begin(), FExtraDice.end(), [n](const ui::DiceGroup& g) { return g.sides == n; });
    if (group == FExtraDice.end()) group = FExtraDice.insert(FExtraDice.end(), {0, n});
    count = ++group->count;
  }
  // Advantage belongs to a single d20; a die added ends the modifier being typed.
  if (!ui::IsSingleD20(PendingSpec().groups)) FAdvantage = ui::Advantage::None;
  FModifierDigits = -1;
  Speech->Stop();
  FLastRoll = PendingText();
  SpeakLine(CountedDice(count, n));
  rollTimer->start();
}

bool TMain::TableKeyPress(QObject*, const QKeyEvent& Key) {
  if (Key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  if (Key.text().size() != 1) return false;
  const QChar c = Key.text().front();
  if (c == QLatin1Char(' ')) {
    ReadLastDice();
    return true;
  }
  if (FRollCount <= 0) return false;  // these keys only change a pending roll

  QString spoken;
  if (c == QLatin1Char('+') || c == QLatin1Char('-')) {
    FModifierSign = c == QLatin1Char('+') ? 1 : -1;
    FModifierValue = 0;
    FModifierDigits = 0;
    spoken = c == QLatin1Char('+') ? tr("plus") : tr("minus");
  } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
    if (FModifierDigits < 0) {
      spoken = tr("Press plus or minus before the digits.");
    } else if (FModifierDigits >= 3) {
      spoken = tr("Three digits at most.");
    } else {
      FModifierValue = FModifierValue * 10 + (c.unicode() - u'0');
      ++FModifierDigits;
      spoken = c;
    }
  } else if (c.toLower() == QLatin1Char('a') || c.toLower() == QLatin1Char('d')) {
    FModifierDigits = -1;
    if (ui::IsSingleD20(PendingSpec().groups)) {
      const bool advantage = c.toLower() == QLatin1Char('a');
      FAdvantage = advantage ? ui::Advantage::Advantage : ui::Advantage::Disadvantage;
      spoken = advantage ? tr("advantage") : tr("disadvantage");
    } else {
      spoken = tr("Advantage and disadvantage are for a single d20 only.");
    }
  } else {
    return false;
  }
  rollTimer->stop();
  Speech->Stop();
  FLastRoll = PendingText();
  SpeakLine(spoken);
  rollTimer->start();
  return true;
}

void TMain::ReadLastDice() {
  if (FLastDice.empty()) return;
  Speech->Stop();
  SpeakLine(DiceList(FLastDice));
}

void TMain::SavedRollExecute(QObject*, int slot) {
  const auto saved = std::find_if(FSavedRolls.begin(), FSavedRolls.end(),
                                  [slot](const ui::SavedRoll& roll) { return roll.slot == slot; });
  if (saved == FSavedRolls.end()) {
    // The pending roll, if any, goes on.
    Speech->Stop();
    SpeakLine(tr("No saved roll on Control %1.").arg(ui::Number(slot)));
    return;
  }
  // At once: a pending roll is dropped, as a different die key drops it.
  rollTimer->stop();
  FRollCount = 0;
  FDieSides = 0;
  ClearTableState();
  Speech->Stop();
  const ui::SavedRoll roll = *saved;  // RollSpec may not outlive a change of FSavedRolls
  RollSpec(roll.spec, roll.name);
}

void TMain::TableHelpExecute(QObject*) {
  QString text =
      tr("Keys for table play. While a roll waits: plus or minus, then up to three digits, adds a modifier; A gives a "
         "single d20 advantage and D disadvantage; Shift with a function key adds a die of that kind. Space reads the "
         "single dice of the last roll. Control with 1 to 9 rolls a roll saved in the settings file.");
  for (const ui::SavedRoll& roll : FSavedRolls)
    text += QLatin1Char(' ') + tr("Control %1: %2, %3.").arg(ui::Number(roll.slot), roll.name, SpokenDice(roll.spec));
  Speech->Stop();
  SpeakLine(text);
}

// ---- The roll --------------------------------------------------------------------------

void TMain::RollPending() {
  const ui::DiceSpec spec = PendingSpec();
  FRollCount = 0;
  FDieSides = 0;
  ClearTableState();
  RollSpec(spec, {});
}

void TMain::RollSpec(const ui::DiceSpec& spec, const QString& name) {
  QString dice = SpokenDice(spec);
  if (!name.isEmpty()) dice = tr("%1: %2", "a saved roll spoken").arg(name, dice);
  // 'd20 with advantage, rolled 15': the comma parts the dice from the result.
  if (spec.advantage != ui::Advantage::None) dice = tr("%1,", "a roll with advantage before its result").arg(dice);
  SpeakLine(dice);

  const ui::PoolRoll roll = ui::RollPool(spec);
  // The natural phrases are for the one d20 rolled, or kept with advantage.
  std::int32_t d20 = 0;
  if (ui::IsSingleD20(spec.groups)) d20 = spec.advantage == ui::Advantage::None ? roll.faces.front() : roll.kept;
  // Whole phrases, spoken and written: the natural ones keep the total when a modifier
  // changed it.
  const QString total = ui::Number(roll.total);
  const QString written = WrittenDice(spec);
  QString result;
  QString line;
  if (d20 == 20 && spec.modifier == 0) {
    result = tr("rolled a natural 20. Good job master!");
    //: %1: the roll as written, such as "1d20 advantage".
    line = tr("%1 rolled a natural 20. Good job master!").arg(written);
  } else if (d20 == 20) {
    //: %1: the total with the modifier.
    result = tr("rolled a natural 20. Good job master! Total %1.").arg(total);
    //: %1: the roll as written, such as "1d20+5"; %2: the total with the modifier.
    line = tr("%1 rolled a natural 20. Good job master! Total %2.").arg(written, total);
  } else if (d20 == 1 && spec.modifier == 0) {
    result = tr("rolled a natural one. Yuck.");
    //: %1: the roll as written, such as "1d20 advantage".
    line = tr("%1 rolled a natural one. Yuck.").arg(written);
  } else if (d20 == 1) {
    //: %1: the total with the modifier.
    result = tr("rolled a natural one. Yuck. Total %1.").arg(total);
    //: %1: the roll as written, such as "1d20+5"; %2: the total with the modifier.
    line = tr("%1 rolled a natural one. Yuck. Total %2.").arg(written, total);
  } else {
    result = ui::FormatArg(tr(" rolled %d"), QLatin1String("%d"), total);
    line = tr("%1 rolled %2").arg(written, total);
  }
  if (!name.isEmpty()) line = tr("%1 %2", "a saved roll in the history").arg(name, line);
  if (spec.advantage != ui::Advantage::None && roll.faces.size() == 2)
    line = tr("%1 (%2, %3)", "a roll with advantage and its two d20")
               .arg(line, ui::Number(roll.faces[0]), ui::Number(roll.faces[1]));

  FLastDice = roll.faces;
  FLastRoll = line;
  AddHistory(line);
  SpeakLine(result);
}

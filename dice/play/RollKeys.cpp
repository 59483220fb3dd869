// SPDX-License-Identifier: GPL-3.0-or-later
#include "dice/play/RollKeys.h"

#include <algorithm>
#include <utility>

#include "dice/notation/RollParser.h"
#include "dice/notation/Roller.h"

namespace dice {

void RollKeys::SetSavedRolls(std::vector<SavedRoll> rolls) {
  saved_ = std::move(rolls);
  confirm_ = {};  // a question asked about the rolls before is void
}

void StopThenSpeak(RollOutput& output, const QString& text) {
  output.StopSpeech();
  output.Speak(text);
}

void StopThenSpeak(RollOutput& output, const std::function<QString()>& change) {
  output.StopSpeech();
  output.Speak(change());
}

void RollKeys::Answer(const QString& text, const QString& lastRoll) {
  clock_.Stop();  // a pending roll waits
  output_.StopSpeech();
  lastRoll_ = lastRoll;
  output_.Speak(text);
  clock_.Start(kRollDelay);
}

QString RollKeys::PendingText() const {
  return pending_.IsPlain() ? Number(pending_.Count()) : RollPhrases::KeyedDice(pending_.Expression());
}

void RollKeys::Die(std::int32_t sides) {
  clock_.Stop();
  const bool advantage = pending_.Expression().advantage != Advantage::None;
  const std::int32_t count = pending_.Stack(sides);
  if (count == 0) return Answer(RollPhrases::TooManyDice(kMaxDice), lastRoll_);
  // The running count, even while a modifier waits: the roll completes it. A second d20 ends
  // advantage, which is said.
  const bool dropped = advantage && count > 1 && pending_.Expression().advantage == Advantage::None;
  Answer(dropped ? RollPhrases::AdvantageDropped(Number(count)) : Number(count), Number(count));
}

void RollKeys::AddDie(std::int32_t sides) {
  clock_.Stop();
  const bool advantage = pending_.Expression().advantage != Advantage::None;
  const std::int32_t count = pending_.AddKind(sides);
  if (count == 0) return Answer(RollPhrases::TooManyDice(kMaxDice), lastRoll_);
  const QString dice = RollPhrases::CountedDice(count, sides);
  const bool dropped = advantage && pending_.Expression().advantage == Advantage::None;
  Answer(dropped ? RollPhrases::AdvantageDropped(dice) : dice, PendingText());
}

bool RollKeys::Idle() {
  StopThenSpeak(output_, lastRoll_.isEmpty() ? RollPhrases::DieKeyFirst() : RollPhrases::RollAlreadyMade());
  return true;
}

void RollKeys::Backspace() {
  if (pending_.Empty()) return StopThenSpeak(output_, RollPhrases::NothingToDelete());
  const PendingRoll::Removed removed = pending_.RemoveLast();
  switch (removed.kind) {
    case PendingRoll::Removed::Kind::Digit:
      return Answer(RollPhrases::Deleted(QString(QChar(u'0' + removed.value))), PendingText());
    case PendingRoll::Removed::Kind::Sign:
      return Answer(RollPhrases::Deleted(QString(QLatin1Char(removed.value < 0 ? '-' : '+'))), PendingText());
    case PendingRoll::Removed::Kind::Nothing:
      return Answer(RollPhrases::NothingToDelete(), PendingText());
  }
}

bool RollKeys::Sign(int sign) {
  if (pending_.Empty()) return Idle();
  pending_.Sign(sign);
  Answer(RollPhrases::Sign(sign), PendingText());
  return true;
}

bool RollKeys::Digit(int digit) {
  if (pending_.Empty()) return Idle();
  QString spoken;
  switch (pending_.AddDigit(digit)) {
    case PendingRoll::Digit::Added:
      spoken = QString(QChar(u'0' + digit));
      break;
    case PendingRoll::Digit::NoSign:
      spoken = RollPhrases::SignFirst();
      break;
    case PendingRoll::Digit::TooMany:
      spoken = RollPhrases::TooManyDigits();
      break;
  }
  Answer(spoken, PendingText());
  return true;
}

bool RollKeys::SetAdvantage(Advantage advantage) {
  if (pending_.Empty()) return Idle();
  const QString spoken =
      pending_.SetAdvantage(advantage) ? RollPhrases::AdvantageWord(advantage) : RollPhrases::AdvantageForSingleD20();
  Answer(spoken, PendingText());
  return true;
}

void RollKeys::ReadLastDice() {
  const HistoryEntry* entry = review_.LastSpokenEntry();
  StopThenSpeak(output_, entry ? RollPhrases::EntryDice(*entry) : RollPhrases::NoRollYet());
}

void RollKeys::Saved(int slot) {
  const auto saved =
      std::find_if(saved_.begin(), saved_.end(), [slot](const SavedRoll& roll) { return roll.slot == slot; });
  // The pending roll, if any, goes on.
  if (saved == saved_.end()) return StopThenSpeak(output_, RollPhrases::NoSavedRoll(slot));
  // At once: a pending roll is dropped, as a different die key drops it.
  clock_.Stop();
  pending_.Clear();
  output_.StopSpeech();
  const SavedRoll roll = *saved;  // the output may change the saved rolls while it speaks
  // Enter repeats it as it was heard, not as the history writes it.
  lastRoll_ = RollMade(roll.roll, roll.label.isEmpty() ? roll.name : roll.name + QLatin1Char(' ') + roll.label,
                       RollForm::Notation);
}

bool RollKeys::Typed(const QString& line) {
  const ParsedRoll parsed = ParseRoll(line);
  if (!parsed.roll) {
    StopThenSpeak(output_, RollPhrases::NotRolled(parsed.error));
    return false;
  }
  // At once, as a saved roll: a pending roll is dropped.
  clock_.Stop();
  pending_.Clear();
  output_.StopSpeech();
  RollMade(*parsed.roll, parsed.label, RollForm::Notation);
  return true;
}

void RollKeys::Repeat() {
  if (lastRoll_.isEmpty()) return StopThenSpeak(output_, RollPhrases::NoRollYet());
  StopThenSpeak(output_, RollPhrases::Repeating(lastRoll_));
}

void RollKeys::Help() { StopThenSpeak(output_, RollPhrases::Help()); }

void RollKeys::TableHelp() { StopThenSpeak(output_, RollPhrases::TableHelp(saved_)); }

void RollKeys::Tick() {
  clock_.Stop();
  if (pending_.Empty()) return;
  // Until the roll is written, Enter completes a plain roll's count with its dice ('3d6').
  if (pending_.IsPlain()) lastRoll_ = RollPhrases::PlainDice(pending_.Count(), pending_.Sides());
  const RollExpression roll = pending_.Expression();
  pending_.Clear();
  RollMade(roll, {}, RollForm::Keys);
}

QString RollKeys::RollMade(const RollExpression& roll, const QString& label, RollForm form) {
  // No stop: the dice follow the answer still being spoken.
  const QString dice = RollPhrases::DiceSpoken(roll, label, form);
  if (!brief_) output_.Speak(dice);
  const RollResult result = Roll(roll);
  const RolledText text = RollPhrases::Rolled(roll, result, label, form);
  lastRoll_ = text.line;
  output_.AddHistory(text.line);
  review_.Add({roll, result, label, form, text.line});
  last_ = SavedRoll{0, label, roll, {}};
  output_.Speak(brief_ ? text.brief : text.result);
  // ' rolled 9' follows the dice as it is; 'rolled a natural 20...' after a space.
  return text.result.startsWith(QLatin1Char(' ')) ? dice + text.result : dice + QLatin1Char(' ') + text.result;
}

void RollKeys::ToggleBrief() {
  brief_ = !brief_;
  StopThenSpeak(output_, brief_ ? RollPhrases::BriefOn() : RollPhrases::BriefOff());
}

void RollKeys::Review(HistoryReview::Move move) {
  const HistoryReview::Step step = review_.Go(move);
  switch (step.kind) {
    case HistoryReview::Step::Kind::entry:
      return StopThenSpeak(output_, RollPhrases::ReviewEntry(step.position, step.count, step.line));
    case HistoryReview::Step::Kind::first:
      return StopThenSpeak(output_, RollPhrases::ReviewFirst());
    case HistoryReview::Step::Kind::last:
      return StopThenSpeak(output_, RollPhrases::ReviewLast());
    case HistoryReview::Step::Kind::empty:
      return StopThenSpeak(output_, RollPhrases::NoRollYet());
  }
}

QString RollKeys::Copy() {
  const QString entry = review_.LastSpoken();
  StopThenSpeak(output_, entry.isEmpty() ? RollPhrases::NoRollYet() : RollPhrases::Copied());
  return entry;
}

std::optional<SavedRoll> RollKeys::SaveLast(int slot, SaveConfirmation::Clock::time_point now) {
  if (!last_) {
    StopThenSpeak(output_, RollPhrases::NoRollYet());
    return std::nullopt;
  }
  SavedRoll roll = *last_;
  roll.slot = slot;
  if (roll.name.trimmed().isEmpty()) roll.name = RollNotation(roll.roll);
  const auto held =
      std::find_if(saved_.begin(), saved_.end(), [slot](const SavedRoll& saved) { return saved.slot == slot; });
  if (!confirm_.Press(slot, held != saved_.end() && !(*held == roll), now)) {
    StopThenSpeak(output_, RollPhrases::SlotHolds(slot, held->name));
    return std::nullopt;
  }
  if (held != saved_.end())
    *held = roll;
  else
    saved_.insert(
        std::find_if(saved_.begin(), saved_.end(), [slot](const SavedRoll& saved) { return saved.slot > slot; }), roll);
  StopThenSpeak(output_, RollPhrases::SavedOn(slot));
  return roll;
}

}  // namespace dice

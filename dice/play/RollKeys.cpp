// SPDX-License-Identifier: GPL-3.0-or-later
#include "dice/play/RollKeys.h"

#include <algorithm>
#include <utility>

#include "dice/notation/RollLine.h"
#include "dice/notation/RollParser.h"
#include "dice/notation/Roller.h"
#include "dice/phrases/HelpPhrases.h"
#include "dice/phrases/HistoryPhrases.h"
#include "dice/phrases/RollPhrases.h"

namespace dice {

// Turns the keys and the typed line into rolls that are spoken and kept. Die keys build up
// pending_, and Answer arms the clock after each; when it runs out, Tick hands the pending roll to
// RollMade. Typed rolls, saved rolls and Again drop the pending roll and go to RollMade or
// RollRepeated at once. Both of these go through Draw, the one place that rolls the dice and
// writes the history line. lastRoll_ holds what Enter says, both while a roll is pending and after
// it is made.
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

// If StopSpeech throws, lastRoll_ keeps its old text and the clock stays off. Start comes last, so
// the wait counts from the answer.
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
  // Read before Stack, which may end the advantage; the two states are compared below.
  const bool advantage = pending_.Expression().advantage != Advantage::None;
  const std::int32_t count = pending_.Stack(sides);
  // A count of 0 is a refusal: Enter's text stays as it was, and the wait starts again.
  if (count == 0) return Answer(RollPhrases::TooManyDice(kMaxDice), lastRoll_);
  // The running count, even while a modifier waits: the roll completes it. A second d20 ends
  // advantage, which is said.
  const bool dropped = advantage && count > 1 && pending_.Expression().advantage == Advantage::None;
  // Enter gets the bare count: after two d6 keys lastRoll_ is '2', and Tick makes it '2d6' for a
  // plain roll.
  Answer(dropped ? RollPhrases::AdvantageDropped(Number(count)) : Number(count), Number(count));
}

// Die speaks a bare count; this names the count with its die, and leaves Enter the pending roll as
// PendingText gives it.
void RollKeys::AddDie(std::int32_t sides) {
  clock_.Stop();
  const bool advantage = pending_.Expression().advantage != Advantage::None;
  const std::int32_t count = pending_.AddKind(sides);
  if (count == 0) return Answer(RollPhrases::TooManyDice(kMaxDice), lastRoll_);
  const QString dice = RollPhrases::CountedDice(count, sides);
  const bool dropped = advantage && pending_.Expression().advantage == Advantage::None;
  Answer(dropped ? RollPhrases::AdvantageDropped(dice) : dice, PendingText());
}

// An empty lastRoll_ is read as no die key yet, which is also the answer after ClearHistory has
// emptied it. The clock is not touched.
bool RollKeys::Idle() {
  StopThenSpeak(output_, lastRoll_.isEmpty() ? RollPhrases::DieKeyFirst() : RollPhrases::RollAlreadyMade());
  return true;
}

void RollKeys::Backspace() {
  if (pending_.Empty()) return StopThenSpeak(output_, RollPhrases::NothingToDelete());
  // RemoveLast takes one step back and tells what it took. Each case but the cancelled roll ends
  // in Answer, which starts the wait again.
  const PendingRoll::Removed removed = pending_.RemoveLast();
  switch (removed.kind) {
    case PendingRoll::Removed::Kind::Digit:
      // value is the digit itself: 7 gives u'0' + 7, the character '7'.
      return Answer(RollPhrases::Deleted(QString(QChar(u'0' + removed.value))), PendingText());
    case PendingRoll::Removed::Kind::Sign:
      return Answer(RollPhrases::Deleted(QString(QLatin1Char(removed.value < 0 ? '-' : '+'))), PendingText());
    case PendingRoll::Removed::Kind::Die:
      if (pending_.Empty()) {
        clock_.Stop();
        // Enter repeats the roll made before, as it would have without this one.
        const HistoryEntry* newest = review_.Newest();
        // With no history newest is null, lastRoll_ becomes empty, and Repeat says there is no
        // roll yet.
        lastRoll_ = newest ? newest->line : QString();
        // Not Answer, which would start the clock with nothing to roll.
        return StopThenSpeak(output_, HistoryPhrases::Cancelled());
      }
      return Answer(RollPhrases::Deleted(RollPhrases::Die(removed.value)), PendingText());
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
  // A refused digit changes only the words: Answer follows all three outcomes, so the wait starts
  // again either way.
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
  // Here too a refusal starts the wait again, and the pending roll is still rolled.
  Answer(spoken, PendingText());
  return true;
}

void RollKeys::ReadLastDice() {
  // The entry the review keys stopped at, or the newest after a roll. The clock is not touched, so
  // a pending roll goes on.
  const HistoryEntry* entry = review_.LastSpokenEntry();
  StopThenSpeak(output_, entry ? RollPhrases::EntryDice(*entry) : RollPhrases::NoRollYet());
}

void RollKeys::Saved(int slot) {
  const auto saved =
      std::find_if(saved_.begin(), saved_.end(), [slot](const SavedRoll& roll) { return roll.slot == slot; });
  // The pending roll, if any, goes on.
  if (saved == saved_.end()) return StopThenSpeak(output_, RollPhrases::NoSavedRoll(slot));
  RollSaved(*saved);
}

// The readings are tried in order: several rolls, one roll, a book command, a saved name. A line
// that is itself a roll is therefore rolled even when a saved roll bears that name.
bool RollKeys::Typed(const QString& line) {
  if (IsSeveralRolls(line)) return TypedSeveral(line);
  const ParsedRoll parsed = ParseRoll(line);
  if (!parsed.roll) {
    if (const std::optional<BookCommand> command = ReadBookCommand(line)) return Book(*command);
    // A saved roll by its name, or the unique beginning of one, in any case.
    if (const SavedRoll* saved = SavedByName(line)) {
      RollSaved(*saved);
      return true;
    }
    StopThenSpeak(output_, RollPhrases::NotRolled(parsed.error));
    return false;
  }
  // At once, as a saved roll: a pending roll is dropped.
  clock_.Stop();
  // Emptied before the output is called: if StopSpeech throws, the old roll is not left to be
  // rolled later.
  pending_.Clear();
  output_.StopSpeech();
  RollMade(*parsed.roll, parsed.label, RollForm::Notation);
  return true;
}

bool RollKeys::TypedSeveral(const QString& line) {
  const RollLine read = ReadRollLine(line);
  // Checked before anything is dropped, so a line that gives no rolls leaves the pending one
  // waiting.
  if (read.parts.empty()) {
    StopThenSpeak(output_, RollPhrases::NotRolled(read.error));
    return false;
  }
  clock_.Stop();
  pending_.Clear();
  output_.StopSpeech();
  QStringList heard;
  for (const RollPart& part : read.parts)
    heard.append(part.times > 1 ? RollRepeated(part) : RollMade(part.roll, part.label, RollForm::Notation));
  // Each RollMade and RollRepeated above has set lastRoll_ to its own roll; this puts the whole
  // line in its place, so Enter says them all.
  lastRoll_ = heard.join(QStringLiteral("; "));
  return true;
}

bool RollKeys::Book(const BookCommand& command) {
  const QString name = command.name.trimmed();
  // An index into saved_, good only until the vector changes. Save does not use it and looks for
  // the whole name itself.
  const int found = FindSavedRoll(saved_, name);
  const auto key = [](const SavedRoll& roll) { return QString::number(roll.slot); };
  std::vector<SettingChange> changes;
  QString said;
  switch (command.kind) {
    case BookCommand::Kind::Save: {
      // Only its whole name replaces a roll: a beginning would replace another unawares.
      const auto same = std::find_if(saved_.begin(), saved_.end(), [&name](const SavedRoll& roll) {
        return roll.name.compare(name, Qt::CaseInsensitive) == 0;
      });
      if (same != saved_.end()) {
        // The entry keeps its slot and the spelling of its name: 'longsword = 1d8' changes the
        // roll of Longsword but not how that name is written.
        same->roll = command.roll;
        same->label = command.label;
        same->several = command.several;
        // The slot number is the key in [rolls]: the roll in slot 12 is written under '12'.
        changes.push_back({QStringLiteral("rolls"), key(*same), SavedRollValue(*same)});
        said = HistoryPhrases::BookReplaced(same->name);
        break;
      }
      const int slot = FreeBookSlot(saved_);
      // FreeBookSlot starts above the Control keys, so 0 is free to mean a full book.
      if (slot == 0) {
        StopThenSpeak(output_, HistoryPhrases::BookFull());
        return false;
      }
      const SavedRoll roll{slot, name, command.roll, command.label, command.several};
      // Goes in before the first higher slot, so a list in slot order stays in order: 11 lands
      // between 10 and 12.
      saved_.insert(std::find_if(saved_.begin(), saved_.end(), [slot](const SavedRoll& r) { return r.slot > slot; }),
                    roll);
      changes.push_back({QStringLiteral("rolls"), key(roll), SavedRollValue(roll)});
      said = HistoryPhrases::BookSaved(name);
      break;
    }
    case BookCommand::Kind::Delete:
    case BookCommand::Kind::Rename: {
      if (found < 0) {
        StopThenSpeak(output_, HistoryPhrases::NoSavedRollNamed(name));
        return false;
      }
      SavedRoll& roll = saved_[static_cast<std::size_t>(found)];
      if (command.kind == BookCommand::Kind::Delete) {
        // The key and the words are taken before the erase, since roll refers into saved_ and no
        // longer stands for this entry afterwards.
        changes.push_back({QStringLiteral("rolls"), key(roll), {}, true});
        said = HistoryPhrases::BookDeleted(roll.name);
        saved_.erase(saved_.begin() + found);
      } else {
        // Two saved rolls of one name could not both be rolled by it.
        const QString newName = command.newName.trimmed();
        // Comparing addresses leaves out the roll itself, so 'longsword = Longsword' can change
        // just the case of a name.
        if (std::any_of(saved_.begin(), saved_.end(), [&](const SavedRoll& other) {
              return &other != &roll && other.name.compare(newName, Qt::CaseInsensitive) == 0;
            })) {
          StopThenSpeak(output_, HistoryPhrases::NameTaken(newName));
          return false;
        }
        // Built while roll.name is still the old name; the next line overwrites it.
        said = HistoryPhrases::BookRenamed(roll.name, command.newName.trimmed());
        roll.name = command.newName.trimmed();
        changes.push_back({QStringLiteral("rolls"), key(roll), SavedRollValue(roll)});
      }
      break;
    }
  }
  StopThenSpeak(output_, said);
  // Reached only after a change, as the failures above have returned. Calling an empty
  // std::function throws, hence the test.
  if (bookKeeper_) bookKeeper_(changes);
  return true;
}

// The pointer leads into saved_ and is good only until that changes; RollSaved takes its own copy
// before it speaks the roll.
const SavedRoll* RollKeys::SavedByName(const QString& typed) const {
  const QString name = typed.trimmed();
  // A blank line would otherwise roll a lone saved roll, since every name begins with the empty
  // string.
  if (name.isEmpty()) return nullptr;
  const SavedRoll* found = nullptr;
  for (const SavedRoll& roll : saved_) {
    if (roll.name.compare(name, Qt::CaseInsensitive) == 0) return &roll;
    if (roll.name.startsWith(name, Qt::CaseInsensitive)) {
      if (found) return nullptr;  // not unique
      found = &roll;
    }
  }
  return found;
}

void RollKeys::RollSaved(const SavedRoll& saved) {
  // At once: a pending roll is dropped, as a different die key drops it.
  clock_.Stop();
  pending_.Clear();
  output_.StopSpeech();
  const SavedRoll roll = saved;  // the output may change the saved rolls while it speaks
  if (!roll.several.isEmpty()) {
    // Each roll of the line under the saved roll's name; Enter repeats them all as heard.
    QStringList heard;
    // The text is read again for each use. part is a copy, so its label can be changed without
    // touching what was read.
    for (RollPart part : ReadRollLine(roll.several).parts) {
      // In a roll named Longsword, a part labelled 'damage' becomes 'Longsword damage', and one
      // without a label just 'Longsword'.
      part.label = part.label.isEmpty() ? roll.name : roll.name + QLatin1Char(' ') + part.label;
      heard.append(part.times > 1 ? RollRepeated(part) : RollMade(part.roll, part.label, RollForm::Notation));
    }
    lastRoll_ = heard.join(QStringLiteral("; "));
    return;
  }
  // A roll saved without a name is named by its dice, which the line writes already.
  const QString name = roll.name.compare(RollNotation(roll.roll), Qt::CaseInsensitive) == 0 ? QString() : roll.name;
  // The space goes in only when both name and label are there, so a lone one is spoken as it is.
  const QString label = roll.label.isEmpty() ? name
                        : name.isEmpty()     ? roll.label
                                             : name + QLatin1Char(' ') + roll.label;
  // Enter repeats it as it was heard, not as the history writes it.
  lastRoll_ = RollMade(roll.roll, label, RollForm::Notation);
}

// Only speaks: no dice are drawn and the clock runs on, so a pending roll still comes.
void RollKeys::Repeat() {
  if (lastRoll_.isEmpty()) return StopThenSpeak(output_, RollPhrases::NoRollYet());
  StopThenSpeak(output_, RollPhrases::Repeating(lastRoll_));
}

void RollKeys::Again() {
  const HistoryEntry* heard = review_.LastSpokenEntry();
  if (!heard) return StopThenSpeak(output_, RollPhrases::NoRollYet());
  const HistoryEntry entry = *heard;  // the roll adds an entry
  // At once, as a saved roll: a pending roll is dropped.
  clock_.Stop();
  pending_.Clear();
  output_.StopSpeech();
  // A plain keyed roll says its count before its die, as the keys did.
  const bool plain = entry.form == RollForm::Keys && entry.label.isEmpty() && entry.roll.dice.size() == 1 &&
                     entry.roll.constant == 0 && entry.roll.advantage == Advantage::None;
  // Three d6 from the keys pass 3. A typed form, a label, a modifier, advantage or a second kind
  // of die passes 0.
  output_.Speak(HistoryPhrases::Again(plain ? entry.roll.dice.front().count : 0));
  // The old label and form go along, so the new entry can be made again in the same way.
  RollMade(entry.roll, entry.label, entry.form);
}

void RollKeys::SetEarlier(std::vector<HistoryEntry> entries) {
  // Replaces the whole history. Add leaves the review on the entry it was given last, so the
  // newest must come last. last_ is not set here: SaveLast does not keep a roll brought in this
  // way.
  review_.Clear();
  for (HistoryEntry& entry : entries) {
    entry.earlier = true;
    review_.Add(std::move(entry));
  }
}

bool RollKeys::ClearHistory(SaveConfirmation::Clock::time_point now) {
  if (review_.Count() == 0) {
    StopThenSpeak(output_, RollPhrases::NoRollYet());
    return false;
  }
  constexpr int kClearKey = 10;  // no slot of a saved roll
  // Passing true for occupied makes a first press ask. confirmClear_ is apart from confirm_, so a
  // waiting question about a slot is not disturbed.
  if (!confirmClear_.Press(kClearKey, true, now)) {
    StopThenSpeak(output_, HistoryPhrases::ClearAsked(review_.Count()));
    return false;
  }
  review_.Clear();
  // SaveLast then has nothing to keep until the next roll.
  last_.reset();
  // With a roll pending, lastRoll_ describes that roll and stays for Enter.
  if (pending_.Empty()) lastRoll_.clear();
  StopThenSpeak(output_, HistoryPhrases::Cleared());
  return true;
}

void RollKeys::Help() { StopThenSpeak(output_, HelpPhrases::Instructions()); }

void RollKeys::TableHelp() {
  StopThenSpeak(output_, HelpPhrases::Section(helpSection_));
  // Moves on only after the speech, so a throw there leaves the same section next. The remainder
  // wraps the index: with 4 sections, 0 follows 3.
  helpSection_ = (helpSection_ + 1) % HelpPhrases::kSections;
}

void RollKeys::ReadSavedRolls() { StopThenSpeak(output_, RollPhrases::SavedRolls(saved_)); }

void RollKeys::Silence() { output_.StopSpeech(); }

void RollKeys::NoUse() { StopThenSpeak(output_, HelpPhrases::NoUse()); }

void RollKeys::Tick() {
  clock_.Stop();
  if (pending_.Empty()) return;
  // Until the roll is written, Enter completes a plain roll's count with its dice ('3d6').
  if (pending_.IsPlain()) lastRoll_ = RollPhrases::PlainDice(pending_.Count(), pending_.Sides());
  const RollExpression roll = pending_.Expression();
  // The roll was copied above and is cleared before RollMade, whose calls into the output may
  // throw: the same dice must not stay pending.
  pending_.Clear();
  RollMade(roll, {}, RollForm::Keys);
}

// Speaks nothing itself, as RollMade and RollRepeated word their results differently; text carries
// the phrases back to them.
HistoryEntry RollKeys::Draw(const RollExpression& roll, const QString& label, RollForm form, RolledText& text) {
  const RollResult result = Roll(roll);
  text = RollPhrases::Rolled(roll, result, label, form);
  lastRoll_ = text.line;
  // Comes before review_ and last_ are changed, so a throw here leaves both as they were.
  output_.AddHistory(text.line);
  HistoryEntry entry{roll, result, label, form, text.line, false, {}, {}};
  review_.Add(entry);
  // The label becomes the name, which SaveLast keeps unless it is blank. After a line of several
  // rolls, last_ is the last one drawn.
  last_ = SavedRoll{0, label, roll, {}};
  return entry;
}

QString RollKeys::RollMade(const RollExpression& roll, const QString& label, RollForm form) {
  // No stop: the dice follow the answer still being spoken.
  const QString dice = RollPhrases::DiceSpoken(roll, label, form);
  // Brief speech leaves the dice unsaid, but the returned text still has them.
  if (!brief_) output_.Speak(dice);
  RolledText text;
  const HistoryEntry entry = Draw(roll, label, form, text);
  output_.Speak(brief_ ? text.brief : text.result);
  // After the result is on its way: whatever follows the rolls never holds the voice back.
  output_.Written(entry);
  // ' rolled 9' follows the dice as it is; 'rolled a natural 20...' after a space.
  return text.result.startsWith(QLatin1Char(' ')) ? dice + text.result : dice + QLatin1Char(' ') + text.result;
}

QString RollKeys::RollRepeated(const RollPart& part) {
  std::vector<HistoryEntry> entries;
  std::vector<std::int32_t> totals;
  for (int i = 0; i < part.times; ++i) {
    RolledText text;
    // Each draw is an entry of its own: '6x 4d6kh3' gives the review keys six entries, while the
    // speech is one sentence with six totals.
    entries.push_back(Draw(part.roll, part.label, RollForm::Notation, text));
    totals.push_back(entries.back().result.total);
  }
  const QString spoken = HistoryPhrases::Repeated(part.times, part.label, RollPhrases::SpokenRoll(part.roll),
                                                  RollPhrases::DiceList(totals));
  output_.Speak(brief_ ? RollPhrases::DiceList(totals) : spoken);
  // Handed on after the speech, in the order drawn.
  for (const HistoryEntry& entry : entries) output_.Written(entry);
  // Enter repeats the whole of it, as heard.
  lastRoll_ = spoken;
  return spoken;
}

void RollKeys::ToggleBrief() {
  brief_ = !brief_;
  StopThenSpeak(output_, brief_ ? RollPhrases::BriefOn() : RollPhrases::BriefOff());
}

void RollKeys::Review(HistoryReview::Move move) {
  // Go moves the review before anything is said, so Space, R and Ctrl+C then use this entry. Past
  // an end it stays where it was.
  const HistoryReview::Step step = review_.Go(move);
  switch (step.kind) {
    case HistoryReview::Step::Kind::entry:
      return StopThenSpeak(output_, step.earlier ? HistoryPhrases::ReviewEarlier(step.position, step.count, step.line)
                                                 : RollPhrases::ReviewEntry(step.position, step.count, step.line));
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
  // A copy, so last_ keeps slot 0 and the same roll can be saved on another slot as well.
  SavedRoll roll = *last_;
  roll.slot = slot;
  // RollSaved compares the name with this same notation and leaves it out when they match.
  if (roll.name.trimmed().isEmpty()) roll.name = RollNotation(roll.roll);
  const auto held =
      std::find_if(saved_.begin(), saved_.end(), [slot](const SavedRoll& saved) { return saved.slot == slot; });
  // The && keeps *held from being read when no roll holds the slot. A slot that already holds an
  // equal roll is saved without a question.
  if (!confirm_.Press(slot, held != saved_.end() && !(*held == roll), now)) {
    // held points at a roll here, since Press refuses only when told the slot is occupied.
    StopThenSpeak(output_, RollPhrases::SlotHolds(slot, held->name));
    return std::nullopt;
  }
  if (held != saved_.end())
    *held = roll;
  else
    saved_.insert(
        std::find_if(saved_.begin(), saved_.end(), [slot](const SavedRoll& saved) { return saved.slot > slot; }), roll);
  StopThenSpeak(output_, RollPhrases::SavedOn(slot));
  // bookKeeper_ is not called on this path; the caller gets the roll to store instead.
  return roll;
}

}  // namespace dice

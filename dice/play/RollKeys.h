// SPDX-License-Identifier: GPL-3.0-or-later
// What each key of the roll does: the pending roll it changes, the words that answer it, the
// 550 ms wait after the last die key, the roll with its history line, repeat, the dice of the
// last roll, saved rolls and the two help texts. The window hands in its speech, history and
// timer through RollOutput and RollClock; tests hand in fakes and step the clock by hand.
//
// Every spoken answer follows the same discipline: a key's answer cuts off what is being
// said (StopSpeech, then Speak); the dice and the result of a roll are queued after it
// (Speak alone). A call into the output may throw; the key then ends at that call, as the
// window's handlers always have (a die key that fails to stop the speech arms no roll).
#pragma once

#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "dice/notation/DiceNotation.h"
#include "dice/notation/RollExpression.h"
#include "dice/notation/RollLine.h"
#include "dice/phrases/RollPhrases.h"
#include "dice/play/PendingRoll.h"
#include "dice/play/RollBook.h"
#include "dice/play/RollMemory.h"
#include "dice/play/SettingChange.h"

namespace dice {

// The wait from the last die key to the roll.
inline constexpr std::chrono::milliseconds kRollDelay{550};

class RollOutput {
 public:
  virtual ~RollOutput() = default;
  // Cuts off what is being spoken and drops what is queued.
  virtual void StopSpeech() = 0;
  // Queues text after what is being spoken.
  virtual void Speak(const QString& text) = 0;
  // Adds a line at the top of the history.
  virtual void AddHistory(const QString& line) = 0;
  // The roll just written by AddHistory, with its dice: the one place every roll passes once
  // it is made (keyed, typed, saved or made again), for the history kept across sessions and
  // whoever else follows the rolls. Nothing by default.
  virtual void Written(const HistoryEntry& entry) { (void)entry; }
};

// A key's answer: cuts off what is being said, then speaks text. The second form makes the
// key's change between the two (a new rate, another voice) and speaks what it returns.
void StopThenSpeak(RollOutput& output, const QString& text);
void StopThenSpeak(RollOutput& output, const std::function<QString()>& change);

// A one-shot timer: Start arms it for delay (again from now when armed), Stop disarms it. When
// it runs out, its owner calls RollKeys::Tick.
class RollClock {
 public:
  virtual ~RollClock() = default;
  virtual void Start(std::chrono::milliseconds delay) = 0;
  virtual void Stop() = 0;
};

class RollKeys {
 public:
  RollKeys(RollOutput& output, RollClock& clock) : output_(output), clock_(clock) {}

  // The saved rolls: Ctrl+1 ... Ctrl+9 roll theirs, the rest of the roll book is rolled by its
  // name from the typed roll line; a save waiting for its second press asks again.
  void SetSavedRolls(std::vector<SavedRoll> rolls);
  // Where a change of the roll book made from the typed roll line goes (the settings file).
  void SetBookKeeper(std::function<void(const std::vector<SettingChange>&)> keep) { bookKeeper_ = std::move(keep); }
  const std::vector<SavedRoll>& SavedRolls() const { return saved_; }

  // F2 ... F9: a die of that kind stacked, the count spoken, the wait started again.
  void Die(std::int32_t sides);
  // Shift with F2 ... F9: a die of that kind added to the pending roll.
  void AddDie(std::int32_t sides);
  // + or -, a digit, a or d (advantage, disadvantage): the pending roll changed, or why not.
  // With nothing pending the key is answered all the same: a die key comes first, or the roll
  // has already been made. Always true (the key is the roll's).
  bool Sign(int sign);
  bool Digit(int digit);
  bool SetAdvantage(Advantage advantage);
  // Backspace: the last digit (or the sign) of the modifier being typed taken away, said;
  // with none, the last die of the waiting roll ('d6 deleted'), and with no die left the roll
  // is cancelled ('Roll cancelled.'): nothing is rolled.
  void Backspace();
  // Space: the single dice of the roll last heard (the newest, or the entry the review keys
  // read last), or that there is none yet.
  void ReadLastDice();
  // Ctrl+1 ... Ctrl+9: the saved roll at once, dropping a pending roll; or that there is none.
  void Saved(int slot);
  // Enter in the typed roll line: the line rolled at once, dropping a pending roll, and true;
  // or, for a line that is no roll, why not, and false (nothing rolled, the pending roll goes
  // on). The line may hold several rolls (RollLine.h), or name a saved roll: its whole name
  // or a beginning no other saved roll has, in any case ('longs' for Longsword); or save,
  // rename or delete one in the roll book ('Greataxe = 1d12+4', RollBook.h).
  bool Typed(const QString& line);
  // Enter: the last history line (a saved roll: as it was spoken), or the roll being keyed
  // in, again; or that there is none yet.
  void Repeat();
  // F1: the instructions, and the sentence that leads on to Shift+F1. Shift+F1: the next part
  // of the keys' help (HelpPhrases), the first again after the last.
  void Help();
  void TableHelp();
  // Ctrl+Shift+0: each saved roll, its Control key, name and dice; or that there is none.
  void ReadSavedRolls();
  // Ctrl alone: what is being said stops, and nothing else changes.
  void Silence();
  // A key with no use: a short answer that points to F1.
  void NoUse();
  // The clock ran out: the pending roll is rolled.
  void Tick();
  // R: the roll last heard or read by the review keys (keyed, typed, saved or made again, of
  // this session or an earlier one) rolled again at once as a new roll, dropping a pending
  // roll; or that there is none yet.
  void Again();
  // The rolls kept from earlier sessions, oldest first, before any roll of this one: the
  // review keys, Space and R reach them.
  void SetEarlier(std::vector<HistoryEntry> entries);
  // Ctrl+Shift+Delete: asks first, with how many rolls there are; a second press within
  // SaveConfirmation::kConfirmWindow forgets them all, says so, and returns true (the window
  // then empties its pane and the kept history). With no roll, says so.
  bool ClearHistory(SaveConfirmation::Clock::time_point now);
  // The entry last heard or read by the review keys (the newest after a new roll); null with
  // none. What R rolls again and what Ctrl+C copies.
  const HistoryEntry* LastHeard() const { return review_.LastSpokenEntry(); }

  // Brief speech: a roll says its result alone ('17', 'natural 20'), not its dice before it;
  // the keys' own answers and the history stay as they are.
  void SetBrief(bool brief) { brief_ = brief; }
  bool Brief() const { return brief_; }
  // Ctrl+B: brief speech on or off, said 'brief' or 'full'.
  void ToggleBrief();
  // PageUp, PageDown, Home, End: the history entry there ('3 of 12: 2d20 rolled 23'), 'first'
  // or 'last' past an end, 'no roll yet' with no history.
  void Review(HistoryReview::Move move);
  // Ctrl+C: the entry last spoken (the newest when none was) for the clipboard, said 'copied';
  // empty, and 'no roll yet', with no history.
  QString Copy();
  // The history as the review keys walk it (what Ctrl+C copies is its LastSpoken).
  const HistoryReview& History() const { return review_; }
  // Ctrl+Shift+slot: the last roll kept on that slot, named by its name (a saved roll's) or
  // else its notation, said 'saved on Control 3'. A slot holding another roll asks first
  // ('Control 3 holds Longsword; press again to replace') and is replaced by a second press
  // within SaveConfirmation::kConfirmWindow. Returns the roll now on the slot, for the settings
  // file, when it was saved.
  std::optional<SavedRoll> SaveLast(int slot, SaveConfirmation::Clock::time_point now);

  const PendingRoll& Pending() const { return pending_; }
  // What Enter repeats; empty until the first die key.
  const QString& LastRoll() const { return lastRoll_; }

 private:
  // The answer of a key that changed the pending roll: the wait starts again after it.
  void Answer(const QString& text, const QString& lastRoll);
  // What Enter repeats while a roll is pending: a plain roll's running count, which its roll
  // completes ('2' becomes '2d6 ...'), otherwise the roll as written.
  QString PendingText() const;
  // Every roll made, keyed, typed or saved: its dice said, drawn by the roller, its result
  // said and its line written to the history, which keeps it with its dice. label is a saved
  // roll's name or a typed roll's label, or empty. Returns the roll as spoken in full, its dice
  // and its result.
  QString RollMade(const RollExpression& roll, const QString& label, RollForm form);
  // A line of the roll book (RollBook.h): the saved rolls changed, said, and the change handed
  // to the settings file; false, said why, when there is no such roll or no room.
  bool Book(const BookCommand& command);
  // Draws a roll and writes it: its line to the history, kept with its dice.
  HistoryEntry Draw(const RollExpression& roll, const QString& label, RollForm form, RolledText& text);
  // A repeat ('6x 4d6kh3'): each roll written, all spoken at once ('6 rolls of 4 d6 keep
  // highest 3: 12, 15, 9, 14, 11 and 16'). Returns what was spoken.
  QString RollRepeated(const RollPart& part);
  // A typed line of several rolls (RollLine.h), each rolled in turn.
  bool TypedSeveral(const QString& line);
  // The saved roll of that name, or the only one whose name begins so, case aside; null with
  // none or several.
  const SavedRoll* SavedByName(const QString& typed) const;
  void RollSaved(const SavedRoll& saved);
  // A key of the pending roll with nothing pending: says why it does nothing.
  bool Idle();

  RollOutput& output_;
  RollClock& clock_;
  PendingRoll pending_;
  QString lastRoll_;
  std::vector<SavedRoll> saved_;
  bool brief_ = false;
  int helpSection_ = 0;  // the part of the help Shift+F1 speaks next
  HistoryReview review_;
  SaveConfirmation confirm_;
  SaveConfirmation confirmClear_;
  std::function<void(const std::vector<SettingChange>&)> bookKeeper_;
  std::optional<SavedRoll> last_;  // the last roll made, slot 0
};

}  // namespace dice

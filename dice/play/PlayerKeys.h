// SPDX-License-Identifier: GPL-3.0-or-later
// The player's own keys beside the roll's: the rate (Ctrl+Up, Ctrl+Down), the voice
// (Ctrl+Shift+Up, Ctrl+Shift+Down), brief speech (Ctrl+B) and saving the last roll on a slot
// (Ctrl+Shift+1 ... 9, Ctrl+Shift+0 for the slots' range), each change kept in the settings
// file the moment it is made. The window hands in its speech (RollOutput), the voice behind
// it (VoiceControl) and the settings file's writer; tests hand in fakes.
//
// Every answer cuts off what is being said first (StopThenSpeak); when a change cannot be
// kept, that is said after the answer.
#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "dice/play/RollKeys.h"
#include "dice/play/SettingChange.h"

namespace dice {

// The voice the window speaks with. Each call may throw; the key then ends there.
class VoiceControl {
 public:
  struct Rate {
    std::uint32_t now = 0;  // words a minute
    std::uint32_t minimum = 0;
    std::uint32_t maximum = 0;
  };
  virtual ~VoiceControl() = default;
  // The selected voice's rate and its range; none while no voice is selected.
  virtual std::optional<Rate> CurrentRate() = 0;
  // Sets the selected voice's rate (the voice keeps it within its range).
  virtual void SetRate(std::uint32_t rate) = 0;
  // Every voice, in the order --list-voices prints them.
  virtual QStringList Voices() = 0;
  // The selected voice's name; empty while none is selected.
  virtual QString Selected() = 0;
  // Selects the voice by name; false when it cannot speak (none is selected then).
  virtual bool Select(const QString& name) = 0;
  // Whether a screen reader runs now, and whether a voice is its speech server's.
  virtual bool ScreenReaderRunning() = 0;
  virtual bool IsServerVoice(const QString& name) = 0;
};

// The rate one step faster or slower within the voice's range: a tenth of the range (at least
// one word a minute), stopping at the limit; none when already there.
std::optional<std::uint32_t> StepRate(std::uint32_t rate, std::uint32_t minimum, std::uint32_t maximum, bool faster);

// The index of the voice after (or before) current in a list of count voices, going round at
// the ends; current -1 (not in the list) starts from the first.
int StepVoice(int current, int count, bool next);

// A rate another program wrote into the settings file, where it is a whole number within the
// voice's range; none otherwise (the rate in use then stays the one to step from).
std::optional<std::uint32_t> RateFromFile(const QString& text, std::uint32_t minimum, std::uint32_t maximum);

// The saved rolls with the slot's entry as another program left it in the settings file: its
// roll, or the slot empty where the entry was taken away or cannot be read.
std::vector<SavedRoll> WithFileRoll(std::vector<SavedRoll> rolls, int slot, const QString& value);

class PlayerKeys {
 public:
  // Keeps the roll book's changes made from the typed roll line too.
  PlayerKeys(RollOutput& output, VoiceControl& voice, RollKeys& roll) : output_(output), voice_(voice), roll_(roll) {
    roll_.SetBookKeeper([this](const std::vector<SettingChange>& changes) { Keep(changes); });
  }

  // Where changes are kept; without one, a change holds for the session.
  void SetKeeper(SettingsKeeper keeper) { keeper_ = std::move(keeper); }
  // What another program changed in the settings file since, asked before the rate is stepped
  // (from the rate it wrote) and before a saved roll is replaced (a roll it put on the slot is
  // asked about first).
  void SetCheck(SettingsCheck check) { check_ = std::move(check); }
  // The voice and the rate to start with (from the command line or the settings file); an
  // empty voice or no rate keeps the first voice at its own rate.
  void Choose(const QString& voice, std::optional<std::uint32_t> rate);
  // The voice chosen last and the player's rate, which every voice selected is given.
  const QString& Voice() const { return voiceName_; }
  std::optional<std::uint32_t> Rate() const { return rate_; }

  // Ctrl+Up, Ctrl+Down: a tenth of the voice's range faster or slower, said at the new rate
  // ('faster, 212'); at the limit it says so ('fastest, 450') and nothing changes.
  void StepRate(bool faster);
  // Ctrl+Shift+Up, Ctrl+Shift+Down: the next or previous voice that can speak, its name said in
  // it; one that cannot is named and passed over. Beside a screen reader only its speech
  // server's voices (all of them when it has none), so that the program never talks over it.
  void StepVoice(bool next);
  // Ctrl+B: brief speech on or off.
  void ToggleBrief();
  // Ctrl+Shift+slot: the last roll saved on that slot, 1 ... 9 (RollKeys::SaveLast).
  void SaveLast(int slot, std::chrono::steady_clock::time_point now);
  // Ctrl+0 and Ctrl+Shift+0: the slots there are.
  void SlotsHelp();

 private:
  // The voices the voice keys step through.
  QStringList VoiceChoices();
  // Keeps changes through the keeper, saying after the key's answer when they could not be.
  void Keep(const std::vector<SettingChange>& changes);

  RollOutput& output_;
  VoiceControl& voice_;
  RollKeys& roll_;
  SettingsKeeper keeper_;
  SettingsCheck check_;
  QString voiceName_;
  std::optional<std::uint32_t> rate_;
};

}  // namespace dice

// SPDX-License-Identifier: GPL-3.0-or-later
#include "dice/play/PlayerKeys.h"

#include <algorithm>
#include <utility>

#include "dice/notation/DiceNotation.h"
#include "dice/phrases/RollPhrases.h"

namespace dice {

std::optional<std::uint32_t> StepRate(std::uint32_t rate, std::uint32_t minimum, std::uint32_t maximum, bool faster) {
  if (minimum > maximum) return std::nullopt;
  // A rate outside the range is brought to its nearest limit before stepping, which also keeps the
  // unsigned subtractions below from wrapping.
  rate = std::clamp(rate, minimum, maximum);
  // Rounded, so that 80..450 steps by 37, not 36.
  const std::uint32_t step = std::max<std::uint32_t>(1, (maximum - minimum + 5) / 10);
  if (faster) {
    if (rate == maximum) return std::nullopt;
    // Comparing the distance left, not the sum, avoids overflow near the top of the type. In
    // 80..450 the step is 37, so 430 has 20 left and goes to 450.
    return maximum - rate < step ? maximum : rate + step;
  }
  if (rate == minimum) return std::nullopt;
  return rate - minimum < step ? minimum : rate - step;
}

int StepVoice(int current, int count, bool next) {
  if (count <= 0) return -1;
  // An index outside the list gives the first voice in either direction.
  if (current < 0 || current >= count) return 0;
  // Adding count before subtracting keeps the remainder from going negative: back from 0 in a list
  // of 3 is (0 + 3 - 1) % 3 = 2.
  return next ? (current + 1) % count : (current + count - 1) % count;
}

std::optional<std::uint32_t> RateFromFile(const QString& text, std::uint32_t minimum, std::uint32_t maximum) {
  bool ok = false;
  const qulonglong rate = text.trimmed().toULongLong(&ok);
  // The range is checked on the 64-bit number, so a huge value is refused here and not cut down by
  // the cast into one that looks valid.
  if (!ok || rate < minimum || rate > maximum) return std::nullopt;
  return static_cast<std::uint32_t>(rate);
}

std::vector<SavedRoll> WithFileRoll(std::vector<SavedRoll> rolls, int slot, const QString& value) {
  // The old roll goes first, so an empty value, or one the reader makes no roll of, leaves the
  // slot empty.
  std::erase_if(rolls, [slot](const SavedRoll& roll) { return roll.slot == slot; });
  if (value.isEmpty()) return rolls;
  SavedRollsReader reader;
  reader.Entry(0, QString::number(slot), value, value);
  // Each roll goes in before the first higher slot, which keeps a list sorted by slot in order:
  // slot 4 added to 1, 3, 5 lands before 5.
  for (SavedRoll& roll : reader.Take().rolls)
    rolls.insert(std::find_if(rolls.begin(), rolls.end(), [slot](const SavedRoll& r) { return r.slot > slot; }),
                 std::move(roll));
  return rolls;
}

void PlayerKeys::Choose(const QString& voice, std::optional<std::uint32_t> rate) {
  // Both are only remembered here, the voice itself is not touched; StepVoice later gives the rate
  // to the voice it selects.
  voiceName_ = voice;
  rate_ = rate;
}

void PlayerKeys::StepRate(bool faster) {
  std::optional<VoiceControl::Rate> rate = voice_.CurrentRate();
  if (!rate) return output_.Speak(QString());  // the speech says why nothing speaks, as any key does
  // From the file's rate where another program changed it since.
  if (const std::optional<QString> file = check_ ? check_({}, QStringLiteral("rate")) : std::nullopt)
    rate->now = RateFromFile(*file, rate->minimum, rate->maximum).value_or(rate->now);
  // The member function hides the free one of the same name, hence the qualifier.
  const std::optional<std::uint32_t> next = dice::StepRate(rate->now, rate->minimum, rate->maximum, faster);
  // The rate is set before the words are returned, so that the answer can be spoken at the new
  // rate. At the limit rate_ stays as it was and nothing is kept.
  StopThenSpeak(output_, [&] {
    if (!next) return RollPhrases::RateAtLimit(faster, rate->now);
    voice_.SetRate(*next);
    rate_ = *next;
    return RollPhrases::RateStepped(faster, *next);
  });
  if (next) Keep({{QString(), QStringLiteral("rate"), QString::number(*next)}});
}

QStringList PlayerKeys::VoiceChoices() {
  const QStringList all = voice_.Voices();
  if (!voice_.ScreenReaderRunning()) return all;
  QStringList server;
  for (const QString& name : all)
    if (voice_.IsServerVoice(name)) server.append(name);
  return server.isEmpty() ? all : server;
}

void PlayerKeys::StepVoice(bool next) {
  const QStringList voices = VoiceChoices();
  if (voices.isEmpty()) return output_.Speak(QString());  // the speech says why nothing speaks, as any key does
  const QString previous = voice_.Selected();
  // Stays -1 when no voice is selected or the selected one is not among the choices; stepping then
  // begins at the first voice.
  int current = -1;
  for (int i = 0; i < voices.size(); ++i)
    if (!previous.isEmpty() && voices[i].compare(previous, Qt::CaseInsensitive) == 0) {
      current = i;
      break;
    }
  QString chosen;
  StopThenSpeak(output_, [&] {
    // The next voice that can speak: one that cannot is named and passed over.
    QStringList unusable;
    // One try for each voice in the list bounds the search when none can speak. From index 2 of 3,
    // going forward, it tries 0 and 1, then meets 2, the voice it started from.
    for (int tries = 0, target = current; tries < voices.size(); ++tries) {
      target = dice::StepVoice(target, static_cast<int>(voices.size()), next);
      const QString& name = voices[target];
      // The voice in use is no answer to a step. It is selected again only after the loop, because
      // a failed Select leaves no voice selected.
      if (name.compare(previous, Qt::CaseInsensitive) == 0) continue;
      if (!voice_.Select(name)) {
        unusable.append(name);
        continue;
      }
      if (rate_) voice_.SetRate(*rate_);  // the voice keeps it within its range
      // Set only on success; chosen outlives the callback and tells the code after it whether
      // there is a voice to keep.
      chosen = voiceName_ = name;
      // Spoken once a working voice is selected, and before that voice's own name, which is the
      // answer returned.
      if (!unusable.isEmpty()) output_.Speak(RollPhrases::CannotBeUsed(unusable));
      return name;
    }
    // No other voice speaks: the one there was stays.
    if (!previous.isEmpty() && voice_.Select(previous) && rate_) voice_.SetRate(*rate_);
    return unusable.isEmpty() ? RollPhrases::NoOtherVoice() : RollPhrases::CannotBeUsed(unusable);
  });
  // Falling back to the previous voice leaves chosen empty, so the settings file is not written.
  if (!chosen.isEmpty()) Keep({{QString(), QStringLiteral("voice"), chosen}});
}

void PlayerKeys::ToggleBrief() {
  roll_.ToggleBrief();
  // Brief() is read after the toggle, so the new state is what gets kept.
  Keep({{QString(), QStringLiteral("brief"), roll_.Brief() ? QStringLiteral("true") : QStringLiteral("false")}});
}

void PlayerKeys::SaveLast(int slot, std::chrono::steady_clock::time_point now) {
  // A roll another program put on the slot since is asked about before it is replaced.
  if (const std::optional<QString> file =
          check_ ? check_(QStringLiteral("rolls"), QString::number(slot)) : std::nullopt)
    roll_.SetSavedRolls(WithFileRoll(roll_.SavedRolls(), slot, *file));
  // The book was brought up to date with the file above, so SaveLast meets the roll that is there
  // now. When it returns none, nothing is written.
  if (const std::optional<SavedRoll> roll = roll_.SaveLast(slot, now))
    Keep({{QStringLiteral("rolls"), QString::number(slot), SavedRollValue(*roll)}});
}

void PlayerKeys::SlotsHelp() { StopThenSpeak(output_, RollPhrases::SlotsOneToNine()); }

void PlayerKeys::Keep(const std::vector<SettingChange>& changes) {
  if (!keeper_) return;
  // An empty text from the keeper means success. On an error the change is not undone: it holds
  // for the session, and the player hears why it was not saved.
  const QString error = keeper_(changes);
  if (!error.isEmpty()) output_.Speak(RollPhrases::CouldNotSave(error));
}

}  // namespace dice

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SpeechChoice.h"

#include <QCoreApplication>

#include <limits>

#include "platform/Settings.h"
#include "speech/VorpethSpeech.h"

namespace app {
namespace {

constexpr char kContext[] = "CommandLine";

QString Tr(const char* text) { return QCoreApplication::translate(kContext, text); }

// One line for standard error, prefixed with the program's name.
QString Line(const QString& text) { return QStringLiteral("tumblewick: ") + text; }

}  // namespace

Resolution ResolveSpeechChoice(const CommandLine& commandLine, const SettingsFile& file) {
  Resolution r;
  if (!file.problem.isEmpty()) r.warnings.append(file.problem);
  // Nothing chosen: the window takes the first mode at its engine's rate, with no probe here.
  if (commandLine.voice.isEmpty() && !commandLine.rate && file.voice.isEmpty() && file.rate.isEmpty()) return r;
  const QString path = platform::SettingsPath();

  // The component enumerates the modes; selecting one for the sound device, as the window
  // will, reads the speed range of the engine it will speak with (a speech-dispatcher mode's
  // too, which cannot write a wave file). Selecting speaks nothing and starts no server: the
  // engines connect at their first text.
  TVorpethSpeech probe;
  probe.SetOutput(soGeneral);
  const auto select = [&probe](const QString& name) {
    try {
      probe.Select(name);
      return true;
    } catch (const EVorpethSpeechException&) {
      return false;  // not initialized, or no mode of that name
    }
  };

  if (!commandLine.voice.isEmpty()) {
    if (!select(commandLine.voice)) {
      r.error = Line(
          Tr(QT_TRANSLATE_NOOP("CommandLine", "There is no voice named '%1'. (tumblewick --list-voices lists them.)"))
              .arg(commandLine.voice));
      return r;
    }
    r.choice.voice = commandLine.voice;
  } else if (!file.voice.isEmpty()) {
    if (select(file.voice)) {
      r.choice.voice = file.voice;
    } else {
      r.warnings.append(Line(
          Tr(QT_TRANSLATE_NOOP("CommandLine", "There is no voice named '%1' (voice in %2); the first voice is used."))
              .arg(file.voice, path)));
    }
  }
  if (r.choice.voice.isEmpty() && !probe.Engines().isEmpty()) select(probe.Engines().front());

  // The range of the chosen mode's engine; none when it could not be selected (no voices, or
  // an engine that cannot write a file): the engine then clamps the rate itself.
  std::int64_t low = 0, high = std::numeric_limits<std::uint32_t>::max();
  const bool rangeKnown = probe.Selected();
  if (rangeKnown) {
    low = probe.EngineInfo().MinSpeed;
    high = probe.EngineInfo().MaxSpeed;
  }
  const auto inRange = [&](std::optional<std::int64_t> rate) { return rate && *rate >= low && *rate <= high; };

  if (commandLine.rate) {
    if (!inRange(commandLine.rate)) {
      r.error = Line(rangeKnown
                         ? Tr(QT_TRANSLATE_NOOP("CommandLine",
                                                "The rate %1 is out of range: the voice speaks from %2 to %3 "
                                                "words a minute."))
                               .arg(*commandLine.rate)
                               .arg(low)
                               .arg(high)
                         : Tr(QT_TRANSLATE_NOOP("CommandLine", "The rate %1 is out of range.")).arg(*commandLine.rate));
      return r;
    }
    r.choice.rate = static_cast<std::uint32_t>(*commandLine.rate);
  } else if (!file.rate.isEmpty()) {
    const std::optional<std::int64_t> rate = WholeNumber(file.rate);
    if (inRange(rate)) {
      r.choice.rate = static_cast<std::uint32_t>(*rate);
    } else {
      r.warnings.append(Line(rangeKnown ? Tr(QT_TRANSLATE_NOOP("CommandLine",
                                                               "The rate '%1' (rate in %2) is not a whole number from "
                                                               "%3 to %4; the default rate is used."))
                                              .arg(file.rate, path)
                                              .arg(low)
                                              .arg(high)
                                        : Tr(QT_TRANSLATE_NOOP("CommandLine",
                                                               "The rate '%1' (rate in %2) is not a whole number; the "
                                                               "default rate is used."))
                                              .arg(file.rate, path)));
    }
  }
  return r;
}

}  // namespace app

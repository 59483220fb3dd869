// SPDX-License-Identifier: GPL-3.0-or-later
// The voice and the rate the window starts with: the command line's over the settings file's,
// each checked against the installed modes and the chosen mode's speed range.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

#include "app/CommandLine.h"
#include "app/SettingsFile.h"

namespace app {

// An empty voice means the first mode, no rate the engine's own.
struct SpeechChoice {
  QString voice;
  std::optional<std::uint32_t> rate;
};

struct Resolution {
  SpeechChoice choice;
  QStringList warnings;  // one line each, for standard error
  QString error;         // a bad command-line value: exit with kUsageError
};

// Checks through the speech component's own name lookup and the chosen mode's speed range (read
// from its engine's attributes). A bad command-line value is an error; a bad value in the file
// (and a file that cannot be read) gives one line in warnings and its default. Needs the speech
// runtime's classes registered and the calling thread in its COM apartment.
Resolution ResolveSpeechChoice(const CommandLine& commandLine, const SettingsFile& file);

}  // namespace app

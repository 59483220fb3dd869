// SPDX-License-Identifier: GPL-3.0-or-later
// What can be heard of the speech runtime, for the window's status line: the path the texts
// take (the program's own voice or the screen reader's speech server), why the server is not
// used when it is wanted, and whether the sound server takes the own voice's samples. The
// engines report; one listener hears of every change.
#pragma once

#include <functional>

namespace tts {

// Why the server's path is not used although it is wanted.
enum class DispatcherProblem {
  none,
  cannotStart,   // not installed, or it cannot be started or reached
  notAnswering,  // a command got no answer in time
  dummyOnly,     // only the dummy output module is left
  textNotBegun,  // a text of ours was not begun in time
  textNotEnded,  // a text of ours was not ended (or not stopped) in time
};
// The problem for standard error (English, lower case).
const char* DispatcherProblemText(DispatcherProblem problem);

struct SpeechStatus {
  bool reported = false;                                // an engine spoke a text or failed to (nothing is known before)
  bool throughServer = false;                           // speech-dispatcher; else the own voice
  DispatcherProblem problem = DispatcherProblem::none;  // why not the server, when it is wanted
  bool soundFailed = false;                             // the own voice's last text found no sound server
  bool noOwnVoice = false;  // the server cannot speak and there is no own voice to speak instead
  bool operator==(const SpeechStatus&) const = default;
};

// Installs the listener told of every change, on the apartment of the calling thread
// (posted); replaces the one before, an empty function removes it. The status as it is is
// posted at once. Any thread with an apartment.
void SetSpeechStatusListener(std::function<void(const SpeechStatus&)> listener);
SpeechStatus CurrentSpeechStatus();

// For the engines, any thread. A problem is also said once a process on standard error.
void ReportSpeechPath(bool throughServer, DispatcherProblem problem, bool noOwnVoice = false);
void ReportSoundOutput(bool heard);

}  // namespace tts

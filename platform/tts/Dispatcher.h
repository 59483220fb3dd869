// SPDX-License-Identifier: GPL-3.0-or-later
// The second engine: speech through speech-dispatcher, the speech server screen readers
// (Orca) speak through, with its C client library. Two voices sent to one server are queued
// one after the other instead of talking over each other.
//
// Modes (listed by the enumerator beside the espeak-ng ones; see OrderKinds): the voice of
// the server's default output module for the text language, and the server's default voice.
// Listing them never connects.
//
// Engine (ITTSCentralA, ITTSAttributesA, ITTSDialogsA), created by Select for a mode bound to
// the sound device:
// - Select opens one connection (the client library starts the server when none runs) and
//   keeps it for the engine's life. It fails with E_FAIL when the server cannot be reached,
//   and with E_INVALIDARG for the wave-file destination (the server plays its own audio).
// - TextData takes the same arguments and gives the same errors as the espeak-ng engine's
//   and returns at once; the engine's own thread sends the text as plain text (never
//   markup) at MESSAGE priority, the one Orca uses: messages of every client are queued one
//   after another and none cancels another's.
// - Notifications of each text: TextDataStarted and AudioStart when the server reports that
//   it began speaking it, AudioStop and TextDataDone(0) when it reports the end, posted to
//   the apartments as for the espeak-ng engine (same order, once each). No Visual and no
//   WordPosition: the server reports neither.
// - AudioReset cancels this engine's texts only (the server's CANCEL for this client), never
//   another client's; the texts it cut off end at once as for the espeak-ng engine. The
//   server stops the sound it is playing shortly after (its output module's latency).
// - A text the server cannot take (connection lost) ends as failed; the next text reconnects.
// - Attributes: speed (words per minute) and pitch (Hz) in the espeak-ng engine's ranges,
//   mapped onto the server's rate and pitch (-100..100) around its defaults; until one is
//   set the server's own setting (the user's) is left alone.
#pragma once

#include <string_view>
#include <vector>

#include "platform/speechapi/speech.h"
#include "platform/tts/Voices.h"

namespace tts {

inline constexpr const char* kDispatcherManufacturer = "Speech Dispatcher";

// The engine's identifier (gEngineID) for every speech-dispatcher mode.
GUID DispatcherEngineGuid();

// Which kind of mode leads the enumerator's list: the application tells at start-up, before
// the enumerator is created, whether a screen reader runs. Any thread.
void SetScreenReaderRunning(bool running);
bool ScreenReaderRunning();

// Whether speech-dispatcher's modes are offered: a screen reader runs, or the server's socket
// is there (it runs, so selecting does not wait for it to start). Looks at files only.
bool DispatcherOffered();

// The speech-dispatcher modes for the language of the texts (a tag such as "en" or "de-de";
// empty: English): the default module's voice for that language first, then the server's
// default voice.
std::vector<ModeEntry> DispatcherModes(std::string_view textLanguage);

// The enumerator's list: the espeak-ng modes, then the speech-dispatcher ones; the other way
// round when dispatcherFirst. Each list keeps its own order.
std::vector<ModeEntry> OrderKinds(std::vector<ModeEntry> espeak, std::vector<ModeEntry> dispatcher,
                                  bool dispatcherFirst);

// Speed (words per minute) and pitch (Hz) onto speech-dispatcher's -100..100, the engine's
// defaults onto 0 (the server's default), each half of the range linearly.
int DispatcherRate(DWORD wordsPerMinute);
int DispatcherPitch(WORD hertz);

// Creates the engine of a speech-dispatcher mode bound to audio (see above). Main thread.
HRESULT SelectDispatcher(const ModeEntry& mode, IUnknown* audio, ITTSCentralA** central);

}  // namespace tts

// SPDX-License-Identifier: GPL-3.0-or-later
// The second engine: speech through speech-dispatcher, the speech server screen readers
// (Orca) speak through, with its C client library. Two voices sent to one server are queued
// one after the other instead of talking over each other.
//
// Modes (listed by the enumerator beside the espeak-ng ones; see OrderKinds): the voice of
// the server's default output module for the text language, and the server's default voice.
// Listing them never connects.
//
// The engine of such a mode (ITTSCentralA, ITTSAttributesA, ITTSDialogsA), made by
// SelectSpeechPath for the sound device, speaks each text through one of two paths: the
// server, or the program's own espeak-ng voice (an engine of the enumerator's first espeak-ng
// mode, bound to the same sound device) when the server cannot speak. Which one is chosen per
// text (see SelectSpeechPath), and a change of path waits until the texts on the other path
// are over, so that the two never overlap and nothing is spoken twice.
// - Nothing the caller's thread calls waits for the server: the connection (and the
//   server's start by the client library) is made on the engine's own thread, at its first
//   text; texts sent before it is up wait for it in order.
// - TextData takes the same arguments and gives the same errors as the espeak-ng engine's
//   (kQueueFull past the same queued-bytes bound) and returns at once; the engine's own
//   thread sends the text as plain text (never markup) at MESSAGE priority, the one Orca
//   uses: messages of every client are queued one after another and none cancels another's.
// - Notifications of each text: TextDataStarted and AudioStart when the server reports that
//   it began speaking it, AudioStop and TextDataDone(0) when it reports the end, posted to
//   the apartments as for the espeak-ng engine (same order, once each). No Visual and no
//   WordPosition: the server reports neither. A text spoken by the own voice has that
//   engine's notifications.
// - AudioReset cancels this engine's texts only (the server's CANCEL for this client), never
//   another client's; the texts it cut off end at once as for the espeak-ng engine. The
//   server stops the sound it is playing shortly after (its output module's latency).
// - The server cannot speak (DispatcherProblem) when it cannot be started or reached, does
//   not answer a command within kAnswerBound (kConnectBound to connect, its start
//   included), has only its dummy output module, leaves a text of ours at the head of its
//   queue unbegun for kBeginBound, or does not end a text within LengthBound of its
//   beginning (nor stop one that was cut off within kCancelBound). A server that keeps a
//   text of ours waiting while it speaks another client's is busy, not broken: it is asked a
//   command every kProbeEvery meanwhile, and only one that does not answer is left before
//   kBeginBound. When it cannot speak, the texts it had not begun are spoken by the own
//   voice, in order, and so is every later text until the server is seen to work again (it
//   answers again, ends or cancels the stalled texts; a server that could not be started or
//   had only the dummy module is tried again at a text kRetryAfter later). A text it began
//   and never ended ends as aborted. Each problem is said once a process on standard error,
//   and every change of path goes to the status listener (SpeechStatus.h).
// - No server is started for a program run as root (the client library would run whatever
//   SPEECHD_CMD names): one that runs, or whose socket takes connections within
//   SocketWaitBound(), is used;
//   that is said once on standard error.
// - AudioReset while our texts wait behind another client's speech (none begun) keeps them:
//   nothing of ours is heard yet, so nothing is cut off, and no answer is lost.
// - When a screen reader appears while the own voice speaks (following it), the own voice is
//   cut at once and the rest of its texts (from the word it was saying) go to the server.
// - Attributes: speed (words per minute) and pitch (Hz) in the espeak-ng engine's ranges,
//   mapped onto the server's rate and pitch (-100..100) around its defaults (until one is
//   set the server's own setting, the user's, is left alone), and set on the own voice too.
// - Releasing the engine returns at once (at most kShutdownWait): its texts are dropped and
//   cancelled at the server if it answers; no server is started for it.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/com/com.h"
#include "platform/speechapi/speech.h"
#include "platform/tts/SpeechStatus.h"
#include "platform/tts/Voices.h"

namespace tts {

inline constexpr const char* kDispatcherManufacturer = "Speech Dispatcher";

// The bounds the engine holds the server to (see above).
// kConnectBound keeps the first words within a second of the start when the server hangs.
inline constexpr std::chrono::milliseconds kConnectBound{600};
inline constexpr std::chrono::milliseconds kAnswerBound{1000};
inline constexpr std::chrono::milliseconds kBeginBound{60000};
inline constexpr std::chrono::milliseconds kProbeEvery{1000};
inline constexpr std::chrono::milliseconds kBehindOthersAfter{300};
inline constexpr std::chrono::milliseconds kSocketPoll{20};
inline constexpr std::chrono::milliseconds kCancelBound{1000};
inline constexpr std::chrono::milliseconds kRetryAfter{2000};
inline constexpr std::chrono::milliseconds kShutdownWait{100};
// How long a connection made as root waits for the server's socket: kConnectBound, or up to
// kStartingReaderWait after a screen reader appeared while the program ran (it may be
// starting its server). Any thread.
inline constexpr std::chrono::milliseconds kStartingReaderWait{3000};
std::chrono::milliseconds SocketWaitBound();

// The longest a text of codePoints characters may take once begun: about twice as long as
// the slowest rate speaks it, and 2 s more.
std::chrono::milliseconds LengthBound(std::size_t codePoints);

// The engine's identifier (gEngineID) for every speech-dispatcher mode.
GUID DispatcherEngineGuid();

// Whether a screen reader runs: the application tells at start-up, before the enumerator is
// created (which kind of mode leads the list), and again whenever it changes (the engine
// reads it for every text). Any thread.
void SetScreenReaderRunning(bool running);
bool ScreenReaderRunning();

// Whether the sound device's engines follow the screen reader: when set (the application
// does so when the user named no voice), every engine made for the sound device speaks
// through the server while a screen reader runs and with the own voice otherwise; when not
// (the default), an espeak-ng mode's engine is the plain espeak-ng one and a
// speech-dispatcher mode's speaks through the server whenever it can. Read at Select. Any
// thread.
void SetFollowScreenReader(bool follow);
bool FollowScreenReader();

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

// Creates the two-path engine bound to audio (the sound device; E_INVALIDARG for another
// destination): server is the speech-dispatcher mode it speaks with there, own the own
// voice's engine bound to the same destination (null when there is none: then every text
// goes to the server). follow: texts go to the server while a screen reader runs and to the
// own voice otherwise; else to the server whenever it can speak. Main thread.
HRESULT SelectSpeechPath(const ModeEntry& server, ComPtr<ITTSCentralA> own, bool follow, IUnknown* audio,
                         ITTSCentralA** central);

}  // namespace tts

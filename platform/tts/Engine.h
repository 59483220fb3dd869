// SPDX-License-Identifier: GPL-3.0-or-later
// The engine enumerator (CLSID_TTSEnumerator) and the engines it creates, over espeak-ng.
//
// Enumerator (ITTSEnumA): one mode per installed espeak-ng voice (see Voices.h for the
// order and the descriptions); no voices, or no espeak-ng data, gives zero modes. Creating
// one starts the process's speech worker (espeak-ng is initialised once per process).
//
// Engine (ITTSCentralA, ITTSAttributesA, ITTSDialogsA), created by ITTSEnumA::Select for a
// mode and bound to an audio destination (an object answering tts::IAudioOutputSource):
// - TextData(0, 0, text, buffer sink, IID_ITTSBufNotifySink) copies the text (up to dwSize
//   bytes or the first NUL; at most kMaxTextBytes), queues it and returns at once. The text
//   goes to the destination's current output as it is at this call (for the wave file: the
//   file named by the last Set). E_INVALIDARG for a character set other than 0, flags other
//   than 0, a null pointer with a size, a size above kMaxTextBytes or a sink IID other than
//   IID_ITTSBufNotifySink; E_NOINTERFACE when the sink does not answer it;
//   CO_E_NOTINITIALIZED when a sink is given and the calling thread has no apartment;
//   E_FAIL when the destination has no output (a wave file never Set); kQueueFull when the
//   engine's queue is at its bound (kMaxQueuedBytes). Texts are kept compactly (about their
//   own size).
// - Each text's notifications, in this order: TextDataStarted, AudioStart, then Visual (one
//   per phoneme) and WordPosition (byte offset of each word in the text as given) as they are
//   heard, AudioStop, TextDataDone(0). Audio starts and stops once per text. They are handed
//   to the output at the sample they belong to and posted to the apartment of the thread
//   that called TextData (buffer sink) or Register (notify sinks). Time stamps are the
//   monotonic clock in 100-ns units.
// - AudioReset drops every queued text, aborts the one in progress and flushes the engine's
//   own output (on the sound device each engine has its own stream), without waiting for the
//   worker or the sound server. The text that was cut off gets AudioStop (if AudioStart went
//   out) and TextDataDone(TTSBNS_ABORTED) (if TextDataStarted went out), posted directly. It
//   touches nothing of another engine, even one bound to the same destination: every text an
//   engine started ends with its notifications.
// - A failure of the output ends that text the same way (TextDataStarted first if it had not
//   gone out); the next text tries the output again. So does a text whose end was never heard
//   because the sound server went away.
// - Register(sink, IID_ITTSNotifySinkA, &key): key is never 0; CO_E_NOTINITIALIZED when the
//   calling thread has no apartment. UnRegister of an unknown key gives E_INVALIDARG; notifications already posted to
//   an unregistered sink are not run. Setting an attribute to a new value sends AttribChanged to the registered sinks.
// - Releasing the engine stops its speech: its texts are dropped and none of its
//   notifications runs afterwards, not even one already posted. Release it on the thread
//   that drains the apartment its notifications go to.
// - Attributes (per engine; applied by the worker before each of the engine's texts):
//   speed in words per minute (espeak-ng's rate, kMinSpeed..kMaxSpeed), pitch in Hz
//   (kMinPitch..kMaxPitch, mapped linearly onto espeak-ng's pitch 0..100), real time as a
//   share of real time in percent (kMinRealTime..kMaxRealTime; espeak-ng synthesises about
//   300 times faster than real time, so the value is kept and reported but changes nothing).
//   Requests beyond a range are clamped to its nearest limit; Get returns what Set stored.
// - ITTSDialogsA is answered; it has no methods.
#pragma once

#include <cstddef>

#include "platform/speechapi/speech.h"

namespace tts {

inline constexpr DWORD kMinSpeed = 80, kMaxSpeed = 450, kDefaultSpeed = 175;
inline constexpr WORD kMinPitch = 50, kMaxPitch = 250, kDefaultPitch = 150;
inline constexpr DWORD kMinRealTime = 1, kMaxRealTime = 100, kDefaultRealTime = 100;
inline constexpr DWORD kMaxTextBytes = 1u << 20;
// The bound on an engine's texts queued and not yet started: their size plus
// kTextOverheadBytes each. TextData past it fails with kQueueFull and queues nothing; the
// texts already queued stay (AudioReset drops them).
inline constexpr std::size_t kMaxQueuedBytes = 8u << 20;
inline constexpr std::size_t kTextOverheadBytes = 512;
inline constexpr HRESULT kQueueFull = MakeHResult(0x80070718u);  // HRESULT_FROM_WIN32(ERROR_NOT_ENOUGH_QUOTA)

// Creates an engine enumerator asking for iid (the class factory of CLSID_TTSEnumerator).
HRESULT CreateEnumerator(const IID& iid, void** object);

}  // namespace tts

// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of path per text for the speech-dispatcher engine (Dispatcher.h): each text goes
// either to the server, through the engine's DispatcherConnection, or to the program's own
// voice (an espeak-ng engine bound to the same sound device). A change of path waits until the
// texts on the other path are over, so that the two never overlap and nothing is spoken twice;
// the texts the server could not begin come back and are spoken by the own voice, in order.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/com.h"
#include "platform/speechapi/speech.h"
#include "platform/tts/DispatcherConnection.h"
#include "platform/tts/Notifications.h"
#include "platform/tts/SpeechStatus.h"
#include "platform/tts/Voices.h"

namespace tts {

enum SpeechPath : int { kOwnPath = 0, kServerPath = 1 };

class PathRelay;
struct PathJob;

// What the engine shares with its relays and its connection's hooks: the choice of path per
// text, the texts held while the other path finishes, and the counts of texts on each path.
class SpeechPaths : public std::enable_shared_from_this<SpeechPaths> {
 public:
  // own: the own voice's engine (null: every text goes to the server). follow: texts go to
  // the server while a screen reader runs and to the own voice otherwise; else to the server
  // whenever it can speak.
  SpeechPaths(VoiceInfo voice, ComPtr<ITTSCentralA> own, bool follow);
  ~SpeechPaths();

  // The engine's notification state, shared with the texts sent to the server.
  const std::shared_ptr<EngineState> state;

  bool Alive() const { return state->alive.load(std::memory_order_acquire); }

  // TextData's work once the arguments are checked (the caller's thread, which has an
  // apartment when sink is given).
  HRESULT Speak(std::string_view raw, ComPtr<ITTSBufNotifySink> sink, std::shared_ptr<Apartment> apartment);
  // AudioReset: every text of both paths ends, but those that wait behind another client's
  // speech at the server (see DispatcherConnection::Reset).
  void Reset();
  // The server's rate and pitch (-100..100), kept for a connection made later.
  void SetRate(int rate);
  void SetPitch(int pitch);
  // The engine is released: held texts dropped, the connection shut down.
  void Close();

  ITTSCentralA* Own() const { return own_.get(); }
  void SetServerLanguage(std::string language) { language_ = std::move(language); }

  // Makes paths follow the screen reader's coming (when it follows one): from then on, a
  // screen reader appearing while its own voice speaks cuts that voice off at once and sends
  // the rest of its texts (from the word it was saying) to the server, before any later
  // text. Main thread, once after creation.
  static void Follow(const std::shared_ptr<SpeechPaths>& paths);
  // A screen reader appeared: tells every follower, on its apartment; whether there was one.
  // Any thread.
  static bool TellScreenReaderCame();

  // For the relays and the connection's hooks.
  void Finished(PathRelay& relay);
  void Failed(DispatcherProblem problem, std::vector<std::shared_ptr<TextJob>> jobs);
  void Recovered();

 private:
  struct Held {
    std::string raw;
    ComPtr<ITTSBufNotifySink> sink;
    std::shared_ptr<Apartment> apartment;
  };

  // Under the lock, all of them.
  SpeechPath Choose();
  // Whether a text for path must wait for the other path's texts to end.
  bool NeedsToWait(SpeechPath path) const { return path != current_ && outstanding_[current_] > 0; }
  DispatcherConnection& Server();
  HRESULT Send(SpeechPath path, std::string_view raw, ComPtr<ITTSBufNotifySink> sink,
               std::shared_ptr<Apartment> apartment);
  HRESULT OwnText(std::string_view raw, const ComPtr<PathRelay>& relay);
  // Sends the held texts whose turn has come.
  void Flush();
  void ReportLocked(SpeechPath path);

  // A text the server did not begin, to the own voice (the thread that sent it).
  void SpeakHandedBack(PathJob& job);
  void ScreenReaderCame();

  std::mutex mutex_;
  ComPtr<ITTSCentralA> own_;
  const bool follow_;
  const std::shared_ptr<Apartment> apartment_;  // of the thread that made it
  std::string language_;
  std::shared_ptr<DispatcherConnection> connection_;
  std::optional<int> rate_, pitch_;
  SpeechPath current_ = kOwnPath;
  std::array<int, 2> outstanding_{0, 0};
  std::deque<ComPtr<PathRelay>> ownRelays_;  // the own voice's texts not over, oldest first
  std::uint64_t epoch_ = 0;
  std::deque<Held> held_;
  std::size_t heldBytes_ = 0;
  DispatcherProblem problem_ = DispatcherProblem::none;
};

}  // namespace tts

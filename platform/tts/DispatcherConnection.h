// SPDX-License-Identifier: GPL-3.0-or-later
// The connection of a speech-dispatcher engine to its server: one persistent connection, the
// thread that talks to it and the watchdog that holds the server to its bounds (Dispatcher.h),
// so that neither TextData nor AudioReset waits for the server and a server that cannot speak
// is noticed. Texts keep their order and are matched with the server's events by message id.
//
// Its threads hold it alive and are never joined: a server that hangs leaves the client
// library waiting for ever, and that must not hang the program when the engine is released.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/com/com.h"
#include "platform/tts/Notifications.h"
#include "platform/tts/SpeechStatus.h"

namespace tts {

class DispatcherConnection {
 public:
  // failed: the server cannot speak; jobs are the texts it had not begun, oldest first, to be
  // spoken elsewhere. recovered: it works again. Both from the connection's threads, never
  // under its lock.
  struct Hooks {
    std::function<void(DispatcherProblem, std::vector<std::shared_ptr<TextJob>>)> failed;
    std::function<void()> recovered;
  };

  virtual ~DispatcherConnection() = default;

  // Ends both threads: drops this connection's texts (the thread cancels them at the server
  // when it answers) and closes it. Waits for that at most kShutdownWait.
  virtual void Shutdown() = 0;

  // Whether texts can go to the server (not failed). A failed server that may have come back
  // since (not started, or dummy only) is tried again in the background once kRetryAfter has
  // passed; the answer stays false until that try succeeds.
  virtual bool Usable() = 0;

  // Queues a text. kQueueFull past the queued-bytes bound, E_FAIL when the server cannot
  // speak (the caller speaks it elsewhere).
  virtual HRESULT Enqueue(std::shared_ptr<TextJob> job) = 0;

  // Ends every text of this connection at once and has the thread cancel them at the server;
  // a text the server was playing must then stop within kCancelBound. When our texts wait
  // behind another client's speech (none of ours has begun, the oldest has waited
  // kBehindOthersAfter), nothing of ours is heard yet and nothing is cut off: they stay, and
  // are returned (oldest first) so that the caller keeps counting them.
  virtual std::vector<std::shared_ptr<TextJob>> Reset() = 0;

  // The server's rate and pitch (-100..100), sent before the next text. Any thread.
  virtual void SetRate(int rate) = 0;
  virtual void SetPitch(int pitch) = 0;
};

// Makes the connection for texts in language (empty: the server's default) and starts its
// threads; the connection itself is made on its own thread. Any thread.
std::shared_ptr<DispatcherConnection> StartDispatcherConnection(std::string language,
                                                                DispatcherConnection::Hooks hooks);

// Whether the server's socket is there, by the client library's own rules (SPEECHD_ADDRESS,
// else the runtime folder); no connection is made.
bool ServerSocketPresent();

}  // namespace tts

// SPDX-License-Identifier: GPL-3.0-or-later
// Posts to one chat webhook on a thread of its own (libcurl's multi interface), in the order the
// posts were handed in, one at a time: a post that fails is tried again, with a wait that doubles
// from PostTimes::firstRetry, after a timeout, a connection that failed or closed, or an answer of
// 5xx or 408; an answer of 429 is tried again after the wait the chat asks for (the body's
// "retry_after" in seconds, as Discord sends it, else the Retry-After header). A post that has not
// been taken within PostTimes::giveUp of being handed in is given up. Any other answer, and a
// certificate that cannot be verified, ends the post at once. HTTPS verifies the chat's
// certificate against the system's store (or the test's file); proxies come from the usual
// environment variables (https_proxy, http_proxy, all_proxy, no_proxy); redirects are not followed.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace share {

struct PostTimes {
  std::chrono::milliseconds connect{5000};   // to connect, TLS included
  std::chrono::milliseconds attempt{10000};  // one request, from start to answer
  std::chrono::milliseconds giveUp{30000};   // from being handed in to being given up
  std::chrono::milliseconds firstRetry{500};
  std::chrono::milliseconds longestRetry{8000};
};

// The most posts that wait, the one being sent included.
inline constexpr std::size_t kMaxWaitingPosts = 64;

struct PostResult {
  enum class Outcome {
    posted,      // the chat answered 2xx
    gaveUp,      // not taken within PostTimes::giveUp
    refused,     // another answer (status says which), or an address libcurl would not use
    unverified,  // the chat's certificate could not be verified
  };
  std::uint64_t id = 0;
  Outcome outcome = Outcome::posted;
  long status = 0;  // the chat's last HTTP status, 0 when it gave none
  int attempts = 0;
};

class Poster {
 public:
  // Called on the poster's thread, once for each post, in order; never after the destructor has
  // begun. It must not call back into the Poster.
  using Report = std::function<void(const PostResult&)>;

  // caFile: the certificates to verify the chat with instead of the system's store (tests);
  // empty for the system's.
  Poster(std::string url, Report report, PostTimes times = {}, std::string caFile = {});
  // Stops at once: waits at most kStopWait for the thread, whatever the network does, and leaves
  // it to end by itself after that. Posts not yet taken are dropped unreported.
  ~Poster();
  Poster(const Poster&) = delete;
  Poster& operator=(const Poster&) = delete;

  static constexpr std::chrono::milliseconds kStopWait{100};

  // Queues body (UTF-8 JSON) for the chat, under id. Any thread; never waits on the network.
  // False when kMaxWaitingPosts wait already (nothing is queued).
  bool Post(std::uint64_t id, std::string body);

 private:
  struct State;
  static void Run(const std::shared_ptr<State>& state);

  std::shared_ptr<State> state_;
  std::thread thread_;
};

}  // namespace share

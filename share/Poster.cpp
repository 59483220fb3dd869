// SPDX-License-Identifier: GPL-3.0-or-later
#include "share/Poster.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

namespace share {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The most of an answer's body kept: enough for a JSON error with its retry_after.
constexpr std::size_t kMaxAnswer = 64 * 1024;
// The longest wait a 429 may ask for; a longer one ends at the give-up time anyway.
constexpr milliseconds kLongestRateLimit{600000};

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Item {
  std::uint64_t id = 0;
  std::string body;
  Clock::time_point deadline;
};

// One request in flight, with what the chat answered.
struct Request {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string answer;
  std::optional<double> retryAfterHeader;  // seconds

  ~Request() {
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }
};

size_t KeepAnswer(char* data, size_t size, size_t count, void* user) {
  auto& request = *static_cast<Request*>(user);
  const size_t n = size * count;
  request.answer.append(data, std::min(n, kMaxAnswer - std::min(kMaxAnswer, request.answer.size())));
  return n;
}

std::optional<double> Seconds(const std::string& text) {
  try {
    std::size_t used = 0;
    const double value = std::stod(text, &used);
    if (used == 0 || !(value >= 0)) return std::nullopt;
    return value;
  } catch (...) {
    return std::nullopt;
  }
}

size_t KeepHeader(char* data, size_t size, size_t count, void* user) {
  auto& request = *static_cast<Request*>(user);
  const size_t n = size * count;
  std::string line(data, n);
  constexpr char kName[] = "retry-after:";
  if (line.size() > sizeof kName - 1 && std::equal(kName, kName + sizeof kName - 1, line.begin(), [](char a, char b) {
        return a == std::tolower(static_cast<unsigned char>(b));
      })) {
    // Seconds; the header's other form, an HTTP date, is left to the doubling wait.
    request.retryAfterHeader = Seconds(line.substr(sizeof kName - 1));
  }
  return n;
}

// The wait a 429 asks for: the JSON body's retry_after (seconds), else the header's.
std::optional<milliseconds> RateLimitWait(const Request& request) {
  std::optional<double> seconds;
  const nlohmann::json body = nlohmann::json::parse(request.answer, nullptr, false);
  if (body.is_object() && body.contains("retry_after") && body["retry_after"].is_number())
    seconds = body["retry_after"].get<double>();
  if (!seconds || *seconds < 0) seconds = request.retryAfterHeader;
  if (!seconds || *seconds < 0) return std::nullopt;
  const double ms = std::min(*seconds * 1000.0, static_cast<double>(kLongestRateLimit.count()));
  return milliseconds(static_cast<milliseconds::rep>(ms + 0.5));
}

// Whether url names this computer itself (127.0.0.0/8, ::1, localhost): no proxy can reach that.
bool ToLoopback(const std::string& url) {
  CURLU* parsed = curl_url();
  char* host = nullptr;
  bool loopback = false;
  if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
      curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
    const std::string name(host);
    // A numeric 127.x address only: a name such as 127.example.org is anyone's host.
    loopback = name == "localhost" || name == "[::1]" ||
               (name.rfind("127.", 0) == 0 && name.find_first_not_of("0123456789.") == std::string::npos);
  }
  curl_free(host);
  curl_url_cleanup(parsed);
  return loopback;
}

long Ms(milliseconds value) { return static_cast<long>(std::max<milliseconds::rep>(1, value.count())); }

}  // namespace

struct Poster::State {
  std::string url;
  std::string caFile;
  PostTimes times;
  Report report;
  CURLM* multi = nullptr;

  std::mutex mutex;  // everything below; report is called holding it
  std::deque<Item> queue;
  std::size_t waiting = 0;  // queued plus the one being sent
  bool stop = false;
  bool finished = false;
  std::condition_variable finishedChanged;

  ~State() { curl_multi_cleanup(multi); }
};

Poster::Poster(std::string url, Report report, PostTimes times, std::string caFile)
    : state_(std::make_shared<State>()) {
  InitCurlOnce();
  state_->url = std::move(url);
  state_->caFile = std::move(caFile);
  state_->times = times;
  state_->report = std::move(report);
  state_->multi = curl_multi_init();
  thread_ = std::thread([state = state_] { Run(state); });
}

Poster::~Poster() {
  std::unique_lock lock(state_->mutex);
  state_->stop = true;
  curl_multi_wakeup(state_->multi);
  const bool finished = state_->finishedChanged.wait_for(lock, kStopWait, [this] { return state_->finished; });
  lock.unlock();
  // A thread still inside libcurl ends by itself; it holds its own reference to the state.
  if (finished)
    thread_.join();
  else
    thread_.detach();
}

bool Poster::Post(std::uint64_t id, std::string body) {
  {
    const std::lock_guard lock(state_->mutex);
    if (state_->waiting >= kMaxWaitingPosts) return false;
    state_->queue.push_back({id, std::move(body), Clock::now() + state_->times.giveUp});
    ++state_->waiting;
  }
  curl_multi_wakeup(state_->multi);
  return true;
}

void Poster::Run(const std::shared_ptr<State>& state) {
  State& s = *state;
  std::optional<Item> current;
  std::unique_ptr<Request> request;
  Clock::time_point retryAt{};
  milliseconds backoff = s.times.firstRetry;
  int attempts = 0;
  const bool direct = ToLoopback(s.url);

  // Ends the current post; false when the poster is stopping (nothing more is reported).
  const auto finish = [&](PostResult::Outcome outcome, long status) {
    const std::lock_guard lock(s.mutex);
    --s.waiting;
    const PostResult result{current->id, outcome, status, attempts};
    current.reset();
    if (s.stop) return;
    try {
      s.report(result);
    } catch (...) {
      // a report that failed loses only itself
    }
  };
  const auto retry = [&](milliseconds wait) {
    retryAt = Clock::now() + wait;
    backoff = std::min(backoff * 2, s.times.longestRetry);
  };

  for (;;) {
    {
      const std::lock_guard lock(s.mutex);
      if (s.stop) break;
      if (!current && !s.queue.empty()) {
        current = std::move(s.queue.front());
        s.queue.pop_front();
        retryAt = Clock::now();
        backoff = s.times.firstRetry;
        attempts = 0;
      }
    }
    const Clock::time_point now = Clock::now();
    if (current && !request) {
      if (now >= current->deadline) {
        finish(PostResult::Outcome::gaveUp, 0);
        continue;
      }
      if (now >= retryAt) {
        request = std::make_unique<Request>();
        CURL* easy = request->easy = curl_easy_init();
        request->headers = curl_slist_append(request->headers, "Content-Type: application/json");
        request->headers = curl_slist_append(request->headers, "Expect:");
        const auto left = std::chrono::duration_cast<milliseconds>(current->deadline - now);
        curl_easy_setopt(easy, CURLOPT_URL, s.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https,http");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, request->headers);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Tumblewick");
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(current->body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, current->body.data());
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Ms(std::min(s.times.connect, left)));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Ms(std::min(s.times.attempt, left)));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // A name still being looked up is not waited for when the handle goes.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &KeepAnswer);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &KeepHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, request.get());
        if (!s.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, s.caFile.c_str());
        // The proxy comes from the environment, as libcurl reads it, except for this computer.
        if (direct) curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
        curl_multi_add_handle(s.multi, easy);
        ++attempts;
      }
    }

    // Wait for the network, the next try, or a wake-up (a new post, or stop).
    milliseconds wait{1000};
    if (request) {
      wait = milliseconds(100);
    } else if (current) {
      const auto until = std::min(retryAt, current->deadline);
      wait = std::max(milliseconds(0), std::chrono::ceil<milliseconds>(until - Clock::now()));
    }
    curl_multi_poll(s.multi, nullptr, 0, static_cast<int>(std::min<milliseconds::rep>(wait.count(), 1000)), nullptr);
    if (!request) continue;
    int running = 0;
    curl_multi_perform(s.multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(s.multi, &left)) {
      if (message->msg != CURLMSG_DONE || message->easy_handle != request->easy) continue;
      const CURLcode code = message->data.result;
      long status = 0;
      curl_easy_getinfo(request->easy, CURLINFO_RESPONSE_CODE, &status);
      curl_multi_remove_handle(s.multi, request->easy);
      const std::unique_ptr<Request> done = std::move(request);
      if (code == CURLE_OK && status >= 200 && status < 300) {
        finish(PostResult::Outcome::posted, status);
      } else if (code == CURLE_OK && status == 429) {
        const std::optional<milliseconds> asked = RateLimitWait(*done);
        retryAt = Clock::now() + (asked ? *asked : backoff);
        if (!asked) backoff = std::min(backoff * 2, s.times.longestRetry);
      } else if (code == CURLE_OK && (status >= 500 || status == 408)) {
        retry(backoff);
      } else if (code == CURLE_OK) {
        finish(PostResult::Outcome::refused, status);
      } else if (code == CURLE_PEER_FAILED_VERIFICATION || code == CURLE_SSL_CACERT_BADFILE ||
                 code == CURLE_SSL_ISSUER_ERROR || code == CURLE_SSL_PINNEDPUBKEYNOTMATCH) {
        finish(PostResult::Outcome::unverified, status);
      } else if (code == CURLE_UNSUPPORTED_PROTOCOL || code == CURLE_URL_MALFORMAT) {
        finish(PostResult::Outcome::refused, status);
      } else {
        // A timeout, a connection refused, reset or closed, a name not found: tried again.
        retry(backoff);
      }
      break;
    }
  }

  if (request) curl_multi_remove_handle(s.multi, request->easy);
  request.reset();
  const std::lock_guard lock(s.mutex);
  s.finished = true;
  s.finishedChanged.notify_all();
}

}  // namespace share

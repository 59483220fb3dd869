// SPDX-License-Identifier: GPL-3.0-or-later
// A recorder of a sound server's source (a null sink's monitor) for tests and benchmarks:
// what was actually played, with the time each sample was played at the sink.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace test_support {

// Records a source (a null sink's monitor) as S16LE mono through a low-latency libpulse
// record stream, on its own main-loop thread, stamping each fragment's arrival.
class PulseRecorder {
 public:
  using Clock = std::chrono::steady_clock;

  PulseRecorder(std::string server, std::string source, int rate = 22050);
  ~PulseRecorder();
  PulseRecorder(const PulseRecorder&) = delete;
  PulseRecorder& operator=(const PulseRecorder&) = delete;

  // Connects and starts recording; false with a reason in *error.
  bool Start(std::string* error);

  int Rate() const { return rate_; }
  // Samples received so far, and how many of them were not zero (sound).
  std::size_t Total() const { return total_.load(); }
  std::size_t NonZero() const { return nonZero_.load(); }
  // Non-zero samples among those received from index `from` on.
  std::size_t NonZeroSince(std::size_t from) const;
  std::vector<std::int16_t> Samples() const {
    std::lock_guard guard(mutex_);
    return samples_;
  }

  // Waits (bounded) until NonZero() >= count, or Total() >= count. False on timeout.
  bool WaitForNonZero(std::size_t count, std::chrono::milliseconds timeout);
  bool WaitForTotal(std::size_t count, std::chrono::milliseconds timeout);

  // When sample `index` was played at the sink: the arrival of its fragment less the
  // samples that followed it in that fragment. Empty when not received yet.
  std::optional<Clock::time_point> TimeOf(std::size_t index) const;
  // Index of the first / last non-zero sample at or after `from` (among those received).
  std::optional<std::size_t> FirstNonZeroFrom(std::size_t from) const;
  std::optional<std::size_t> LastNonZeroFrom(std::size_t from) const;

 private:
  struct Impl;
  friend struct Impl;
  void Append(const std::int16_t* samples, std::size_t count, bool hole, Clock::time_point arrival);

  std::string server_;
  std::string source_;
  int rate_;
  std::unique_ptr<Impl> impl_;

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::int16_t> samples_;
  struct Fragment {
    std::size_t end;  // index one past the fragment's last sample
    Clock::time_point arrival;
  };
  std::vector<Fragment> fragments_;
  std::atomic<std::size_t> total_{0};
  std::atomic<std::size_t> nonZero_{0};
};

// count samples of a sine (440 Hz, about a quarter of full scale) at rate, none of them zero.
std::vector<std::int16_t> Sine(std::size_t count, int rate = 22050);

// Samples of `ms` milliseconds at rate.
constexpr std::size_t Ms(double ms, int rate = 22050) { return static_cast<std::size_t>(ms * rate / 1000.0); }

}  // namespace test_support

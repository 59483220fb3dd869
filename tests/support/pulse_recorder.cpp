// SPDX-License-Identifier: GPL-3.0-or-later
#include "pulse_recorder.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace test_support {

// ---- PulseRecorder -----------------------------------------------------------------------

struct PulseRecorder::Impl {
  // The libpulse callbacks are static and receive only the Impl, so this is how OnRead reaches
  // Append.
  PulseRecorder* owner = nullptr;
  // Null until Start creates it; the destructor takes null to mean there is nothing to tear down.
  pa_threaded_mainloop* loop = nullptr;
  pa_context* context = nullptr;
  pa_stream* stream = nullptr;

  // Wakes the thread sleeping in Wait so that it tests its conditions again. The 0 means the loop
  // thread does not wait for the waiter to acknowledge.
  static void Signal(void* self) { pa_threaded_mainloop_signal(static_cast<Impl*>(self)->loop, 0); }

  // Runs on the main-loop thread and drains everything readable. The clock is read once, before
  // the loop, so fragments taken in one callback share an arrival time.
  static void OnRead(pa_stream* s, std::size_t, void* selfPtr) {
    auto* self = static_cast<Impl*>(selfPtr);
    const auto arrival = Clock::now();
    for (;;) {
      const void* data = nullptr;
      std::size_t bytes = 0;
      if (pa_stream_peek(s, &data, &bytes) < 0 || bytes == 0) break;
      // Null data with a non-zero size is a hole in the stream. Its length is still passed on, so
      // sample indexes keep pace with time.
      self->owner->Append(static_cast<const std::int16_t*>(data), bytes / sizeof(std::int16_t), data == nullptr,
                          arrival);
      // A hole has to be dropped like real data, or the next peek would return it again.
      pa_stream_drop(s);
    }
  }

  // Waits, lock held, until ready() or a bad state, bounded by a timer that signals.
  template <class Ready, class Bad>
  bool Wait(Ready ready, Bad bad) {
    pa_time_event* timer = pa_context_rttime_new(
        context, pa_rtclock_now() + 3 * PA_USEC_PER_SEC,
        [](pa_mainloop_api*, pa_time_event* e, const struct timeval*, void* loopPtr) {
          auto* l = static_cast<pa_threaded_mainloop*>(loopPtr);
          pa_threaded_mainloop_get_api(l)->time_restart(e, nullptr);
          pa_threaded_mainloop_signal(l, 0);
        },
        loop);
    const pa_usec_t deadline = pa_rtclock_now() + 3 * PA_USEC_PER_SEC;
    bool ok = false;
    for (;;) {
      // Tested before the failure and the deadline, so a state reached at the last moment still
      // counts as success.
      if (ready()) {
        ok = true;
        break;
      }
      if (bad() || pa_rtclock_now() >= deadline) break;
      // Releases the loop lock while asleep, which lets the callbacks run, and holds it again on
      // return. A wake-up proves nothing by itself, hence the loop.
      pa_threaded_mainloop_wait(loop);
    }
    pa_threaded_mainloop_get_api(loop)->time_free(timer);
    return ok;
  }
};

PulseRecorder::PulseRecorder(std::string server, std::string source, int rate)
    : server_(std::move(server)), source_(std::move(source)), rate_(rate), impl_(std::make_unique<Impl>()) {
  impl_->owner = this;
}

PulseRecorder::~PulseRecorder() {
  if (!impl_->loop) return;
  pa_threaded_mainloop_lock(impl_->loop);
  if (impl_->stream) {
    // Callbacks are detached first so that disconnecting cannot call back into this object.
    pa_stream_set_read_callback(impl_->stream, nullptr, nullptr);
    pa_stream_set_state_callback(impl_->stream, nullptr, nullptr);
    pa_stream_disconnect(impl_->stream);
    pa_stream_unref(impl_->stream);
  }
  if (impl_->context) {
    pa_context_set_state_callback(impl_->context, nullptr, nullptr);
    pa_context_disconnect(impl_->context);
    pa_context_unref(impl_->context);
  }
  // Stopping joins the loop thread, which may need this lock to finish, so the lock must be
  // released first.
  pa_threaded_mainloop_unlock(impl_->loop);
  pa_threaded_mainloop_stop(impl_->loop);
  pa_threaded_mainloop_free(impl_->loop);
}

// Call once per recorder. After a failure the handles stay in impl_ for the destructor to release.
bool PulseRecorder::Start(std::string* error) {
  Impl& d = *impl_;
  d.loop = pa_threaded_mainloop_new();
  if (!d.loop || pa_threaded_mainloop_start(d.loop) < 0) {
    *error = "cannot start a main loop";
    return false;
  }
  pa_threaded_mainloop_lock(d.loop);
  d.context = pa_context_new(pa_threaded_mainloop_get_api(d.loop), "Tumblewick test recorder");
  pa_context_set_state_callback(
      d.context, [](pa_context*, void* self) { Impl::Signal(self); }, &d);
  // Connecting only begins here; Wait sleeps until the state callback reports the outcome. With
  // NOAUTOSPAWN an absent server is an error instead of being launched.
  bool ok = pa_context_connect(d.context, server_.c_str(), PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0 &&
            d.Wait([&] { return pa_context_get_state(d.context) == PA_CONTEXT_READY; },
                   [&] { return !PA_CONTEXT_IS_GOOD(pa_context_get_state(d.context)); });
  if (ok) {
    pa_sample_spec sampleSpec{};
    sampleSpec.format = PA_SAMPLE_S16LE;
    sampleSpec.rate = static_cast<std::uint32_t>(rate_);
    // With one channel a frame is one sample, so an index divided by the rate is a time.
    sampleSpec.channels = 1;
    d.stream = pa_stream_new(d.context, "monitor", &sampleSpec, nullptr);
    pa_stream_set_state_callback(
        d.stream, [](pa_stream*, void* self) { Impl::Signal(self); }, &d);
    pa_stream_set_read_callback(d.stream, &Impl::OnRead, &d);
    pa_buffer_attr attr{};
    attr.maxlength = std::numeric_limits<std::uint32_t>::max();
    // Small fragments keep arrival times precise: 2 ms at 22050 Hz is 44 whole samples, or 88
    // bytes.
    attr.fragsize = static_cast<std::uint32_t>(pa_usec_to_bytes(2 * PA_USEC_PER_MSEC, &sampleSpec));
    ok = pa_stream_connect_record(d.stream, source_.c_str(), &attr, PA_STREAM_ADJUST_LATENCY) >= 0 &&
         d.Wait([&] { return pa_stream_get_state(d.stream) == PA_STREAM_READY; },
                [&] { return !PA_STREAM_IS_GOOD(pa_stream_get_state(d.stream)); });
  }
  if (!ok) *error = std::string("cannot record ") + source_ + ": " + pa_strerror(pa_context_errno(d.context));
  pa_threaded_mainloop_unlock(d.loop);
  return ok;
}

// Called on the main-loop thread, while the readers and waiters below run on the test's thread;
// mutex_ guards the vectors between them.
void PulseRecorder::Append(const std::int16_t* samples, std::size_t count, bool hole, Clock::time_point arrival) {
  std::size_t nonZero = 0;
  {
    std::lock_guard guard(mutex_);
    if (hole) {
      // Silence stands in for the lost samples and adds nothing to nonZero_; the samples pointer
      // is null here and must not be read.
      samples_.insert(samples_.end(), count, 0);
    } else {
      samples_.insert(samples_.end(), samples, samples + count);
      nonZero =
          static_cast<std::size_t>(std::count_if(samples, samples + count, [](std::int16_t s) { return s != 0; }));
    }
    // Stored after the insertion, so end is one past this fragment. Ends never decrease, which the
    // binary search in TimeOf relies on.
    fragments_.push_back({samples_.size(), arrival});
    // Changed under the mutex, although atomic, so a waiter cannot miss the change between testing
    // its predicate and going to sleep.
    nonZero_ += nonZero;
    total_ += count;
  }
  changed_.notify_all();
}

std::size_t PulseRecorder::NonZeroSince(std::size_t from) const {
  std::lock_guard guard(mutex_);
  if (from >= samples_.size()) return 0;
  return static_cast<std::size_t>(std::count_if(samples_.begin() + static_cast<std::ptrdiff_t>(from), samples_.end(),
                                                [](std::int16_t s) { return s != 0; }));
}

// Counts from the start of the recording, not from this call, so it returns at once if the count
// was already reached.
bool PulseRecorder::WaitForNonZero(std::size_t count, std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [&] { return nonZero_.load() >= count; });
}

bool PulseRecorder::WaitForTotal(std::size_t count, std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [&] { return total_.load() >= count; });
}

std::optional<PulseRecorder::Clock::time_point> PulseRecorder::TimeOf(std::size_t index) const {
  std::lock_guard guard(mutex_);
  // Finds the first fragment whose end lies beyond index. With ends 44 and 88, index 43 falls in
  // the first and index 44 in the second.
  const auto it = std::upper_bound(fragments_.begin(), fragments_.end(), index,
                                   [](std::size_t i, const Fragment& f) { return i < f.end; });
  if (it == fragments_.end()) return std::nullopt;
  // Samples that followed this one in its fragment. For index 44 and end 88 that is 43, about 1.95
  // ms before arrival at 22050 Hz; the last sample gets the arrival time itself.
  const auto after = static_cast<double>(it->end - index - 1);
  return it->arrival - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(after / rate_));
}

std::optional<std::size_t> PulseRecorder::FirstNonZeroFrom(std::size_t from) const {
  std::lock_guard guard(mutex_);
  for (std::size_t i = from; i < samples_.size(); ++i)
    if (samples_[i] != 0) return i;
  return std::nullopt;
}

std::optional<std::size_t> PulseRecorder::LastNonZeroFrom(std::size_t from) const {
  std::lock_guard guard(mutex_);
  // i stays one past the sample tested, so the unsigned counter can reach 0 without wrapping. A
  // from at or beyond the end skips the loop.
  for (std::size_t i = samples_.size(); i > from; --i)
    if (samples_[i - 1] != 0) return i - 1;
  return std::nullopt;
}

std::vector<std::int16_t> Sine(std::size_t count, int rate) {
  std::vector<std::int16_t> out(count);
  for (std::size_t i = 0; i < count; ++i) {
    const double phase = 2.0 * std::numbers::pi * 440.0 * static_cast<double>(i) / rate;
    auto value = static_cast<std::int16_t>(std::lround(8000.0 * std::sin(phase)));
    // Zero crossings, such as sample 0, become 1 so that each generated sample counts as sound in
    // the non-zero tallies.
    out[i] = value == 0 ? std::int16_t{1} : value;
  }
  return out;
}

}  // namespace test_support

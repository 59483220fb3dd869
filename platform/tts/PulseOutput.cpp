// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tts/PulseOutput.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <limits>
#include <mutex>
#include <utility>
#include <vector>

namespace tts {
namespace {

// The stream's whole latency (buffer plus sink), which bounds how much audio is still in
// flight when a Flush comes.
constexpr pa_usec_t kTargetLatencyUsec = 10 * PA_USEC_PER_MSEC;
// Bounds on waiting for the server (worker thread only): opening the stream, a write without room.
constexpr pa_usec_t kStreamOpenTimeoutUsec = 1000 * PA_USEC_PER_MSEC;
constexpr pa_usec_t kWriteStallUsec = 2000 * PA_USEC_PER_MSEC;
// Timing checks while a mark waits on a stream that has not started playing.
constexpr pa_usec_t kPollMinUsec = 1 * PA_USEC_PER_MSEC;
constexpr pa_usec_t kPollMaxUsec = 100 * PA_USEC_PER_MSEC;
// PulseAudio's name for the accessibility role (pulse/proplist.h lists the known roles).
constexpr const char* kMediaRole = "a11y";

// Holds the main loop's lock unless the caller runs on the loop's own thread, where
// callbacks already hold it.
class LoopLock {
 public:
  explicit LoopLock(pa_threaded_mainloop* loop)
      : loop_(loop && !pa_threaded_mainloop_in_thread(loop) ? loop : nullptr) {
    if (loop_) pa_threaded_mainloop_lock(loop_);
  }
  ~LoopLock() {
    if (loop_) pa_threaded_mainloop_unlock(loop_);
  }
  LoopLock(const LoopLock&) = delete;
  LoopLock& operator=(const LoopLock&) = delete;

 private:
  pa_threaded_mainloop* loop_;
};

void RunEvents(std::vector<std::function<void()>>& events) {
  // An event only posts to an apartment; a failure there must not stop the others.
  for (auto& event : events) (void)CatchToHResult(event);
  events.clear();
}

// What a wait on the server is waiting for has happened, failed, or not yet.
enum class Progress { done, failed, pending };

}  // namespace

struct PulseOutput::Impl {
  struct PendingMark {
    std::int64_t position;  // stream byte index the listener must have heard
    std::uint64_t generation;
    std::function<void()> event;
    std::function<void()> lost;  // instead of event when the audio will not be heard

    std::function<void()> Unheard() { return lost ? std::move(lost) : std::move(event); }
  };

  std::string server;
  pa_threaded_mainloop* loop = nullptr;

  // Everything below is guarded by the main loop's lock, except the error text.
  pa_context* context = nullptr;
  pa_stream* stream = nullptr;
  pa_time_event* markTimer = nullptr;
  int rate = 0;
  std::int64_t writeIndex = 0;  // bytes written, in the server's index space
  std::uint64_t floor = 0;
  int flushesPending = 0;     // flushes whose timing reply has not come: Write waits
  bool streamBroken = false;  // a flush or write failed: reopen before the next text
  bool updatePending = false;
  pa_usec_t pollUsec = kPollMinUsec;
  std::deque<PendingMark> marks;

  mutable std::mutex errorMutex;
  std::string error;

  bool InLoopThread() const { return pa_threaded_mainloop_in_thread(loop) != 0; }

  void SetError(std::string text) {
    std::lock_guard guard(errorMutex);
    error = std::move(text);
  }
  void SetPaError(const char* what, int code) { SetError(std::string(what) + ": " + pa_strerror(code)); }
  int ContextErrno() const { return context ? pa_context_errno(context) : PA_ERR_CONNECTIONTERMINATED; }

  bool StreamReady() const { return stream && pa_stream_get_state(stream) == PA_STREAM_READY; }

  // Waits for a signal of the loop or for deadline (pa_rtclock time). Lock held, context set,
  // not on the loop's thread. Callers re-check their condition: signals are broadcast.
  void WaitUntil(pa_usec_t deadline) {
    pa_time_event* timer = pa_context_rttime_new(
        context, deadline,
        [](pa_mainloop_api*, pa_time_event*, const struct timeval*, void* loopPtr) {
          pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loopPtr), 0);
        },
        loop);
    pa_threaded_mainloop_wait(loop);
    if (timer) pa_threaded_mainloop_get_api(loop)->time_free(timer);
  }

  // Waits until check() gives done or failed, or until deadline (pa_rtclock time), which
  // gives pending. Lock held, context set, not on the loop's thread.
  template <class Check>
  Progress WaitFor(pa_usec_t deadline, Check check) {
    for (;;) {
      const Progress p = check();
      if (p != Progress::pending || pa_rtclock_now() >= deadline) return p;
      WaitUntil(deadline);
    }
  }

  Progress ContextProgress() const {
    const pa_context_state_t state = pa_context_get_state(context);
    return state == PA_CONTEXT_READY   ? Progress::done
           : PA_CONTEXT_IS_GOOD(state) ? Progress::pending
                                       : Progress::failed;
  }
  Progress StreamProgress() const {
    const pa_stream_state_t state = pa_stream_get_state(stream);
    return state == PA_STREAM_READY ? Progress::done : PA_STREAM_IS_GOOD(state) ? Progress::pending : Progress::failed;
  }

  // ---- marks ----

  // The pending marks as audio that will not be heard.
  void TakeMarks(std::vector<std::function<void()>>& out) {
    for (auto& mark : marks) out.push_back(mark.Unheard());
    marks.clear();
  }

  void DisarmTimer() {
    if (markTimer) pa_threaded_mainloop_get_api(loop)->time_restart(markTimer, nullptr);
  }

  void ArmTimer(pa_usec_t delay) {
    const pa_usec_t when = pa_rtclock_now() + delay;
    if (markTimer) {
      pa_context_rttime_restart(context, markTimer, when);
    } else {
      markTimer = pa_context_rttime_new(context, when, &Impl::OnMarkTimer, this);
    }
  }

  void RequestTimingUpdate() {
    if (updatePending || !StreamReady()) return;
    if (pa_operation* op = pa_stream_update_timing_info(stream, &Impl::OnTimingReply, this)) {
      updatePending = true;
      pa_operation_unref(op);
    }
  }

  // Runs the marks whose audio has been played, going by the timing information the server
  // just sent, and sets the timer for the next one. Loop thread or lock held.
  void CheckMarks() {
    if (marks.empty()) {
      DisarmTimer();
      pollUsec = kPollMinUsec;
      return;
    }
    if (!StreamReady()) return;
    const pa_timing_info* info = pa_stream_get_timing_info(stream);
    if (!info) {
      ArmTimer(pollUsec);
      pollUsec = std::min(pollUsec * 2, kPollMaxUsec);
      return;
    }
    const pa_sample_spec* sampleSpec = pa_stream_get_sample_spec(stream);
    // While playing, the sink still holds sink_usec of what it has read; once the stream
    // has run dry, everything read has gone out (a null sink holds nothing back, a card a
    // few milliseconds).
    std::int64_t played = info->read_index;
    if (info->playing) played -= static_cast<std::int64_t>(pa_usec_to_bytes(info->sink_usec, sampleSpec));

    std::vector<std::function<void()>> due;
    while (!marks.empty() && marks.front().position <= played) {
      due.push_back(std::move(marks.front().event));
      marks.pop_front();
    }
    RunEvents(due);

    if (marks.empty()) {
      DisarmTimer();
      pollUsec = kPollMinUsec;
    } else if (info->playing) {
      const auto ahead = static_cast<std::uint64_t>(marks.front().position - played);
      const pa_usec_t delay = pa_bytes_to_usec(ahead, sampleSpec) + 250;
      ArmTimer(std::clamp<pa_usec_t>(delay, kPollMinUsec, PA_USEC_PER_SEC));
      pollUsec = kPollMinUsec;
    } else {
      ArmTimer(pollUsec);
      pollUsec = std::min(pollUsec * 2, kPollMaxUsec);
    }
  }

  // ---- teardown ----

  // Closes the stream. Marks still pending run (fireMarks) or are dropped.
  void DestroyStream(bool fireMarks) {
    DisarmTimer();
    updatePending = false;
    flushesPending = 0;
    streamBroken = false;
    if (stream) {
      pa_stream_set_state_callback(stream, nullptr, nullptr);
      pa_stream_set_write_callback(stream, nullptr, nullptr);
      pa_stream_set_underflow_callback(stream, nullptr, nullptr);
      pa_stream_set_latency_update_callback(stream, nullptr, nullptr);
      if (PA_STREAM_IS_GOOD(pa_stream_get_state(stream))) pa_stream_disconnect(stream);
      pa_stream_unref(stream);
      stream = nullptr;
    }
    std::vector<std::function<void()>> events;
    TakeMarks(events);
    if (fireMarks) RunEvents(events);
    pa_threaded_mainloop_signal(loop, 0);
  }

  void DestroyContext(bool fireMarks) {
    DestroyStream(fireMarks);
    if (!context) return;
    if (markTimer) {
      pa_threaded_mainloop_get_api(loop)->time_free(markTimer);
      markTimer = nullptr;
    }
    pa_context_set_state_callback(context, nullptr, nullptr);
    pa_context_disconnect(context);
    pa_context_unref(context);
    context = nullptr;
  }

  // ---- connection and stream ----

  HRESULT ConnectLocked(pa_usec_t timeout) {
    if (context && !PA_CONTEXT_IS_GOOD(pa_context_get_state(context))) DestroyContext(true);
    if (!context) {
      pa_proplist* props = pa_proplist_new();
      pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, kClientName);
      context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop), kClientName, props);
      pa_proplist_free(props);
      if (!context) {
        SetError("Cannot create a sound server connection");
        return E_OUTOFMEMORY;
      }
      pa_context_set_state_callback(context, &Impl::OnContextState, this);
      if (pa_context_connect(context, server.empty() ? nullptr : server.c_str(), PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        SetPaError("Cannot connect to the sound server", ContextErrno());
        DestroyContext(true);
        return E_FAIL;
      }
    }
    const Progress p = WaitFor(pa_rtclock_now() + timeout, [this] { return ContextProgress(); });
    if (p == Progress::done) return S_OK;
    SetPaError("Cannot connect to the sound server", p == Progress::failed ? ContextErrno() : PA_ERR_TIMEOUT);
    DestroyContext(true);
    return E_FAIL;
  }

  HRESULT OpenStreamLocked(int sampleRate) {
    pa_sample_spec sampleSpec{};
    sampleSpec.format = PA_SAMPLE_S16LE;
    sampleSpec.rate = static_cast<std::uint32_t>(sampleRate);
    sampleSpec.channels = 1;
    if (!pa_sample_spec_valid(&sampleSpec)) {
      SetError("Unsupported sample rate " + std::to_string(sampleRate));
      return E_INVALIDARG;
    }
    pa_proplist* props = pa_proplist_new();
    pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, kMediaRole);
    stream = pa_stream_new_with_proplist(context, kStreamName, &sampleSpec, nullptr, props);
    pa_proplist_free(props);
    if (!stream) {
      SetPaError("Cannot create the playback stream", ContextErrno());
      return E_FAIL;
    }
    rate = sampleRate;
    writeIndex = 0;
    pa_stream_set_state_callback(stream, &Impl::OnStreamState, this);
    pa_stream_set_write_callback(stream, &Impl::OnStreamWrite, this);
    pa_stream_set_underflow_callback(stream, &Impl::OnStreamUnderflow, this);
    pa_stream_set_latency_update_callback(stream, &Impl::OnLatencyUpdate, this);

    pa_buffer_attr attr{};
    attr.maxlength = std::numeric_limits<std::uint32_t>::max();
    attr.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(kTargetLatencyUsec, &sampleSpec));
    // One frame: playback starts with the first chunk, however short, and again with the
    // first chunk after the stream ran dry or was flushed.
    attr.prebuf = static_cast<std::uint32_t>(pa_frame_size(&sampleSpec));
    attr.minreq = std::numeric_limits<std::uint32_t>::max();
    attr.fragsize = std::numeric_limits<std::uint32_t>::max();
    // No automatic timing updates: libpulse would poll the server every 1.5 s for as long as
    // the stream is open, a tenth of a millisecond of CPU a second on an idle engine (about
    // 0.006 without). The play position is asked for only while marks wait (CheckMarks).
    const auto flags = PA_STREAM_ADJUST_LATENCY;
    if (pa_stream_connect_playback(stream, nullptr, &attr, flags, nullptr, nullptr) < 0) {
      SetPaError("Cannot open the playback stream", ContextErrno());
      DestroyStream(true);
      return E_FAIL;
    }
    return WaitForStream();
  }

  // Waits for the stream being set up to be ready; closes it when it fails or times out.
  HRESULT WaitForStream() {
    const Progress p = WaitFor(pa_rtclock_now() + kStreamOpenTimeoutUsec, [this] { return StreamProgress(); });
    if (p == Progress::done) return S_OK;
    SetPaError("Cannot open the playback stream", p == Progress::failed ? ContextErrno() : PA_ERR_TIMEOUT);
    DestroyStream(true);
    return E_FAIL;
  }

  // ---- libpulse callbacks (loop thread, lock held; no exception may reach libpulse) ----

  static void OnContextState(pa_context*, void* self) {
    pa_threaded_mainloop_signal(static_cast<Impl*>(self)->loop, 0);
  }

  static void OnStreamState(pa_stream* s, void* selfPtr) {
    auto* self = static_cast<Impl*>(selfPtr);
    (void)CatchToHResult([&] {
      if (PA_STREAM_IS_GOOD(pa_stream_get_state(s))) return;
      self->SetPaError("The sound server closed the stream", self->ContextErrno());
      // The text's audio is gone; its marks run (as unheard) so listeners learn it is over.
      self->DisarmTimer();
      std::vector<std::function<void()>> events;
      self->TakeMarks(events);
      RunEvents(events);
    });
    pa_threaded_mainloop_signal(self->loop, 0);
  }

  static void OnStreamWrite(pa_stream*, std::size_t, void* self) {
    pa_threaded_mainloop_signal(static_cast<Impl*>(self)->loop, 0);
  }

  static void OnStreamUnderflow(pa_stream*, void* self) { static_cast<Impl*>(self)->RequestTimingUpdate(); }

  static void OnLatencyUpdate(pa_stream*, void* selfPtr) {
    auto* self = static_cast<Impl*>(selfPtr);
    (void)CatchToHResult([&] { self->CheckMarks(); });
    pa_threaded_mainloop_signal(self->loop, 0);
  }

  static void OnTimingReply(pa_stream*, int success, void* selfPtr) {
    auto* self = static_cast<Impl*>(selfPtr);
    self->updatePending = false;
    if (!success && !self->marks.empty()) self->ArmTimer(self->pollUsec);
    pa_threaded_mainloop_signal(self->loop, 0);
  }

  static void OnFlushDone(pa_stream* s, int success, void* selfPtr) {
    auto* self = static_cast<Impl*>(selfPtr);
    if (s != self->stream || self->flushesPending == 0) return;  // a stream closed since
    --self->flushesPending;
    const pa_timing_info* info = success ? pa_stream_get_timing_info(s) : nullptr;
    if (info && !info->write_index_corrupt) {
      self->writeIndex = info->write_index;
      for (auto& mark : self->marks) mark.position = std::min(mark.position, self->writeIndex);
    } else {
      self->SetPaError("Cannot flush the sound stream", success ? PA_ERR_INTERNAL : self->ContextErrno());
      self->streamBroken = true;
    }
    pa_threaded_mainloop_signal(self->loop, 0);
  }

  static void OnMarkTimer(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* selfPtr) {
    auto* self = static_cast<Impl*>(selfPtr);
    if (!self->marks.empty()) self->RequestTimingUpdate();
  }
};

PulseOutput::PulseOutput(std::string server) : impl_(std::make_unique<Impl>()) {
  impl_->server = std::move(server);
  impl_->loop = pa_threaded_mainloop_new();
  if (!impl_->loop) {
    impl_->SetError("Cannot create the sound server's main loop");
    return;
  }
  pa_threaded_mainloop_set_name(impl_->loop, "tts-pulse");
  if (pa_threaded_mainloop_start(impl_->loop) < 0) {
    pa_threaded_mainloop_free(impl_->loop);
    impl_->loop = nullptr;
    impl_->SetError("Cannot start the sound server's main loop");
  }
}

PulseOutput::~PulseOutput() {
  if (!impl_->loop) return;
  {
    LoopLock lock(impl_->loop);
    impl_->DestroyContext(/*fireMarks=*/false);
  }
  pa_threaded_mainloop_stop(impl_->loop);
  pa_threaded_mainloop_free(impl_->loop);
}

HRESULT PulseOutput::Connect(std::chrono::milliseconds timeout) {
  Impl& d = *impl_;
  if (!d.loop) return E_FAIL;
  if (d.InLoopThread()) return E_UNEXPECTED;
  LoopLock lock(d.loop);
  const auto usec =
      std::chrono::duration_cast<std::chrono::microseconds>(std::max(timeout, std::chrono::milliseconds(0)));
  return d.ConnectLocked(static_cast<pa_usec_t>(usec.count()));
}

HRESULT PulseOutput::Open(int sampleRate) {
  Impl& d = *impl_;
  if (!d.loop) return E_FAIL;
  if (d.InLoopThread()) return E_UNEXPECTED;
  if (sampleRate <= 0) return E_INVALIDARG;
  LoopLock lock(d.loop);
  if (d.stream && (!PA_STREAM_IS_GOOD(pa_stream_get_state(d.stream)) || d.streamBroken || d.rate != sampleRate))
    d.DestroyStream(true);
  RETURN_IF_FAILED(d.ConnectLocked(PA_USEC_PER_SEC));
  // A stream still being set up by an Open that timed out is waited for like a fresh one.
  if (d.stream && SUCCEEDED(d.WaitForStream())) return S_OK;
  return d.OpenStreamLocked(sampleRate);
}

HRESULT PulseOutput::Write(const std::int16_t* samples, std::size_t count, std::uint64_t generation) {
  Impl& d = *impl_;
  if (!d.loop) return E_FAIL;
  if (d.InLoopThread()) return E_UNEXPECTED;
  if (count == 0) return S_OK;
  if (!samples) return E_POINTER;
  LoopLock lock(d.loop);
  const auto* data = reinterpret_cast<const std::uint8_t*>(samples);
  std::size_t left = count * sizeof(std::int16_t);
  pa_usec_t deadline = pa_rtclock_now() + kWriteStallUsec;
  while (left > 0) {
    // Checked under the lock on every pass: a Flush that raised the floor while this
    // write waited for room wins, and nothing of this text reaches the stream after it.
    if (generation < d.floor) return E_ABORT;
    if (!d.StreamReady()) {
      if (!d.stream) d.SetError("The sound output is not open");
      return E_FAIL;
    }
    const std::size_t room = d.flushesPending > 0 ? 0 : pa_stream_writable_size(d.stream);
    if (room == static_cast<std::size_t>(-1)) {
      d.SetPaError("Cannot write to the sound server", d.ContextErrno());
      d.streamBroken = true;
      return E_FAIL;
    }
    const std::size_t chunk = std::min(room, left) & ~static_cast<std::size_t>(1);
    if (chunk == 0) {
      if (pa_rtclock_now() >= deadline) {
        d.SetPaError("The sound server takes no more audio", PA_ERR_TIMEOUT);
        d.streamBroken = true;
        return E_FAIL;
      }
      d.WaitUntil(deadline);
      continue;
    }
    if (pa_stream_write(d.stream, data, chunk, nullptr, 0, PA_SEEK_RELATIVE) < 0) {
      d.SetPaError("Cannot write to the sound server", d.ContextErrno());
      d.streamBroken = true;
      return E_FAIL;
    }
    data += chunk;
    left -= chunk;
    d.writeIndex += static_cast<std::int64_t>(chunk);
    deadline = pa_rtclock_now() + kWriteStallUsec;
  }
  return S_OK;
}

void PulseOutput::Mark(std::uint64_t generation, std::function<void()> event, std::function<void()> lost) {
  Impl& d = *impl_;
  if (!event) return;
  std::vector<std::function<void()>> now;
  {
    LoopLock lock(d.loop);
    if (generation < d.floor) return;
    if (d.loop && d.StreamReady()) {
      d.marks.push_back({d.writeIndex, generation, std::move(event), std::move(lost)});
      // The reply tells whether that position has been played already; if not, CheckMarks
      // sets the timer for it.
      d.RequestTimingUpdate();
    } else {
      // No stream: nothing of this text can still be heard.
      now.push_back(lost ? std::move(lost) : std::move(event));
    }
  }
  RunEvents(now);
}

void PulseOutput::Flush(std::uint64_t floor) {
  Impl& d = *impl_;
  if (!d.loop) return;
  LoopLock lock(d.loop);
  d.floor = std::max(d.floor, floor);
  std::erase_if(d.marks, [&](const Impl::PendingMark& mark) { return mark.generation < d.floor; });
  pa_threaded_mainloop_signal(d.loop, 0);  // a Write waiting for room returns E_ABORT
  // A broken stream is reopened before the next text anyway; nothing to ask the server.
  if (!d.StreamReady() || d.streamBroken) return;

  // Nothing here waits for the server (a hung one must not hold the caller): the flush and
  // a timing request go out, and the reply (OnFlushDone) brings the write index the next
  // text continues from. The server handles commands in order, so when the reply comes the
  // flush is done; until then Write holds back, so no new audio can be flushed with the old.
  pa_operation* flush = pa_stream_flush(d.stream, nullptr, nullptr);
  pa_operation* timing = flush ? pa_stream_update_timing_info(d.stream, &Impl::OnFlushDone, &d) : nullptr;
  if (flush) pa_operation_unref(flush);
  if (!timing) {
    d.SetPaError("Cannot flush the sound stream", d.ContextErrno());
    d.streamBroken = true;
    return;
  }
  pa_operation_unref(timing);
  ++d.flushesPending;
}

std::string PulseOutput::ErrorText() const {
  std::lock_guard guard(impl_->errorMutex);
  return impl_->error;
}

}  // namespace tts

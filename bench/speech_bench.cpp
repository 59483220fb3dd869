// SPDX-License-Identifier: GPL-3.0-or-later
// Speech latency and cost, measured against a user-mode PulseAudio with a null sink whose
// monitor is recorded (scripts/run-bench starts both, and a speech-dispatcher of its own).
//
// Times at the sink come from the monitor: each fragment of the recording is stamped on
// arrival, and a sample's time is its fragment's arrival less the samples after it in that
// fragment. The recorder asks for 2 ms fragments, so a stamp is late by at most about that.
// A null sink renders as fast as its lowest-latency client asks and has no hardware after
// it: the figures leave out a real card's latency.
//
// Needs PULSE_SERVER and TUMBLEWICK_TEST_SINK; SPEECHD_ADDRESS for the spd-say rows.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/Quantile.h"
#include "platform/com/com.h"
#include "platform/speechapi/speech.h"
#include "platform/tts/AudioOutput.h"
#include "platform/tts/Dispatcher.h"
#include "platform/tts/Registration.h"
#include "pulse_recorder.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using test_support::Ms;
using test_support::PulseRecorder;

constexpr int kRuns = 25;
const char* const kShortText = "Roll twenty.";
const char* const kLongText =
    "The quick brown fox jumps over the lazy dog. The quick brown fox jumps over the lazy dog. "
    "The quick brown fox jumps over the lazy dog. The quick brown fox jumps over the lazy dog.";

double MsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// ---- results -------------------------------------------------------------------------------

struct Row {
  std::string what;
  std::string unit;
  std::vector<double> values;
  std::string target;
};

using bench::Quantile;

void PrintTable(const std::vector<Row>& rows) {
  std::printf("\n%-52s %4s %9s %9s %9s %9s %9s  %s\n", "measure", "n", "min", "p25", "median", "p75", "max", "target");
  for (const auto& row : rows) {
    if (row.values.empty()) {
      std::printf("%-52s %4s %9s %9s %9s %9s %9s  %s\n", (row.what + " [" + row.unit + "]").c_str(), "0", "-", "-", "-",
                  "-", "-", "not measured");
      continue;
    }
    std::printf("%-52s %4zu %9.3f %9.3f %9.3f %9.3f %9.3f  %s\n", (row.what + " [" + row.unit + "]").c_str(),
                row.values.size(), Quantile(row.values, 0), Quantile(row.values, 0.25), Quantile(row.values, 0.5),
                Quantile(row.values, 0.75), Quantile(row.values, 1), row.target.c_str());
  }
}

double Median(const Row& row) { return row.values.empty() ? 0.0 : Quantile(row.values, 0.5); }

// ---- process helpers -----------------------------------------------------------------------

pid_t Spawn(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : -1;
}

int Reap(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

bool CommandWorks(const std::vector<std::string>& argv) {
  const pid_t pid = Spawn(argv);
  if (pid < 0) return false;
  const int status = Reap(pid);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

long VmRssKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

// CPU time of every thread of the process but the calling one (which only sleeps and reads
// the counters): the scheduler's run time of each task, in nanoseconds.
double OtherThreadsCpuMs() {
  const std::string self = std::to_string(gettid());
  double total = 0;
  std::error_code ec;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", ec)) {
    if (task.path().filename() == self) continue;
    std::ifstream schedstat(task.path() / "schedstat");
    unsigned long long runNs = 0;
    if (schedstat >> runNs) total += static_cast<double>(runNs) / 1e6;
  }
  return total;
}

// ---- the monitor ---------------------------------------------------------------------------

class Monitor {
 public:
  Monitor(const std::string& server, const std::string& sink) : recorder_(server, sink + ".monitor") {}
  bool Start(std::string* error) { return recorder_.Start(error) && recorder_.WaitForTotal(Ms(100), 5s); }

  // Waits until the sink has been silent for `quiet` in a row (bounded).
  bool WaitSilence(std::chrono::milliseconds quiet = 150ms) {
    const auto deadline = Clock::now() + 20s;
    while (Clock::now() < deadline) {
      const std::size_t from = recorder_.Total();
      if (!recorder_.WaitForTotal(from + Ms(static_cast<double>(quiet.count())), 5s)) return false;
      if (recorder_.NonZeroSince(from) == 0) return true;
    }
    return false;
  }
  // The first sound at or after index `from`, waiting up to timeout; its time at the sink.
  std::optional<Clock::time_point> FirstSound(std::size_t from, std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (Clock::now() < deadline) {
      if (auto index = recorder_.FirstNonZeroFrom(from)) return recorder_.TimeOf(*index);
      recorder_.WaitForNonZero(recorder_.NonZero() + 1, 5ms);
    }
    return std::nullopt;
  }
  // Waits until `amount` of sound was heard since index `from` (bounded).
  bool WaitSounding(std::size_t from, std::size_t amount) {
    const auto deadline = Clock::now() + 10s;
    while (Clock::now() < deadline) {
      if (recorder_.NonZeroSince(from) >= amount) return true;
      recorder_.WaitForTotal(recorder_.Total() + 1, 5ms);
    }
    return false;
  }
  // After listening to `tail` more, the time of the last sound since index `from`.
  std::optional<Clock::time_point> LastSound(std::size_t from, std::chrono::milliseconds tail = 400ms) {
    recorder_.WaitForTotal(recorder_.Total() + Ms(static_cast<double>(tail.count())), 5s);
    if (auto index = recorder_.LastNonZeroFrom(from)) return recorder_.TimeOf(*index);
    return std::nullopt;
  }
  std::size_t Now() const { return recorder_.Total(); }
  std::vector<std::int16_t> Samples() const { return recorder_.Samples(); }
  std::optional<Clock::time_point> TimeAt(std::size_t index) const { return recorder_.TimeOf(index); }

 private:
  PulseRecorder recorder_;
};

// ---- the engine ----------------------------------------------------------------------------

// An output that only counts what the engine synthesises, and when.
class CountingOutput final : public tts::AudioOutput {
 public:
  HRESULT Open(int rate) override {
    std::lock_guard guard(mutex_);
    rate_ = rate;
    return S_OK;
  }
  HRESULT Write(const std::int16_t* samples, std::size_t count, std::uint64_t) override {
    std::lock_guard guard(mutex_);
    const auto now = Clock::now();
    if (samples_ == 0) first_ = now;
    last_ = now;
    for (std::size_t i = 0; i < count; ++i) trailingZeros_ = samples[i] != 0 ? 0 : trailingZeros_ + 1;
    samples_ += count;
    return S_OK;
  }
  void Mark(std::uint64_t, std::function<void()> event, std::function<void()>) override { event(); }
  void Flush(std::uint64_t) override {}
  std::string ErrorText() const override { return {}; }

  void Reset() {
    std::lock_guard guard(mutex_);
    samples_ = 0;
    trailingZeros_ = 0;
  }
  struct Figures {
    std::size_t samples;
    std::size_t trailingZeros;  // digital silence at the end of the text
    int rate;
    Clock::time_point first, last;
  };
  Figures Get() {
    std::lock_guard guard(mutex_);
    return {samples_, trailingZeros_, rate_, first_, last_};
  }

 private:
  std::mutex mutex_;
  int rate_ = 0;
  std::size_t samples_ = 0;
  std::size_t trailingZeros_ = 0;
  Clock::time_point first_, last_;
};

class CountingDestination final : public ComObject<tts::IAudioOutputSource> {
 public:
  explicit CountingDestination(std::shared_ptr<CountingOutput> output) : output_(std::move(output)) {}
  std::shared_ptr<tts::AudioOutput> CurrentOutput() override { return output_; }
  std::shared_ptr<tts::AudioOutput> NewEngineOutput() override { return output_; }

 private:
  std::shared_ptr<CountingOutput> output_;
};

class DoneSink final : public ComObject<ITTSBufNotifySink> {
 public:
  int done = 0;
  Clock::time_point doneAt;
  HRESULT TextDataDone(QWORD, DWORD) override {
    ++done;
    doneAt = Clock::now();
    return S_OK;
  }
  HRESULT TextDataStarted(QWORD) override { return S_OK; }
  HRESULT BookMark(QWORD, DWORD) override { return S_OK; }
  HRESULT WordPosition(QWORD, DWORD) override { return S_OK; }
};

HRESULT Say(ITTSCentralA* central, const char* text, DoneSink* sink) {
  SDATA data{const_cast<char*>(text), static_cast<DWORD>(std::char_traits<char>::length(text) + 1)};
  return central->TextData(CHARSET_TEXT, 0, data, sink, IID_ITTSBufNotifySink);
}

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  auto apartment = CoGetApartment();
  const auto deadline = Clock::now() + timeout;
  while (!done()) {
    if (Clock::now() >= deadline) return false;
    apartment->WaitAndDrain(2ms);
  }
  return true;
}

// ---- one destination's first-sound and stop times --------------------------------------------

// start(): begins speaking text; stop(): silences it (both return false on failure).
void MeasurePath(Monitor& monitor, int runs, const std::function<bool(const char*)>& start,
                 const std::function<bool()>& stop, Row* first, Row* silence) {
  for (int i = 0; i < runs; ++i) {
    if (!monitor.WaitSilence()) break;
    const std::size_t from = monitor.Now();
    const auto t0 = Clock::now();
    if (!start(kShortText)) break;
    const auto heard = monitor.FirstSound(from, 5s);
    stop();
    if (heard) first->values.push_back(MsBetween(t0, *heard));
  }
  for (int i = 0; i < runs; ++i) {
    if (!monitor.WaitSilence()) break;
    const std::size_t from = monitor.Now();
    if (!start(kLongText)) break;
    if (!monitor.WaitSounding(from, Ms(250))) {
      stop();
      continue;
    }
    const auto t0 = Clock::now();
    if (!stop()) break;
    if (const auto last = monitor.LastSound(from)) silence->values.push_back(MsBetween(t0, *last));
  }
}

// ---- through the real window -----------------------------------------------------------------

// The program's window under the X display of DISPLAY, found by its caption; 0 when not shown.
Window FindWindowNamed(Display* display, Window parent, const char* name) {
  Window root = 0, up = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, parent, &root, &up, &children, &count)) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < count && !found; ++i) {
    char* caption = nullptr;
    XWindowAttributes attributes{};
    if (XFetchName(display, children[i], &caption) && caption && std::strcmp(caption, name) == 0 &&
        XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable)
      found = children[i];
    if (caption) XFree(caption);
    if (!found) found = FindWindowNamed(display, children[i], name);
  }
  if (children) XFree(children);
  return found;
}

// A key pressed and released through XTEST, as the X server delivers a real keyboard's.
Clock::time_point PressKey(Display* display, KeySym key) {
  const KeyCode code = XKeysymToKeycode(display, key);
  const auto t = Clock::now();
  XTestFakeKeyEvent(display, code, True, 0);
  XTestFakeKeyEvent(display, code, False, 0);
  XFlush(display);
  return t;
}

// The end of the sound that was playing at index `from`: the last sample before the first run
// of `gap` silent samples from there on (the cut-off text stops before the next one begins:
// the null sink is digital zero in between). Empty when there is no such run.
std::optional<std::size_t> EndOfSound(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t gap) {
  std::size_t zeros = 0;
  for (std::size_t i = from; i < samples.size(); ++i) {
    zeros = samples[i] == 0 ? zeros + 1 : 0;
    if (zeros == gap) return i + 1 > gap ? std::optional<std::size_t>(i - gap) : std::nullopt;
  }
  return std::nullopt;
}

// The program's answer to a die key, through its real window: key -> first sample of the spoken
// count, and the next key -> last sample of the count it cuts off (the sound that was playing
// at the key, up to the first 5 ms of silence after it: shorter holes are the server's
// own underruns).
int MeasureWindow(const char* program, const std::string& label, const char* server, const char* sink) {
  constexpr int kWindowRuns = 15;
  Row first{label + " via window: key -> first sample", "ms", {}, ""};
  Row stop{label + " via window: next key -> last old sample", "ms", {}, ""};
  Row echo{label + " via window: typed '1' -> first sample of its echo", "ms", {}, "as a die key"};
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "speech_bench: no X display (DISPLAY)\n");
    return 1;
  }
  Monitor monitor(server, sink);
  std::string error;
  if (!monitor.Start(&error)) {
    std::fprintf(stderr, "speech_bench: %s\n", error.c_str());
    return 1;
  }
  const pid_t pid = Spawn({program});
  Window window = 0;
  for (int i = 0; i < 300 && !window; ++i, std::this_thread::sleep_for(50ms))
    window = FindWindowNamed(display, DefaultRootWindow(display), "Tumblewick 1.2");
  int rc = 0;
  if (!window || !monitor.FirstSound(0, 20s) || !monitor.WaitSilence(1500ms)) {
    std::fprintf(stderr, "speech_bench: the window or its greeting did not come\n");
    rc = 1;
  } else {
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
    // Until the window takes keys: a die key is answered aloud.
    bool answered = false;
    for (int i = 0; i < 20 && !answered; ++i) {
      const std::size_t from = monitor.Now();
      PressKey(display, XK_F8);
      answered = monitor.FirstSound(from, 1s).has_value();
      monitor.WaitSilence(1500ms);
    }
    for (int i = 0; answered && i < kWindowRuns; ++i) {
      if (!monitor.WaitSilence(1500ms)) break;  // the roll after the count is over too
      const std::size_t from = monitor.Now();
      const auto t0 = PressKey(display, XK_F8);
      if (const auto heard = monitor.FirstSound(from, 5s)) first.values.push_back(MsBetween(t0, *heard));
    }
    for (int i = 0; answered && i < kWindowRuns; ++i) {
      if (!monitor.WaitSilence(1500ms)) break;
      const std::size_t from = monitor.Now();
      PressKey(display, XK_F8);
      if (!monitor.WaitSounding(from, Ms(60))) continue;
      const std::size_t atKey = monitor.Now();
      const auto t0 = PressKey(display, XK_F8);  // the count goes on to two, cutting one off
      monitor.LastSound(from, 400ms);
      const auto end = EndOfSound(monitor.Samples(), atKey, Ms(5));
      if (!end) continue;
      if (const auto last = monitor.TimeAt(*end)) stop.values.push_back(MsBetween(t0, *last));
    }
    // The typed roll line: / opens it, then each '1' typed is echoed (by the program's own
    // voice only: beside a screen reader the screen reader echoes, and the row stays empty).
    // '1', the die key's count: espeak-ng's rendering of it begins at its first sample, where
    // that of '4' begins with 12 ms of silence and 'k' with 49 ms, which would hide the path.
    if (answered && monitor.WaitSilence(1500ms)) {
      PressKey(display, XK_slash);
      monitor.WaitSilence(1500ms);
      for (int i = 0; i < kWindowRuns; ++i) {
        if (!monitor.WaitSilence(1500ms)) break;
        const std::size_t from = monitor.Now();
        const auto t0 = PressKey(display, XK_1);
        const auto heard = monitor.FirstSound(from, 1s);
        if (!heard) break;
        echo.values.push_back(MsBetween(t0, *heard));
      }
      PressKey(display, XK_Escape);  // leaves the line
      monitor.WaitSilence(1500ms);
    }
    PressKey(display, XK_Escape);
  }
  if (pid > 0) {
    const auto deadline = Clock::now() + 10s;
    while (waitpid(pid, nullptr, WNOHANG) == 0 && Clock::now() < deadline) std::this_thread::sleep_for(20ms);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, WNOHANG);
  }
  XCloseDisplay(display);
  PrintTable({first, stop, echo});
  return rc;
}

}  // namespace

int main(int argc, char** argv) {
  const char* server = std::getenv("PULSE_SERVER");
  const char* sink = std::getenv("TUMBLEWICK_TEST_SINK");
  if (!server || !sink) {
    std::fprintf(stderr,
                 "speech_bench: PULSE_SERVER and TUMBLEWICK_TEST_SINK must name a test sound server "
                 "(scripts/run-bench sets them)\n");
    return 2;
  }
  // speech_bench --window <tumblewick> <label>: the program's answer through its window only.
  if (argc == 4 && std::string(argv[1]) == "--window") return MeasureWindow(argv[2], argv[3], server, sink);
  const long rssStart = VmRssKb();

  Row engineFirst{"engine: TextData -> first sample at sink", "ms", {}, "< 10, >= 4x faster than spd-say"};
  Row engineStop{"engine: AudioReset -> last sample at sink", "ms", {}, "< 5, >= 4x faster than spd-say"};
  Row markLag{"engine: last sound at sink -> TextDataDone", "ms", {}, ""};
  Row markLagEnd{"engine: end of text at sink -> TextDataDone", "ms", {}, "a few ms"};
  Row synthFirst{"engine: TextData -> first synthesised chunk", "ms", {}, ""};
  Row synthRtf{"engine: synthesis time / audio duration", "RTF", {}, ""};
  Row idleCpu{"engine: CPU of an idle engine, stream open", "ms/s", {}, "< 0.1"};
  Row rssTotal{"engine: VmRSS after Select (total)", "MB", {}, "< 15 (runtime)"};
  Row rssDelta{"engine: VmRSS after Select, first text (delta)", "MB", {}, "< 15"};
  Row spdEngineFirst{"speech-dispatcher engine: TextData -> first sample", "ms", {}, "<= 20"};
  Row spdEngineStop{"speech-dispatcher engine: AudioReset -> last sample", "ms", {}, "<= 100"};
  Row spdFirst{"spd-say: spawn -> first sample at sink", "ms", {}, ""};
  Row spdStop{"spd-say -S -> last sample at sink", "ms", {}, ""};
  Row espeakFirst{"espeak-ng command: spawn -> first sample", "ms", {}, ""};
  Row espeakStop{"espeak-ng command: kill -> last sample", "ms", {}, ""};

  double trailingSilenceMs = -1;
  if (FAILED(CoInitialize(nullptr))) return 1;
  tts::RegisterClasses();
  {
    ComPtr<ITTSEnumA> engines;
    if (FAILED(TryCoCreate(CLSID_TTSEnumerator, &engines))) {
      std::fprintf(stderr, "speech_bench: no engine enumerator\n");
      return 1;
    }
    TTSMODEINFOA mode{};
    ULONG fetched = 0;
    if (FAILED(engines->Next(1, &mode, &fetched)) || fetched != 1) {
      std::fprintf(stderr, "speech_bench: no espeak-ng voice installed\n");
      return 1;
    }
    ComPtr<IAudioMultiMediaDevice> device;
    ComPtr<ITTSCentralA> central;
    if (FAILED(TryCoCreate(CLSID_MMAudioDest, &device)) ||
        FAILED(engines->Select(mode.gModeID, central.put(), device.get()))) {
      std::fprintf(stderr, "speech_bench: cannot select '%s' on the sound device\n", mode.szModeName);
      return 1;
    }
    const long rssSelected = VmRssKb();
    std::printf("voice: %s; %d runs each\n", mode.szModeName, kRuns);

    auto sinkObject = MakeCom<DoneSink>();
    {
      Monitor monitor(server, sink);
      std::string error;
      if (!monitor.Start(&error)) {
        std::fprintf(stderr, "speech_bench: %s\n", error.c_str());
        return 1;
      }
      // Warm up: the voice is loaded and the stream opened by the first text.
      Say(central.get(), kShortText, sinkObject.get());
      PumpUntil([&] { return sinkObject->done >= 1; }, 10s);
      const long rssSpoken = VmRssKb();
      rssTotal.values.push_back(static_cast<double>(rssSelected) / 1024.0);
      rssDelta.values.push_back(static_cast<double>(rssSpoken - rssStart) / 1024.0);
      std::printf("VmRSS: %ld kB at start, %ld kB after Select, %ld kB after the first text\n", rssStart, rssSelected,
                  rssSpoken);

      MeasurePath(
          monitor, kRuns, [&](const char* text) { return SUCCEEDED(Say(central.get(), text, nullptr)); },
          [&] { return SUCCEEDED(central->AudioReset()); }, &engineFirst, &engineStop);

      // The end of a text is reported when its last sample is played, not when it is written.
      for (int i = 0; i < kRuns; ++i) {
        if (!monitor.WaitSilence()) break;
        const std::size_t from = monitor.Now();
        const int before = sinkObject->done;
        Say(central.get(), kShortText, sinkObject.get());
        if (!PumpUntil([&] { return sinkObject->done > before; }, 10s)) break;
        const auto done = sinkObject->doneAt;
        if (const auto last = monitor.LastSound(from)) markLag.values.push_back(MsBetween(*last, done));
      }
      monitor.WaitSilence();
    }

    // Idle: the recorder is gone, the engine stays selected with its stream open.
    std::this_thread::sleep_for(1s);
    for (int i = 0; i < kRuns; ++i) {
      const double cpu0 = OtherThreadsCpuMs();
      const auto t0 = Clock::now();
      std::this_thread::sleep_for(250ms);
      const double cpu1 = OtherThreadsCpuMs();
      idleCpu.values.push_back((cpu1 - cpu0) / (MsBetween(t0, Clock::now()) / 1000.0));
    }

    // Synthesis alone, into an output that only counts.
    auto counting = std::make_shared<CountingOutput>();
    auto countingDest = MakeCom<CountingDestination>(counting);
    ComPtr<ITTSCentralA> synth;
    if (SUCCEEDED(engines->Select(mode.gModeID, synth.put(), countingDest.get()))) {
      for (int i = 0; i < kRuns; ++i) {
        counting->Reset();
        const int before = sinkObject->done;
        const auto t0 = Clock::now();
        Say(synth.get(), kLongText, sinkObject.get());
        if (!PumpUntil([&] { return sinkObject->done > before; }, 20s)) break;
        const auto f = counting->Get();
        if (f.samples == 0 || f.rate <= 0) break;
        const double audioMs = 1000.0 * static_cast<double>(f.samples) / f.rate;
        synthFirst.values.push_back(MsBetween(t0, f.first));
        synthRtf.values.push_back(MsBetween(t0, f.last) / audioMs);
      }
      // The short text's own silence at its end, which the lag of its TextDataDone includes.
      counting->Reset();
      const int before = sinkObject->done;
      Say(synth.get(), kShortText, sinkObject.get());
      if (PumpUntil([&] { return sinkObject->done > before; }, 20s)) {
        const auto f = counting->Get();
        if (f.rate > 0) trailingSilenceMs = 1000.0 * static_cast<double>(f.trailingZeros) / f.rate;
      }
    }
  }

  // The second engine, through the speech-dispatcher of this run (its modes are offered
  // because its socket is there), with one persistent connection like the program's.
  if (std::getenv("SPEECHD_ADDRESS")) {
    ComPtr<ITTSEnumA> engines;
    TTSMODEINFOA mode{};
    ULONG fetched = 0;
    bool found = SUCCEEDED(TryCoCreate(CLSID_TTSEnumerator, &engines));
    while (found && !(mode.gEngineID == tts::DispatcherEngineGuid()))
      found = SUCCEEDED(engines->Next(1, &mode, &fetched)) && fetched == 1;
    ComPtr<IAudioMultiMediaDevice> device;
    ComPtr<ITTSCentralA> central;
    Monitor monitor(server, sink);
    std::string error;
    if (!found || FAILED(TryCoCreate(CLSID_MMAudioDest, &device)) ||
        FAILED(engines->Select(mode.gModeID, central.put(), device.get()))) {
      std::fprintf(stderr, "speech_bench: no speech-dispatcher mode to select; its rows are left out\n");
    } else if (!monitor.Start(&error)) {
      std::fprintf(stderr, "speech_bench: %s\n", error.c_str());
      return 1;
    } else {
      std::printf("speech-dispatcher mode: %s\n", mode.szModeName);
      auto done = MakeCom<DoneSink>();
      Say(central.get(), kShortText, done.get());  // warm up: the server loads its module
      PumpUntil([&] { return done->done >= 1; }, 20s);
      MeasurePath(
          monitor, kRuns, [&](const char* text) { return SUCCEEDED(Say(central.get(), text, nullptr)); },
          [&] { return SUCCEEDED(central->AudioReset()); }, &spdEngineFirst, &spdEngineStop);
      central->AudioReset();
    }
  }

  // The same paths through the other programs.
  {
    Monitor monitor(server, sink);
    std::string error;
    if (!monitor.Start(&error)) {
      std::fprintf(stderr, "speech_bench: %s\n", error.c_str());
      return 1;
    }
    if (std::getenv("SPEECHD_ADDRESS") && CommandWorks({"spd-say", "-w", "ready"})) {
      MeasurePath(
          monitor, kRuns,
          [&](const char* text) {
            return Spawn({"spd-say", text}) > 0;
          },
          [&] {
            return CommandWorks({"spd-say", "-S"});
          },
          &spdFirst, &spdStop);
      CommandWorks({"spd-say", "-C"});
      // spd-say returns at once; reap what is left.
      while (waitpid(-1, nullptr, WNOHANG) > 0) {
      }
    } else {
      std::fprintf(stderr, "speech_bench: no speech-dispatcher for this run; spd-say rows left out\n");
    }
    pid_t espeak = -1;
    MeasurePath(
        monitor, kRuns,
        [&](const char* text) {
          espeak = Spawn({"espeak-ng", text});
          return espeak > 0;
        },
        [&] {
          if (espeak <= 0) return false;
          kill(espeak, SIGTERM);
          Reap(espeak);
          espeak = -1;
          return true;
        },
        &espeakFirst, &espeakStop);
  }
  CoUninitialize();

  // The monitor shows the last sound; the text's own trailing silence plays after it.
  if (trailingSilenceMs >= 0)
    for (double v : markLag.values) markLagEnd.values.push_back(v - trailingSilenceMs);
  PrintTable({engineFirst, engineStop, markLag, markLagEnd, synthFirst, synthRtf, idleCpu, rssTotal, rssDelta,
              spdEngineFirst, spdEngineStop, spdFirst, spdStop, espeakFirst, espeakStop});
  if (!spdFirst.values.empty() && !engineFirst.values.empty())
    std::printf("\nspd-say / engine, medians: first sample %.1fx, stop %.1fx (target: at least 4x)\n",
                Median(spdFirst) / Median(engineFirst), Median(spdStop) / std::max(Median(engineStop), 0.001));
  if (trailingSilenceMs >= 0)
    std::printf(
        "\nThe short text \"%s\" ends in %.1f ms of digital silence (counted at synthesis), which\n"
        "the monitor cannot show; \"end of text\" is the last sound plus that silence.\n",
        kShortText, trailingSilenceMs);
  std::printf(
      "\nTimes at the sink are read from the null sink's monitor (fragment arrival less the samples after\n"
      "it in the fragment). A null sink has no hardware after it: a real card adds its own latency.\n"
      "A stop time below zero means the last sample had already played when the stop was asked for.\n");
  return 0;
}

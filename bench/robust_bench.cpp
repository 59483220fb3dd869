// SPDX-License-Identifier: GPL-3.0-or-later
// What the window's thread pays, and what memory grows, when things go wrong: a hung sound
// server (SIGSTOP), a queue of large texts, threads that end without leaving their apartment.
// Run by scripts/run-bench after speech_bench, against the same private sound server.
//
// Needs PULSE_SERVER and TUMBLEWICK_TEST_SERVER_PID (the server's process, to stop and
// resume it).
#include <signal.h>
#include <sys/types.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/com/com.h"
#include "platform/speechapi/speech.h"
#include "platform/tts/AudioOutput.h"
#include "platform/tts/Dispatcher.h"
#include "platform/tts/Engine.h"
#include "platform/tts/Registration.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// The steady clock never steps back, so a span can't come out negative; the double keeps
// fractions, so 1500 microseconds reads as 1.5.
double MsSince(Clock::time_point from) {
  return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

// Resident memory in kB as the kernel reports it, or -1 when the file can't be read or has no such
// line. The six characters of "VmRSS:" are skipped; strtol then passes over the blanks and stops
// at the unit.
long VmRssKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

double Mb(long kb) { return static_cast<double>(kb) / 1024.0; }

void Print(const char* what, double value, const char* unit, const char* target) {
  std::printf("%-62s %10.2f %-3s %s\n", what, value, unit, target);
}

// A sound device whose buffer never has room: the worker's first text waits in Write, so every
// later text stays queued.
class StuckOutput final : public tts::AudioOutput {
 public:
  HRESULT Open(int) override { return S_OK; }
  HRESULT Write(const std::int16_t*, std::size_t, std::uint64_t generation) override {
    std::unique_lock lock(mutex_);
    // A waiting Write leaves in two ways: Release, or a Flush that raises the floor above its
    // generation. With generation 3, Flush(3) leaves it waiting and Flush(4) ends it with E_ABORT.
    // The floor is tested again after the wait, so a flushed text reports E_ABORT even once the
    // output is released.
    changed_.wait(lock, [&] { return released_ || generation < floor_; });
    return generation < floor_ ? E_ABORT : S_OK;
  }
  // Nothing is ever played here, so the event runs at once on the calling thread and the second
  // callback is dropped.
  void Mark(std::uint64_t, std::function<void()> event, std::function<void()>) override { event(); }
  void Flush(std::uint64_t floor) override {
    {
      std::lock_guard lock(mutex_);
      // The floor only rises: a Flush with a lower value can't bring back generations already cut
      // off.
      floor_ = std::max(floor_, floor);
    }
    // Notified after the lock is dropped, so a woken Write can take the mutex straight away.
    changed_.notify_all();
  }
  std::string ErrorText() const override { return {}; }
  // Lasting: nothing sets released_ back, so later Writes return at once too.
  void Release() {
    {
      std::lock_guard lock(mutex_);
      released_ = true;
    }
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::uint64_t floor_ = 0;
  bool released_ = false;
};

// Hands out one shared output whichever way the engine asks, so the bench's own pointer controls
// the very device the engine writes to.
class StuckDestination final : public ComObject<tts::IAudioOutputSource> {
 public:
  explicit StuckDestination(std::shared_ptr<StuckOutput> output) : output_(std::move(output)) {}
  std::shared_ptr<tts::AudioOutput> CurrentOutput() override { return output_; }
  std::shared_ptr<tts::AudioOutput> NewEngineOutput() override { return output_; }

 private:
  std::shared_ptr<StuckOutput> output_;
};

// Accepts both kinds of notification and counts finished texts only. The count is a plain int
// without a lock; the Pump predicates read it between drains of the apartment.
class NullSink final : public ComObject<ITTSNotifySinkA, ITTSBufNotifySink> {
 public:
  HRESULT AttribChanged(DWORD) override { return S_OK; }
  HRESULT AudioStart(QWORD) override { return S_OK; }
  HRESULT AudioStop(QWORD) override { return S_OK; }
  HRESULT Visual(QWORD, char16_t, char, DWORD, PTTSMOUTH) override { return S_OK; }
  HRESULT TextDataDone(QWORD, DWORD) override {
    ++done;
    return S_OK;
  }
  HRESULT TextDataStarted(QWORD) override { return S_OK; }
  HRESULT BookMark(QWORD, DWORD) override { return S_OK; }
  HRESULT WordPosition(QWORD, DWORD) override { return S_OK; }
  int done = 0;
};

// Selects whichever mode the enumerator lists first, so the list's order decides which engine a
// case measures; DispatcherQueue depends on this. Failures leave as exceptions, which main
// reports.
ComPtr<ITTSCentralA> FirstEngine(IUnknown* destination) {
  auto e = CoCreate<ITTSEnumA>(CLSID_TTSEnumerator);
  TTSMODEINFOA info{};
  ULONG fetched = 0;
  OleCheck(e->Next(1, &info, &fetched));
  // A success code from Next doesn't prove that an entry was filled in, so the count is checked as
  // well.
  if (fetched != 1) throw EOleSysError(E_FAIL, "no voices");
  ComPtr<ITTSCentralA> central;
  OleCheck(e->Select(info.gModeID, central.put(), destination));
  return central;
}

HRESULT Speak(ITTSCentralA* central, const std::string& text, IUnknown* sink) {
  // The size leaves out the terminating null, so a text of kMaxTextBytes characters is passed as
  // exactly that many bytes. The cast is there because SDATA holds a non-const pointer.
  SDATA data{const_cast<char*>(text.data()), static_cast<DWORD>(text.size())};
  return central->TextData(CHARSET_TEXT, 0, data, sink, IID_ITTSBufNotifySink);
}

// Drains the apartment in steps of at most 5 ms of waiting, testing the predicate between them. It
// returns the same way on success and on timeout.
void Pump(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (!done() && Clock::now() < deadline) CoGetApartment()->WaitAndDrain(5ms);
}

// 300 texts of 1 MiB queued behind a text that cannot play, then AudioReset.
void QueueOfLargeTexts() {
  auto output = std::make_shared<StuckOutput>();
  auto destination = MakeCom<StuckDestination>(output);
  auto central = FirstEngine(destination.get());
  const std::string large(tts::kMaxTextBytes, 'a');
  (void)Speak(central.get(), "first", nullptr);
  std::this_thread::sleep_for(200ms);  // the worker takes the first text and waits in Write
  // Taken once the first text is under way, so that what starting the engine costs isn't counted
  // as queue growth.
  const long before = VmRssKb();
  int accepted = 0, refused = 0;
  double worstCallMs = 0;
  for (int i = 0; i < 300; ++i) {
    const auto start = Clock::now();
    const HRESULT hr = Speak(central.get(), large, nullptr);
    worstCallMs = std::max(worstCallMs, MsSince(start));
    (SUCCEEDED(hr) ? accepted : refused)++;
  }
  const long queued = VmRssKb();
  const auto resetStart = Clock::now();
  OleCheck(central->AudioReset());
  // Read before the sleep below, so it holds the caller's cost alone and not the worker's freeing.
  const double resetMs = MsSince(resetStart);
  std::this_thread::sleep_for(300ms);  // the worker frees what was dropped
  const long after = VmRssKb();
  // Lets go of any Write still waiting before the engine is destroyed at the end of the scope.
  output->Release();
  std::printf("queue of 300 texts of 1 MiB: %d accepted, %d refused (kQueueFull)\n", accepted, refused);
  // For example, 51200 kB before and 61440 kB queued prints as 10.00 MB.
  Print("queue: VmRSS growth with the queue full", Mb(queued - before), "MB", "bounded (8 MiB of text)");
  Print("queue: VmRSS growth after AudioReset and the worker's free", Mb(after - before), "MB", "");
  Print("queue: TextData of 1 MiB, slowest of 300 (caller's thread)", worstCallMs, "ms", "");
  Print("queue: AudioReset of the full queue (caller's thread)", resetMs, "ms", "a few ms");
}

// A text speaking into the device when the server is stopped: what the window's calls cost.
void FrozenServer(pid_t serverPid) {
  ComPtr<IAudioMultiMediaDevice> device;
  OleCheck(TryCoCreate(CLSID_MMAudioDest, &device));
  auto central = FirstEngine(device.get());
  auto sink = MakeCom<NullSink>();
  // The sink has two interface bases; the cast names the one whose IUnknown is passed.
  IUnknown* buf = static_cast<ITTSBufNotifySink*>(sink.get());
  std::string text;
  // 180 characters, long enough to be still speaking when the server is stopped half a second
  // later.
  for (int i = 0; i < 4; ++i) text += "The quick brown fox jumps over the lazy dog. ";
  OleCheck(Speak(central.get(), text, buf));
  std::this_thread::sleep_for(500ms);
  // A stopped process keeps its sockets open, so its clients see silence rather than a disconnect.
  kill(serverPid, SIGSTOP);
  std::this_thread::sleep_for(50ms);
  double worst = 0;
  std::vector<std::pair<const char*, double>> rows;
  // The first round resets a text that was playing; the second resets one handed over while the
  // server was already stopped.
  for (int i = 0; i < 2; ++i) {
    auto start = Clock::now();
    (void)central->AudioReset();
    rows.push_back(
        {i == 0 ? "frozen server: AudioReset while speaking" : "frozen server: AudioReset again", MsSince(start)});
    start = Clock::now();
    (void)Speak(central.get(), "Twenty.", buf);
    rows.push_back({"frozen server: TextData", MsSince(start)});
  }
  // The releases are timed before SIGCONT, so teardown also meets a server that doesn't answer.
  auto start = Clock::now();
  central = nullptr;
  device = nullptr;
  rows.push_back({"frozen server: releasing the engine and the device", MsSince(start)});
  kill(serverPid, SIGCONT);
  // Rows are printed only now, which keeps console output out of the timings.
  for (const auto& [what, ms] : rows) {
    Print(what, ms, "ms", "a few ms");
    worst = std::max(worst, ms);
  }
  Print("frozen server: slowest call on the window's thread", worst, "ms", "a few ms");
}

// 64 texts of 1 MiB to the speech-dispatcher engine while its server hangs: the same
// queued-bytes bound as the own voice's (the texts it cannot take go to the own voice, bounded
// alike).
void DispatcherQueue(pid_t speechdPid) {
  // Must come before FirstEngine, which takes the head of the list.
  tts::SetScreenReaderRunning(true);  // its modes lead the list
  ComPtr<IAudioMultiMediaDevice> device;
  OleCheck(TryCoCreate(CLSID_MMAudioDest, &device));
  auto central = FirstEngine(device.get());
  auto sink = MakeCom<NullSink>();
  IUnknown* buf = static_cast<ITTSBufNotifySink*>(sink.get());
  OleCheck(Speak(central.get(), "Ready.", buf));
  // Waiting for one finished text gets the engine's start-up over with before its server is
  // stopped.
  Pump([&] { return sink->done >= 1; }, 20s);
  kill(speechdPid, SIGSTOP);
  const std::string large(tts::kMaxTextBytes, 'a');
  const long before = VmRssKb();
  int accepted = 0, refused = 0;
  double worstCallMs = 0;
  for (int i = 0; i < 64; ++i) {
    const auto start = Clock::now();
    const HRESULT hr = Speak(central.get(), large, nullptr);
    worstCallMs = std::max(worstCallMs, MsSince(start));
    (SUCCEEDED(hr) ? accepted : refused)++;
  }
  const long queued = VmRssKb();
  OleCheck(central->AudioReset());
  kill(speechdPid, SIGCONT);
  central = nullptr;
  device = nullptr;
  tts::SetScreenReaderRunning(false);
  std::printf("speech-dispatcher engine, server hung: 64 texts of 1 MiB, %d accepted, %d refused (kQueueFull)\n",
              accepted, refused);
  Print("speech-dispatcher queue: VmRSS growth with the queue full", Mb(queued - before), "MB", "bounded (8 MiB)");
  Print("speech-dispatcher queue: TextData of 1 MiB, slowest of 64", worstCallMs, "ms", "");
}

// Threads that register a sink and end without CoUninitialize, while texts go on.
void OrphanedApartments() {
  auto output = std::make_shared<StuckOutput>();
  // Released before first use, so Write returns at once and the 3,000 texts take no playing time.
  output->Release();
  auto destination = MakeCom<StuckDestination>(output);
  auto central = FirstEngine(destination.get());
  const long before = VmRssKb();
  auto sink = MakeCom<NullSink>();
  for (int i = 0; i < 30; ++i) {
    // Each thread is joined before the next starts, so the registrations pile up one by one, 30 in
    // all.
    std::thread([&] {
      (void)CoInitialize(nullptr);
      // The key is dropped with the thread, so nothing here unregisters the sink.
      DWORD key = 0;
      (void)central->Register(static_cast<ITTSNotifySinkA*>(sink.get()), IID_ITTSNotifySinkA, &key);
    }).join();
  }
  auto done = MakeCom<NullSink>();
  for (int i = 0; i < 3000; ++i) (void)Speak(central.get(), "Roll.", static_cast<ITTSBufNotifySink*>(done.get()));
  Pump([&] { return done->done >= 3000; }, 120s);
  const long after = VmRssKb();
  Print("orphaned apartments: VmRSS growth over 3,000 texts", Mb(after - before), "MB", "flat");
}

}  // namespace

// Exits with 2 when the environment is incomplete, 1 on a failure and 0 otherwise. Figures are
// printed beside their targets but not compared, so a missed target doesn't change the exit code.
int main() {
  const char* pidText = std::getenv("TUMBLEWICK_TEST_SERVER_PID");
  if (!std::getenv("PULSE_SERVER") || !pidText) {
    std::fprintf(stderr, "robust_bench: PULSE_SERVER and TUMBLEWICK_TEST_SERVER_PID must be set (scripts/run-bench)\n");
    return 2;
  }
  if (FAILED(CoInitialize(nullptr))) return 1;
  tts::RegisterClasses();
  try {
    QueueOfLargeTexts();
    FrozenServer(static_cast<pid_t>(std::atol(pidText)));
    OrphanedApartments();
    // Optional: without both variables this case is skipped and the run still succeeds.
    if (const char* speechd = std::getenv("TUMBLEWICK_BENCH_SPEECHD_PID"); speechd && std::getenv("SPEECHD_ADDRESS"))
      DispatcherQueue(static_cast<pid_t>(std::atol(speechd)));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "robust_bench: %s\n", e.what());
    return 1;
  }
  // Each case's COM pointers are locals, so they are gone before the apartment is closed.
  CoUninitialize();
  return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// tts::PulseOutput against a private PulseAudio with a null sink; what was played is read
// back from the sink's monitor. Amounts of audio are asserted, never elapsed times.
#include "platform/tts/PulseOutput.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "pulse_recorder.h"
#include "tests/support/sound_server.h"

namespace {

using namespace std::chrono_literals;
using test_support::Ms;
using test_support::PulseRecorder;
using test_support::Sine;
using test_support::SoundServer;
using test_support::SoundServerEnvironment;
using tts::PulseOutput;

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new SoundServerEnvironment);

constexpr int kRate = 22050;
// Audio that may be past the point of no return when Flush comes: the stream's ~10 ms
// target, the sink's block and the recorder's fragment.
const std::size_t kInFlight = Ms(40);

// Everything written is heard once. When a stream starts (or restarts after running dry)
// the server rewinds the sink to mix it in at once; a card plays the rewritten samples, but
// a monitor has already passed that stretch on, so it misses about a millisecond each time.
void ExpectHeardInFull(std::size_t heard, std::size_t written) {
  EXPECT_LE(heard, written);
  EXPECT_GE(heard, written - written / 10);
}

// Marks run on the output's thread; this collects what each saw.
struct MarkLog {
  std::mutex mutex;
  std::condition_variable ran;
  std::vector<int> order;
  std::vector<std::size_t> heardAt;  // monitor's non-zero samples when the mark ran

  std::function<void()> Event(int id, const PulseRecorder& recorder) {
    return [this, id, &recorder] {
      // Notified under the lock: once a waiter sees the mark, nothing here touches the log.
      std::lock_guard guard(mutex);
      order.push_back(id);
      heardAt.push_back(recorder.NonZero());
      ran.notify_all();
    };
  }
  bool WaitFor(std::size_t count, std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex);
    return ran.wait_for(lock, timeout, [&] { return order.size() >= count; });
  }
  std::vector<int> Order() {
    std::lock_guard guard(mutex);
    return order;
  }
};

class PulseOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SoundServer* server = SoundServerEnvironment::Get();
    ASSERT_NE(server, nullptr);
    recorder_ = std::make_unique<PulseRecorder>(server->Server(), server->Monitor(), kRate);
    std::string error;
    ASSERT_TRUE(recorder_->Start(&error)) << error;
    ASSERT_EQ(output_.Open(kRate), S_OK) << output_.ErrorText();
    // The recording is under way before anything plays.
    ASSERT_TRUE(recorder_->WaitForTotal(Ms(50), 5s));
  }

  // Writes on a thread of its own, as the engine's worker does (a write of more than the
  // buffer holds waits for room).
  std::future<HRESULT> WriteAsync(std::vector<std::int16_t> samples, std::uint64_t generation) {
    return std::async(std::launch::async, [this, samples = std::move(samples), generation] {
      return output_.Write(samples.data(), samples.size(), generation);
    });
  }

  PulseOutput output_;
  std::unique_ptr<PulseRecorder> recorder_;
};

TEST_F(PulseOutputTest, WrittenSamplesAreHeardAtTheSink) {
  const auto sine = Sine(Ms(300));
  const std::size_t start = recorder_->Total();
  ASSERT_EQ(output_.Write(sine.data(), sine.size(), 1), S_OK) << output_.ErrorText();
  // The sink runs at the stream's format, so the monitor holds the very samples written.
  ASSERT_TRUE(recorder_->WaitForTotal(start + sine.size() + Ms(100), 5s));
  ExpectHeardInFull(recorder_->NonZeroSince(start), sine.size());
}

TEST_F(PulseOutputTest, ShortFirstChunkStartsPlayingWithoutMore) {
  // 5 ms, less than the stream's buffer: must not wait for more data to start.
  const auto sine = Sine(Ms(5));
  ASSERT_EQ(output_.Write(sine.data(), sine.size(), 1), S_OK);
  EXPECT_TRUE(recorder_->WaitForNonZero(sine.size() / 2, 5s)) << recorder_->NonZero();
}

TEST_F(PulseOutputTest, FlushSilencesAtOnceAndRefusesTheOldText) {
  auto writing = WriteAsync(Sine(Ms(2000)), 1);
  ASSERT_TRUE(recorder_->WaitForNonZero(Ms(100), 5s));

  output_.Flush(2);
  const std::size_t flushedAt = recorder_->Total();
  // The blocked write gives up at once instead of playing on.
  ASSERT_EQ(writing.wait_for(5s), std::future_status::ready);
  EXPECT_EQ(writing.get(), E_ABORT);
  // A late write of the cut-off text is dropped as well.
  const auto late = Sine(Ms(200));
  EXPECT_EQ(output_.Write(late.data(), late.size(), 1), E_ABORT);

  // Listen to 300 ms more: only what was already in flight may still come out.
  ASSERT_TRUE(recorder_->WaitForTotal(flushedAt + Ms(300), 5s));
  EXPECT_LE(recorder_->NonZeroSince(flushedAt), kInFlight);

  // The next text plays in full, and at once.
  const std::size_t next = recorder_->Total();
  const auto sine = Sine(Ms(100));
  ASSERT_EQ(output_.Write(sine.data(), sine.size(), 2), S_OK) << output_.ErrorText();
  ASSERT_TRUE(recorder_->WaitForTotal(next + Ms(400), 5s));
  ExpectHeardInFull(recorder_->NonZeroSince(next), sine.size());
}

TEST_F(PulseOutputTest, MarksRunInOrderOnceTheirSamplesPlayed) {
  MarkLog log;
  const auto sine = Sine(Ms(200));
  auto writing = std::async(std::launch::async, [&] {
    HRESULT hr = output_.Write(sine.data(), sine.size(), 1);
    output_.Mark(1, log.Event(1, *recorder_));
    if (SUCCEEDED(hr)) hr = output_.Write(sine.data(), sine.size(), 1);
    output_.Mark(1, log.Event(2, *recorder_));
    output_.Mark(1, log.Event(3, *recorder_));  // same position: right after 2
    return hr;
  });
  ASSERT_EQ(writing.get(), S_OK);
  ASSERT_TRUE(log.WaitFor(3, 5s));
  EXPECT_EQ(log.Order(), (std::vector<int>{1, 2, 3}));
  ASSERT_TRUE(recorder_->WaitForTotal(recorder_->Total() + Ms(200), 5s));
  const std::size_t heard = recorder_->NonZero();
  // Each mark ran once its samples had reached the sink: all that was still to come when
  // it ran is the audio written after it, and the recorder's own fragment. The first ran
  // while the second chunk was playing.
  const std::size_t slack = Ms(10);
  EXPECT_LE(heard - log.heardAt[0], sine.size() + slack);
  EXPECT_GE(heard - log.heardAt[0], sine.size() / 2);
  EXPECT_LE(heard - log.heardAt[1], slack);
}

TEST_F(PulseOutputTest, MarkAtAPlayedPositionRunsAtOnce) {
  MarkLog log;
  output_.Mark(1, log.Event(1, *recorder_));  // nothing written yet
  ASSERT_TRUE(log.WaitFor(1, 5s));

  const auto sine = Sine(Ms(50));
  ASSERT_EQ(output_.Write(sine.data(), sine.size(), 1), S_OK);
  ASSERT_TRUE(recorder_->WaitForNonZero(sine.size() / 2, 5s));
  ASSERT_TRUE(recorder_->WaitForTotal(recorder_->Total() + Ms(100), 5s));
  output_.Mark(1, log.Event(2, *recorder_));  // everything written has played
  EXPECT_TRUE(log.WaitFor(2, 5s));
}

TEST_F(PulseOutputTest, FlushDropsTheMarksBelowTheFloor) {
  // With the sink suspended nothing plays, so the first mark is still pending at the flush.
  SoundServer* server = SoundServerEnvironment::Get();
  int status = 0;
  test_support::RunCommand({"pactl", "-s", server->Server(), "suspend-sink", server->Sink(), "1"}, &status);
  ASSERT_EQ(status, 0);
  MarkLog log;
  const auto sine = Sine(Ms(5));
  ASSERT_EQ(output_.Write(sine.data(), sine.size(), 1), S_OK);
  output_.Mark(1, log.Event(1, *recorder_));
  output_.Flush(2);
  output_.Mark(1, log.Event(2, *recorder_));  // below the floor: never runs
  test_support::RunCommand({"pactl", "-s", server->Server(), "suspend-sink", server->Sink(), "0"}, &status);
  ASSERT_EQ(status, 0);

  ASSERT_EQ(output_.Write(sine.data(), sine.size(), 2), S_OK);
  output_.Mark(2, log.Event(3, *recorder_));
  ASSERT_TRUE(log.WaitFor(1, 5s));
  ASSERT_TRUE(recorder_->WaitForTotal(recorder_->Total() + Ms(200), 5s));
  EXPECT_EQ(log.Order(), (std::vector<int>{3}));
}

TEST(PulseOutputNoServer, FailsInsteadOfWaiting) {
  const auto dir = SoundServerEnvironment::NewDir("none");
  PulseOutput output("unix:" + (dir / "native").string());
  EXPECT_TRUE(FAILED(output.Connect()));
  EXPECT_FALSE(output.ErrorText().empty());
  EXPECT_TRUE(FAILED(output.Open(kRate)));
  const auto sine = Sine(Ms(10));
  EXPECT_TRUE(FAILED(output.Write(sine.data(), sine.size(), 1)));
  // A mark of audio that cannot be played still runs, so a listener learns the text ended.
  bool ran = false;
  output.Mark(1, [&] { ran = true; });
  EXPECT_TRUE(ran);
}

// A server that hangs (SIGSTOP) mid-text: Flush only sends its request, so it neither waits
// for the server nor gives up on the stream; once the server goes on, the next text is heard.
TEST(PulseOutputFrozen, FlushDoesNotWaitForAHungServer) {
  SoundServer server(SoundServerEnvironment::NewDir("frozen"));
  std::string error;
  ASSERT_TRUE(server.Start(&error)) << error;
  PulseRecorder recorder(server.Server(), server.Monitor(), kRate);
  ASSERT_TRUE(recorder.Start(&error)) << error;
  ASSERT_TRUE(recorder.WaitForTotal(Ms(50), 5s));
  PulseOutput output(server.Server());
  ASSERT_EQ(output.Open(kRate), S_OK) << output.ErrorText();
  const auto sine = Sine(Ms(100));
  ASSERT_EQ(output.Write(sine.data(), sine.size(), 1), S_OK);

  ASSERT_TRUE(server.Freeze());
  output.Flush(2);
  output.Flush(3);  // the second flush of an AudioReset
  // Waiting for the reply would have timed out and marked the stream as broken.
  EXPECT_EQ(output.ErrorText(), "");
  ASSERT_TRUE(server.Thaw());

  ASSERT_EQ(output.Open(kRate), S_OK) << output.ErrorText();
  const std::size_t before = recorder.NonZero();
  ASSERT_EQ(output.Write(sine.data(), sine.size(), 3), S_OK) << output.ErrorText();
  EXPECT_EQ(output.Write(sine.data(), sine.size(), 2), E_ABORT);  // the old text stays cut off
  ASSERT_TRUE(recorder.WaitForNonZero(before + sine.size() / 2, 5s));
}

// A server that dies before the marked audio was played: the mark's lost handler runs, not its
// event, so the text ends as cut off rather than heard.
TEST(PulseOutputCrash, MarksOfAudioNeverHeardRunAsLost) {
  SoundServer server(SoundServerEnvironment::NewDir("crash"));
  std::string error;
  ASSERT_TRUE(server.Start(&error)) << error;
  PulseOutput output(server.Server());
  ASSERT_EQ(output.Open(kRate), S_OK) << output.ErrorText();
  const auto sine = Sine(Ms(100));
  ASSERT_EQ(output.Write(sine.data(), sine.size(), 1), S_OK);
  ASSERT_TRUE(server.Freeze());  // the last samples stay unplayed

  std::promise<std::string> ran;
  output.Mark(
      1, [&] { ran.set_value("heard"); }, [&] { ran.set_value("lost"); });
  ASSERT_TRUE(server.Crash());
  auto outcome = ran.get_future();
  ASSERT_EQ(outcome.wait_for(10s), std::future_status::ready);
  EXPECT_EQ(outcome.get(), "lost");
}

TEST(PulseOutputRestart, SecondTextIsHeardAfterTheServerCameBack) {
  SoundServer server(SoundServerEnvironment::NewDir("restart"));
  std::string error;
  ASSERT_TRUE(server.Start(&error)) << error;
  PulseOutput output(server.Server());
  const auto sine = Sine(Ms(100));
  {
    PulseRecorder recorder(server.Server(), server.Monitor(), kRate);
    ASSERT_TRUE(recorder.Start(&error)) << error;
    ASSERT_TRUE(recorder.WaitForTotal(Ms(50), 5s));
    ASSERT_EQ(output.Open(kRate), S_OK) << output.ErrorText();
    ASSERT_EQ(output.Write(sine.data(), sine.size(), 1), S_OK);
    ASSERT_TRUE(recorder.WaitForNonZero(sine.size() / 2, 5s));
  }

  server.Stop();
  // With the server gone the output answers (a failure) rather than blocking.
  (void)output.Open(kRate);
  (void)output.Write(sine.data(), sine.size(), 2);

  ASSERT_TRUE(server.Start(&error)) << error;
  PulseRecorder recorder(server.Server(), server.Monitor(), kRate);
  ASSERT_TRUE(recorder.Start(&error)) << error;
  ASSERT_TRUE(recorder.WaitForTotal(Ms(50), 5s));
  ASSERT_EQ(output.Open(kRate), S_OK) << output.ErrorText();
  ASSERT_EQ(output.Write(sine.data(), sine.size(), 3), S_OK) << output.ErrorText();
  ASSERT_TRUE(recorder.WaitForTotal(recorder.Total() + sine.size() + Ms(100), 5s));
  ExpectHeardInFull(recorder.NonZero(), sine.size());
}

}  // namespace

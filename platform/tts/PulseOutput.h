// SPDX-License-Identifier: GPL-3.0-or-later
// The sound device's output: one libpulse playback stream (S16LE mono at the engine's rate)
// with a small target buffer, driven from libpulse's threaded main loop.
//
// Marks fire when the stream's play position, taken from the server's timing information,
// passes the last byte written before the mark, so a notification matches what is heard.
// Nothing runs while the output is idle: timing updates are asked for only while marks wait.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/tts/AudioOutput.h"

namespace tts {

class PulseOutput final : public AudioOutput {
 public:
  // The client's name as the sound server shows it, and the playback stream's name.
  static constexpr const char* kClientName = "Tumblewick";
  static constexpr const char* kStreamName = "Speech";

  // server: a libpulse server string; empty for the default (PULSE_SERVER, then the user's
  // session server). Never spawns a server. Starts libpulse's main-loop thread; connects
  // nothing until Connect or Open.
  explicit PulseOutput(std::string server = {});
  // Drops pending marks without running them and closes the stream and the connection.
  ~PulseOutput() override;
  PulseOutput(const PulseOutput&) = delete;
  PulseOutput& operator=(const PulseOutput&) = delete;

  // Connects to the sound server unless connected (any thread but the output's own). A
  // failure result within about timeout when no server answers; ErrorText says why.
  HRESULT Connect(std::chrono::milliseconds timeout = std::chrono::milliseconds(1000));

  // AudioOutput. Open, Write and Connect fail with E_UNEXPECTED when called from a mark's
  // event (the output's own thread). Open reconnects from scratch after the server went away.
  HRESULT Open(int sampleRate) override;
  HRESULT Write(const std::int16_t* samples, std::size_t count, std::uint64_t generation) override;
  void Mark(std::uint64_t generation, std::function<void()> event, std::function<void()> lost = {}) override;
  void Flush(std::uint64_t floor) override;
  std::string ErrorText() const override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tts

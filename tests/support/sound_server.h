// SPDX-License-Identifier: GPL-3.0-or-later
// A private sound server for test programs that play sound: a user-mode PulseAudio with a
// null sink, started through scripts/test-sound-server, so no test reaches a server of the
// machine's. (pulse_recorder.h records its monitor: what was actually played.)
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "temp.h"

namespace test_support {

// A user-mode PulseAudio with a null sink, run through scripts/test-sound-server.
class SoundServer {
 public:
  // dir: the server's own folder (created). Does not start it.
  explicit SoundServer(std::filesystem::path dir);
  ~SoundServer();  // stops it when running
  SoundServer(const SoundServer&) = delete;
  SoundServer& operator=(const SoundServer&) = delete;

  // Starts the server and waits until it answers; false (with the script's output in
  // *error) when it does not.
  bool Start(std::string* error);
  void Stop();
  // Stops (SIGSTOP) and resumes (SIGCONT) the running server's process: a server that hangs.
  bool Freeze();
  bool Thaw();
  // Kills the server at once (SIGKILL, also while frozen): a server that crashed.
  bool Crash();
  bool Running() const { return running_; }

  // The libpulse server string ("unix:<dir>/native") and the null sink's name.
  const std::string& Server() const { return server_; }
  const std::string& Sink() const { return sink_; }
  std::string Monitor() const { return sink_ + ".monitor"; }

 private:
  std::filesystem::path dir_;
  std::string server_;
  std::string sink_;
  bool running_ = false;
};

// Starts a sound server in a temporary folder for the whole test program and points
// PULSE_SERVER at it. Register it with ::testing::AddGlobalTestEnvironment, before any
// sound-device destination exists. When no server can start, the program fails with the
// script's message and runs none of its tests (the packages install PulseAudio, so a server
// that cannot start is a fault of the machine, reported, never skipped over).
class SoundServerEnvironment : public ::testing::Environment {
 public:
  void SetUp() override;
  void TearDown() override;

  // The running server of the program's environment (null before SetUp).
  static SoundServer* Get();
  // A fresh folder under the program's temporary folder, for tests that run servers of
  // their own.
  static std::filesystem::path NewDir(const std::string& name);

 private:
  std::unique_ptr<TempDir> root_;
  std::unique_ptr<SoundServer> server_;
};

// Runs a command (argument vector, no shell) and returns its standard output; *status gets
// its exit status.
std::string RunCommand(const std::vector<std::string>& argv, int* status);

}  // namespace test_support

// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound_server.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

extern char** environ;

namespace test_support {
namespace {

const char* Script() { return TUMBLEWICK_TEST_SOUND_SERVER_SCRIPT; }

SoundServerEnvironment* g_environment = nullptr;
SoundServer* g_server = nullptr;

}  // namespace

std::string RunCommand(const std::vector<std::string>& argv, int* status) {
  *status = -1;
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  std::vector<char*> args;
  for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  std::string out;
  if (rc == 0) {
    char buffer[4096];
    for (;;) {
      const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
      if (n > 0) {
        out.append(buffer, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        break;
      }
    }
    int wstatus = 0;
    while (waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
    }
    *status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
  }
  close(pipeFds[0]);
  return out;
}

// ---- SoundServer -------------------------------------------------------------------------

SoundServer::SoundServer(std::filesystem::path dir) : dir_(std::move(dir)) {}

SoundServer::~SoundServer() { Stop(); }

bool SoundServer::Start(std::string* error) {
  int status = 0;
  // The script stops the server once this process is gone, even if it crashed.
  const std::string out = RunCommand({Script(), "start", dir_.string(), std::to_string(getpid())}, &status);
  if (status != 0) {
    if (error) *error = "test-sound-server start failed (" + std::to_string(status) + "): " + out;
    return false;
  }
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq);
    const std::string value = line.substr(eq + 1);
    if (key == "PULSE_SERVER") server_ = value;
    if (key == "TUMBLEWICK_TEST_SINK") sink_ = value;
  }
  running_ = !server_.empty() && !sink_.empty();
  if (!running_ && error) *error = "test-sound-server printed no environment: " + out;
  return running_;
}

void SoundServer::Stop() {
  if (!running_) return;
  (void)Thaw();  // a frozen server would not see the signal that stops it
  int status = 0;
  (void)RunCommand({Script(), "stop", dir_.string()}, &status);
  running_ = false;
}

namespace {
bool SignalServer(const std::filesystem::path& dir, int signal) {
  std::ifstream pidFile(dir / "pid");
  pid_t pid = 0;
  return pidFile >> pid && pid > 0 && kill(pid, signal) == 0;
}
}  // namespace

bool SoundServer::Freeze() { return running_ && SignalServer(dir_, SIGSTOP); }
bool SoundServer::Thaw() { return running_ && SignalServer(dir_, SIGCONT); }

bool SoundServer::Crash() {
  const bool killed = running_ && SignalServer(dir_, SIGKILL);
  Stop();  // the script's clean-up
  return killed;
}

// ---- SoundServerEnvironment --------------------------------------------------------------

void SoundServerEnvironment::SetUp() {
  // The folder first: other environments ask for folders in it even when no server starts.
  root_ = std::make_unique<TempDir>();
  g_environment = this;
  server_ = std::make_unique<SoundServer>(*root_ / "server");
  std::string error;
  ASSERT_TRUE(server_->Start(&error)) << error;  // the program's tests then do not run
  setenv("PULSE_SERVER", server_->Server().c_str(), 1);
  g_server = server_.get();
}

void SoundServerEnvironment::TearDown() {
  g_server = nullptr;
  g_environment = nullptr;
  server_.reset();
  root_.reset();
}

SoundServer* SoundServerEnvironment::Get() { return g_server; }

std::filesystem::path SoundServerEnvironment::NewDir(const std::string& name) {
  static int counter = 0;
  if (!g_environment || !g_environment->root_) {
    // Asked before the environment was set up (it is not registered, or ran after the caller):
    // a failure that says so, and a folder that is no one's.
    ADD_FAILURE() << "SoundServerEnvironment::NewDir(" << name << ") before the environment was set up";
    return std::filesystem::temp_directory_path() /
           ("tumblewick-" + name + "-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
  }
  return *g_environment->root_ / (name + "-" + std::to_string(++counter));
}

}  // namespace test_support

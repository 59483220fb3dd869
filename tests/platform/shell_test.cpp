// SPDX-License-Identifier: GPL-3.0-or-later
// ShellExecuteA against a fake xdg-open put first on PATH, which records its argv and
// working directory: the document reaches the handler as one argument, untouched, with no
// shell in between; errors come back as small values; the handler is reaped.
#include <dirent.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/Shell.h"
#include "tests/support/temp.h"

namespace fs = std::filesystem;

namespace {

constexpr auto kBound = std::chrono::seconds(20);

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Our child processes, running or exited and not yet waited for (zombies).
int ChildProcesses() {
  int children = 0;
  DIR* proc = opendir("/proc");
  if (!proc) return -1;
  while (dirent* e = readdir(proc)) {
    if (e->d_name[0] < '0' || e->d_name[0] > '9') continue;
    std::ifstream stat(std::string("/proc/") + e->d_name + "/stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    // pid (comm) state ppid ...; comm may hold blanks, so read after the last ')'.
    const auto close = line.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream rest(line.substr(close + 1));
    char state = 0;
    long ppid = 0;
    rest >> state >> ppid;
    (void)state;
    if (ppid == getpid()) ++children;
  }
  closedir(proc);
  return children;
}

class ShellExecute : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root_ / "bin");
    fs::create_directories(root_ / "work");
    const fs::path fake = root_ / "bin" / "xdg-open";
    std::ofstream(fake) << "#!/bin/sh\n"
                           "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$TW_FAKE_RECORD.tmp\"\n"
                           "pwd > \"$TW_FAKE_RECORD.pwd\"\n"
                           "mv \"$TW_FAKE_RECORD.tmp\" \"$TW_FAKE_RECORD\"\n";
    fs::permissions(fake, fs::perms::owner_all);
    const char* path = std::getenv("PATH");
    const std::string oldPath = path ? path : "/usr/bin:/bin";
    path_.emplace("PATH", (root_ / "bin").string().append(":").append(oldPath).c_str());
    recordEnv_.emplace("TW_FAKE_RECORD", record_.c_str());
  }
  static void UsePath(const std::string& path) { setenv("PATH", path.c_str(), 1); }

  // The fake handler's argv after the program name, once it has run.
  std::vector<std::string> RecordedArgs() {
    // The fake moves its record into place as its last step.
    if (!test_support::WaitForFile(record_, kBound)) return {"<handler did not run>"};
    std::vector<std::string> args;
    const std::string bytes = ReadFile(record_);
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\0') {
        args.push_back(bytes.substr(start, i - start));
        start = i + 1;
      }
    }
    fs::remove(record_);
    return args;
  }
  std::string RecordedDirectory() {
    std::string pwd = ReadFile(record_.string() + ".pwd");
    if (!pwd.empty() && pwd.back() == '\n') pwd.pop_back();
    return pwd;
  }

  test_support::TempDir dir_;
  fs::path root_ = dir_.path(), record_ = root_ / "record";
  // The fake first on PATH (UsePath changes it within a test), and where it records.
  std::optional<test_support::ScopedEnv> path_, recordEnv_;
};

TEST_F(ShellExecute, HostileDocumentsReachTheHandlerAsOneUntouchedArgument) {
  const struct {
    std::string document, expected;
  } cases[] = {
      {"http://x/?a=1;touch pwned", "http://x/?a=1;touch pwned"},
      {"$(touch pwned2)", "$(touch pwned2)"},
      {"`touch pwned3`", "`touch pwned3`"},
      {"a b  c.txt", "a b  c.txt"},
      {"x' ; touch pwned4 ; '", "x' ; touch pwned4 ; '"},
      {"\"x\" | touch pwned5 && touch pwned6 > pwned7", "\"x\" | touch pwned5 && touch pwned6 > pwned7"},
      {"http://example.org/a&b=c#frag", "http://example.org/a&b=c#frag"},
      {"line\nbreak", "line\nbreak"},
      // A leading '-' would be an option to the handler; it is passed as the same file.
      {"-x", "./-x"},
      {"--help", "./--help"},
  };
  const std::string work = (root_ / "work").string();
  for (const auto& c : cases) {
    EXPECT_GT(ShellExecuteA(nullptr, nullptr, c.document.c_str(), "", work.c_str(), SW_SHOW), 32) << c.document;
    EXPECT_EQ(RecordedArgs(), std::vector<std::string>{c.expected}) << c.document;
  }
  EXPECT_TRUE(fs::is_empty(root_ / "work")) << "something ran the document as commands";
  for (const char* name : {"pwned", "pwned2", "pwned3", "pwned4", "pwned5"})
    EXPECT_FALSE(fs::exists(fs::current_path() / name)) << name;
}

TEST_F(ShellExecute, ParametersBecomeSeparateArgumentsWithoutInterpretation) {
  EXPECT_GT(ShellExecuteA(nullptr, "open", "doc", "  one\ttwo   \"three four\" $(id) ", nullptr, SW_SHOW), 32);
  EXPECT_EQ(RecordedArgs(), (std::vector<std::string>{"doc", "one", "two", "\"three", "four\"", "$(id)"}));
}

TEST_F(ShellExecute, WorkingDirectoryIsHonouredOnlyWhenGiven) {
  const std::string work = (root_ / "work").string();
  EXPECT_GT(ShellExecuteA(nullptr, nullptr, "doc", nullptr, work.c_str(), SW_SHOW), 32);
  RecordedArgs();
  EXPECT_EQ(fs::path(RecordedDirectory()), fs::canonical(work));

  EXPECT_GT(ShellExecuteA(nullptr, nullptr, "doc", "", "", SW_SHOW), 32);
  RecordedArgs();
  EXPECT_EQ(fs::path(RecordedDirectory()), fs::current_path());
}

TEST_F(ShellExecute, FailuresComeBackAsSmallErrorValues) {
  const std::string missingDir = (root_ / "missing").string();
  const std::string aFile = record_.string() + ".not-a-dir";
  std::ofstream(aFile) << "x";
  EXPECT_EQ(ShellExecuteA(nullptr, nullptr, nullptr, nullptr, nullptr, SW_SHOW), SE_ERR_FNF);
  EXPECT_EQ(ShellExecuteA(nullptr, nullptr, "", nullptr, nullptr, SW_SHOW), SE_ERR_FNF);
  EXPECT_EQ(ShellExecuteA(nullptr, "print", "doc", nullptr, nullptr, SW_SHOW), SE_ERR_NOASSOC);
  EXPECT_EQ(ShellExecuteA(nullptr, nullptr, "doc", nullptr, missingDir.c_str(), SW_SHOW), SE_ERR_PNF);
  EXPECT_EQ(ShellExecuteA(nullptr, nullptr, "doc", nullptr, aFile.c_str(), SW_SHOW), SE_ERR_PNF);

  fs::create_directories(root_ / "empty");
  UsePath((root_ / "empty").string());
  EXPECT_EQ(ShellExecuteA(nullptr, nullptr, "doc", nullptr, nullptr, SW_SHOW), SE_ERR_NOASSOC) << "no handler";

  fs::create_directories(root_ / "noexec");
  std::ofstream(root_ / "noexec" / "xdg-open") << "#!/bin/sh\n";
  fs::permissions(root_ / "noexec" / "xdg-open", fs::perms::owner_read | fs::perms::owner_write);
  UsePath((root_ / "noexec").string());
  EXPECT_EQ(ShellExecuteA(nullptr, nullptr, "doc", nullptr, nullptr, SW_SHOW), SE_ERR_ACCESSDENIED);
  EXPECT_FALSE(fs::exists(record_));
}

TEST_F(ShellExecute, TheHandlerIsReaped) {
  for (int i = 0; i < 3; ++i) {
    ASSERT_GT(ShellExecuteA(nullptr, nullptr, "doc", nullptr, nullptr, SW_SHOW), 32);
    RecordedArgs();
  }
  const auto deadline = std::chrono::steady_clock::now() + kBound;
  // An unreaped handler would stay behind as a zombie child.
  while (ChildProcesses() != 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(ChildProcesses(), 0);
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// A temporary folder and an environment variable, each undone when the object goes, and a
// wait for a file that another process makes.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace test_support {

// A fresh folder under the system's temporary folder (mkdtemp), removed with everything in
// it when the object goes, even where a test took away its permissions. Throws when no
// folder can be made.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Sets (or, for a null value, removes) an environment variable for the lifetime of the
// object, then puts back what was there before.
class ScopedEnv {
 public:
  ScopedEnv(std::string name, const char* value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

// Waits until file exists, woken by the kernel (inotify) when an entry is created in or moved
// into its folder, which must exist; at most bound. True when the file exists. A writer
// that renames a finished file into place makes this wait for the whole file.
bool WaitForFile(const std::filesystem::path& file, std::chrono::milliseconds bound);

}  // namespace test_support

// SPDX-License-Identifier: GPL-3.0-or-later
#include "temp.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace test_support {

// Each constructor makes one change, to the disk or to the process environment, and the matching
// destructor undoes it, so leaving the scope is enough even when a test returns early. Failing to
// make the folder or the inotify descriptor throws, while the destructors ignore errors. The
// environment belongs to the whole process, so nested ScopedEnv objects for one name must end in
// reverse order. WaitForFile stands apart and keeps nothing between calls.
TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tumblewick-test-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's, so it needs the string's own writable buffer.
  if (!mkdtemp(pattern.data())) throw std::runtime_error(std::string("mkdtemp failed: ") + std::strerror(errno));
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  // Folders inside may have had their permissions taken away; give them back so that
  // remove_all can descend.
  for (auto it = std::filesystem::recursive_directory_iterator(
           path_, std::filesystem::directory_options::skip_permission_denied, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    // The iterator opens a folder only at the next increment, so adding the rights here comes in
    // time for the descent.
    if (it->is_directory(ec))
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                   ec);
  }
  ec.clear();
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

ScopedEnv::ScopedEnv(std::string name, const char* value) : name_(std::move(name)) {
  // Copied before the change, because setenv may invalidate the pointer from getenv. An unset
  // variable leaves old_ empty, which differs from one set to an empty string.
  if (const char* old = std::getenv(name_.c_str())) old_ = old;
  if (value)
    setenv(name_.c_str(), value, 1);
  else
    unsetenv(name_.c_str());
}

ScopedEnv::~ScopedEnv() {
  if (old_)
    setenv(name_.c_str(), old_->c_str(), 1);
  else
    unsetenv(name_.c_str());
}

bool WaitForFile(const std::filesystem::path& file, std::chrono::milliseconds bound) {
  const int fd = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  if (fd < 0) throw std::runtime_error(std::string("inotify_init1 failed: ") + std::strerror(errno));
  // Watch before looking, so that a file made in between still wakes the wait.
  const bool watching = inotify_add_watch(fd, file.parent_path().c_str(), IN_CREATE | IN_MOVED_TO) >= 0;
  const auto deadline = std::chrono::steady_clock::now() + bound;
  std::error_code ec;
  while (!std::filesystem::exists(file, ec)) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // Without a watch nothing would wake the poll, so the file is looked for once and the wait
    // ends.
    if (!watching || left.count() <= 0) break;
    pollfd wake{fd, POLLIN, 0};
    if (poll(&wake, 1, static_cast<int>(left.count())) > 0) {
      // The events are not examined, since the loop condition looks for the file itself. They must
      // be drained, or poll would return at once every time; the descriptor is non-blocking, so
      // read fails when none are left.
      char events[4096];
      while (read(fd, events, sizeof events) > 0) {
      }
    }
  }
  close(fd);
  return std::filesystem::exists(file, ec);
}

}  // namespace test_support

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Shell.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// Turns the call's strings into an argument vector for xdg-open, spawns it with this process's
// environment, and passes the child's id to a detached thread that waits for it. The checks on
// verb, file and directory run before the spawn, so a refusal leaves no child behind. Success
// means only that the handler started: its exit status is read and dropped. Exceptions end as
// SE_ERR_OOM.
extern char** environ;

namespace {

// Runs of blanks count as one separator: " a  b" gives "a" and "b", and text of blanks alone gives
// no words.
std::vector<std::string> SplitAtBlanks(std::string_view text) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
    if (i > start) words.emplace_back(text.substr(start, i - start));
  }
  return words;
}

void Reap(pid_t pid) {
  int status = 0;
  // A signal can break off the wait before the child has exited, so EINTR waits again; any other
  // failure ends the loop.
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

// Waits for the handler off the caller's thread: a browser started by xdg-open may keep
// it running for as long as the browser is open.
void ReapInBackground(pid_t pid) {
  try {
    std::thread(Reap, pid).detach();
  } catch (...) {
    Reap(pid);  // no thread to spare: wait here rather than leave a zombie
  }
}

// ok records whether init succeeded, since only an initialised object may be used or destroyed;
// ShellExecuteA tests it before going on.
struct SpawnActions {
  posix_spawn_file_actions_t actions;
  bool ok;
  SpawnActions() : ok(posix_spawn_file_actions_init(&actions) == 0) {}
  ~SpawnActions() {
    if (ok) posix_spawn_file_actions_destroy(&actions);
  }
};

struct SpawnAttributes {
  posix_spawnattr_t attributes;
  bool ok;
  SpawnAttributes() : ok(posix_spawnattr_init(&attributes) == 0) {}
  ~SpawnAttributes() {
    if (ok) posix_spawnattr_destroy(&attributes);
  }
};

HINSTANCE ErrorFromErrno(int error) {
  switch (error) {
    case ENOENT:
      return SE_ERR_NOASSOC;
    case EACCES:
    case EPERM:
      return SE_ERR_ACCESSDENIED;
    default:
      return SE_ERR_OOM;
  }
}

}  // namespace

HINSTANCE ShellExecuteA(HWND /*owner*/, const char* verb, const char* file, const char* parameters,
                        const char* directory, int /*showCommand*/) noexcept {
  try {
    if (verb && *verb && std::string_view(verb) != "open") return SE_ERR_NOASSOC;
    if (!file || !*file) return SE_ERR_FNF;

    std::vector<std::string> args{"xdg-open", file[0] == '-' ? std::string("./") + file : std::string(file)};
    if (parameters && *parameters) {
      for (std::string& word : SplitAtBlanks(parameters)) args.push_back(std::move(word));
    }
    // The pointers lead into the strings of args, so args must stay alive and unchanged until the
    // spawn; the null entry ends the vector.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    SpawnActions actions;
    SpawnAttributes attributes;
    if (!actions.ok || !attributes.ok) return SE_ERR_OOM;
    if (directory && *directory) {
      struct stat st {};
      if (::stat(directory, &st) != 0 || !S_ISDIR(st.st_mode)) return SE_ERR_PNF;
      if (posix_spawn_file_actions_addchdir_np(&actions.actions, directory) != 0) return SE_ERR_OOM;
    }
    // The handler starts with no signals blocked, whatever the calling thread blocks.
    sigset_t none;
    sigemptyset(&none);
    if (posix_spawnattr_setsigmask(&attributes.attributes, &none) != 0 ||
        posix_spawnattr_setflags(&attributes.attributes, POSIX_SPAWN_SETSIGMASK) != 0)
      return SE_ERR_OOM;

    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &actions.actions, &attributes.attributes, argv.data(), environ);
    // posix_spawnp returns its error number instead of setting errno.
    if (rc != 0) return ErrorFromErrno(rc);
    ReapInBackground(pid);
    return SE_SUCCESS;
  } catch (...) {
    return SE_ERR_OOM;
  }
}

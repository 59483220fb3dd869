// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tts/SpeechStatus.h"

#include <array>
#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/com/com.h"

namespace tts {
namespace {

// Keeps one process-wide speech status behind a mutex and tells a single listener of changes. The
// two report functions copy the stored status, overwrite their own fields and pass the copy to
// Publish, which drops an equal one and otherwise stores it and posts it to the listener's
// apartment. Posting happens under the lock, so posts are made in the order of the changes.
struct Listener {
  std::mutex mutex;
  std::function<void(const SpeechStatus&)> listener;
  std::shared_ptr<Apartment> apartment;
  SpeechStatus status;
  // Indexed by the DispatcherProblem value: textNotEnded is 5 and takes the last slot, so a
  // further enumerator needs a larger array.
  std::array<bool, 6> said{};
};
Listener& Status() {
  static auto* l = new Listener;  // never destroyed: engines may report while the process exits
  return *l;
}

// Under the lock.
void Publish(Listener& l, const SpeechStatus& next) {
  if (l.status == next) return;
  l.status = next;
  if (l.listener && l.apartment) l.apartment->Post([listener = l.listener, next] { listener(next); });
}

}  // namespace

const char* DispatcherProblemText(DispatcherProblem problem) {
  switch (problem) {
    case DispatcherProblem::none:
      return "speech-dispatcher speaks";
    case DispatcherProblem::cannotStart:
      return "speech-dispatcher cannot be started or reached";
    case DispatcherProblem::notAnswering:
      return "speech-dispatcher does not answer";
    case DispatcherProblem::dummyOnly:
      return "speech-dispatcher has only its dummy output module";
    case DispatcherProblem::textNotBegun:
      return "speech-dispatcher does not begin a text";
    case DispatcherProblem::textNotEnded:
      return "speech-dispatcher does not end a text";
  }
  // Reached only by a value outside the enumerators, as each of them returns above.
  return "speech-dispatcher cannot speak";
}

void SetSpeechStatusListener(std::function<void(const SpeechStatus&)> listener) {
  Listener& l = Status();
  std::lock_guard lock(l.mutex);
  l.listener = std::move(listener);
  l.apartment = l.listener ? CoGetApartment() : nullptr;
  // The lambda owns copies of the listener and the status, so it runs without the lock, and a
  // listener replaced meanwhile can still receive this post.
  if (l.listener && l.apartment) l.apartment->Post([listener = l.listener, status = l.status] { listener(status); });
}

SpeechStatus CurrentSpeechStatus() {
  Listener& l = Status();
  std::lock_guard lock(l.mutex);
  return l.status;
}

void ReportSpeechPath(bool throughServer, DispatcherProblem problem, bool noOwnVoice) {
  Listener& l = Status();
  std::lock_guard lock(l.mutex);
  const auto index = static_cast<std::size_t>(problem);
  if (problem != DispatcherProblem::none && !l.said[index]) {
    l.said[index] = true;
    std::fprintf(
        stderr, "tumblewick: %s; %s\n", DispatcherProblemText(problem),
        noOwnVoice ? "no voice of the program's own can speak instead" : "speaking with the program's own voice");
  }
  // Starting from the stored status keeps soundFailed, which ReportSoundOutput sets, across path
  // reports.
  SpeechStatus next = l.status;
  next.reported = true;
  next.throughServer = throughServer;
  next.problem = problem;
  next.noOwnVoice = noOwnVoice;
  Publish(l, next);
}

void ReportSoundOutput(bool heard) {
  Listener& l = Status();
  std::lock_guard lock(l.mutex);
  SpeechStatus next = l.status;
  next.reported = true;
  next.soundFailed = !heard;
  Publish(l, next);
}

}  // namespace tts

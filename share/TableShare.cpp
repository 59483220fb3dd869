// SPDX-License-Identifier: GPL-3.0-or-later
#include "share/TableShare.h"

#include <QCoreApplication>

#include <cstdlib>
#include <utility>

#include "share/Webhook.h"

namespace share {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("Share", text); }

// The spoken phrase as the status line shows it: a capital first, a full stop last.
QString AsStatus(const QString& spoken) {
  // front() must not be called on an empty string, so that goes back as it is. 'no roll yet'
  // becomes 'No roll yet.'
  if (spoken.isEmpty()) return spoken;
  return spoken.front().toUpper() + spoken.mid(1) + QLatin1Char('.');
}

// An unset variable gives an empty string, which the Poster takes to mean the system's store.
std::string TestCaFile() {
  const char* file = std::getenv(kTestCaVariable);
  return file ? std::string(file) : std::string();
}

}  // namespace

// Without a chat poster_ stays null, and the other methods take that as sharing being off; chat_
// is read only where poster_ is known to be set.
TableShare::TableShare(std::optional<ChatSettings> chat, QString problem, Ports ports, PostTimes times)
    : chat_(std::move(chat)), problem_(std::move(problem)), ports_(std::move(ports)), giveUp_(times.giveUp) {
  if (!chat_) return;
  // Reports come on the poster's thread and are handed to this one; the poster goes before this
  // object does and reports nothing once it has begun to go.
  poster_ = std::make_unique<Poster>(
      chat_->url.toStdString(),
      [this](const PostResult& result) {
        // The result is copied, since the reference may not outlive the call. With this as the
        // context object, Qt drops a report still queued when the object dies.
        QMetaObject::invokeMethod(
            this, [this, result] { Reported(result); }, Qt::QueuedConnection);
      },
      times, TestCaFile());
}

TableShare::~TableShare() { poster_.reset(); }

// Ids are never reused and records never erased, so a late report or a later key press still finds
// its record and state.
std::uint64_t TableShare::NewRecord(const QString& text) {
  const std::uint64_t id = nextId_++;
  records_[id] = Record{text, State::unsent};
  return id;
}

void TableShare::Rolled(const QString& line) {
  const std::uint64_t id = NewRecord(line);
  // Entered even when nothing is posted, so that counting back from the newest entry stays right
  // for ShareKey.
  entries_.push_back(id);
  if (poster_ && chat_->post == PostWhen::everyRoll) Send(id, ports_.tell);
}

void TableShare::Answered(const QString& text) { answer_ = NewRecord(text); }

// Needs poster_ set and an id from NewRecord. True means only that the post was queued; how it
// ended comes later, through Reported.
bool TableShare::Send(std::uint64_t id, const std::function<void(const QString&)>& say) {
  Record& record = records_[id];
  if (!poster_->Post(id, PostBody(chat_->format, chat_->name, record.text))) {
    record.state = State::failed;
    const QString spoken = Tr(QT_TRANSLATE_NOOP("Share", "not shared: too many rolls are waiting for the chat"));
    if (say) say(spoken);
    if (ports_.status) ports_.status(AsStatus(spoken));
    return false;
  }
  // A quick report cannot be overwritten here: it waits in this thread's event loop until this
  // call has returned.
  record.state = State::waiting;
  if (ports_.status) ports_.status(Tr(QT_TRANSLATE_NOOP("Share", "Sharing with the table…")));
  return true;
}

void TableShare::ShareKey(const Heard& heard) {
  if (!poster_) {
    if (problem_.isEmpty())
      return ports_.answer(Tr(QT_TRANSLATE_NOOP("Share", "not shared: no chat is set up in the settings file")));
    //: %1: why the chat's address in the settings file is not used.
    return ports_.answer(Tr(QT_TRANSLATE_NOOP("Share", "not shared: %1")).arg(problem_));
  }
  std::optional<std::uint64_t> id;
  if (heard.answer && answer_) {
    id = answer_;
  } else if (heard.fromNewest) {
    // With 5 entries, fromNewest 1 gives 5 - 1 - 1 = 3, the second newest. An entry older than
    // this session gives a negative index.
    const int index = static_cast<int>(entries_.size()) - 1 - *heard.fromNewest;
    // The text must match too, else the position belongs to another entry. The line is then looked
    // up in unwritten_, so a second press finds the same record and its state instead of posting
    // again.
    if (index >= 0 && records_[entries_[static_cast<std::size_t>(index)]].text == heard.line)
      id = entries_[static_cast<std::size_t>(index)];
    else if (const auto known = unwritten_.find(heard.line); known != unwritten_.end())
      id = known->second;
    else
      id = unwritten_[heard.line] = NewRecord(heard.line);  // an entry this session did not write
  }
  if (!id) return ports_.answer(Tr(QT_TRANSLATE_NOOP("Share", "no roll yet")));
  // Only unsent and failed records go on to Send, so a failed post can be tried again by the key.
  switch (records_[*id].state) {
    case State::posted:
      return ports_.answer(Tr(QT_TRANSLATE_NOOP("Share", "already shared")));
    case State::waiting:
      return ports_.answer(Tr(QT_TRANSLATE_NOOP("Share", "being shared")));
    case State::unsent:
    case State::failed:
      break;
  }
  // 'shared' is said once the post is queued, before the chat has answered. When Send returns
  // false it has already given the reason through the same port.
  if (Send(*id, ports_.answer)) ports_.answer(Tr(QT_TRANSLATE_NOOP("Share", "shared")));
}

void TableShare::Failed(const QString& spoken, const QString& why) {
  if (ports_.status) ports_.status(AsStatus(spoken));
  //: On standard error; %1: the chat's host (never its whole address), %2: what happened.
  if (ports_.error)
    ports_.error(QStringLiteral("tumblewick: ") +
                 Tr(QT_TRANSLATE_NOOP("Share", "the chat at %1: %2")).arg(chat_->host, why));
  // Only the speech is held back; the status line and standard error get each failure. The whole
  // phrase is compared, so HTTP 403 followed by 404 is said twice, but 404 followed by 404 once.
  if (failureSaid_ == spoken) return;
  failureSaid_ = spoken;
  if (ports_.tell) ports_.tell(spoken);
}

void TableShare::Reported(const PostResult& result) {
  // find, not [], so an unknown id does not create an empty record.
  const auto found = records_.find(result.id);
  if (found == records_.end()) return;
  Record& record = found->second;
  switch (result.outcome) {
    case PostResult::Outcome::posted:
      record.state = State::posted;
      // A success ends the run of failures: the next one is spoken even if it repeats the last
      // phrase.
      failureSaid_.clear();
      if (ports_.status) ports_.status(Tr(QT_TRANSLATE_NOOP("Share", "Shared with the table.")));
      return;
    case PostResult::Outcome::gaveUp:
      record.state = State::failed;
      return Failed(Tr(QT_TRANSLATE_NOOP("Share", "not shared: the chat did not answer")),
                    //: On standard error, after the chat's host; %1: the seconds waited.
                    Tr(QT_TRANSLATE_NOOP("Share", "no answer within %1 seconds; a roll was not shared"))
                        .arg(std::chrono::duration_cast<std::chrono::seconds>(giveUp_).count()));
    case PostResult::Outcome::refused: {
      // A status of 0 means no HTTP answer came, so the address is blamed instead of the chat.
      record.state = State::failed;
      //: %1: the chat's answer, an HTTP status such as 404.
      const QString spoken =
          result.status > 0
              ? Tr(QT_TRANSLATE_NOOP("Share", "not shared: the chat refused it (HTTP %1)")).arg(result.status)
              : Tr(QT_TRANSLATE_NOOP("Share", "not shared: the chat's address cannot be used"));
      return Failed(spoken, spoken);
    }
    case PostResult::Outcome::unverified: {
      record.state = State::failed;
      const QString spoken = Tr(QT_TRANSLATE_NOOP("Share", "not shared: the chat's certificate could not be verified"));
      return Failed(spoken, spoken);
    }
  }
}

}  // namespace share

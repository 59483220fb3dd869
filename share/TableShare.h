// SPDX-License-Identifier: GPL-3.0-or-later
// The rolls shared with the table's chat: each history entry posted as it is written (or only
// by the share key, as the settings choose), what the key says, what is said and shown when the
// chat does not take a post. Lives on the window's thread; the posting itself runs on the
// Poster's thread, whose reports come back here through the event loop. Widget-free.
//
// Spoken as little as possible: a roll that is posted says nothing; the key says 'shared' or why
// not; a post the chat does not take is said once ('not shared: the chat did not answer'), and
// not again while the chat goes on failing the same way. The status line shows the state of the
// last post. A roll is never posted twice: the key on a roll posted or on its way says so.
#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "share/ChatSettings.h"
#include "share/Poster.h"

namespace share {

// The environment variable that names a file of certificates to verify the chat with instead of
// the system's store: for tests with a certificate authority of their own.
inline constexpr char kTestCaVariable[] = "TUMBLEWICK_SHARE_CA_FILE";

class TableShare : public QObject {
 public:
  struct Ports {
    std::function<void(const QString&)> answer;  // a key's answer: cuts off what is said
    std::function<void(const QString&)> tell;    // said after what is being said
    std::function<void(const QString&)> status;  // the status line's part about sharing; empty for none
    std::function<void(const QString&)> error;   // a line for standard error
  };

  // chat: where to post, or none (problem: why, as ChatSetup gives it). The certificates are
  // the system's unless kTestCaVariable names a file.
  TableShare(std::optional<ChatSettings> chat, QString problem, Ports ports, PostTimes times = {});
  ~TableShare() override;

  bool Enabled() const { return poster_ != nullptr; }

  // A new history entry: posted at once when every roll is.
  void Rolled(const QString& line);
  // An answer of odds: posted only by the key.
  void Answered(const QString& text);

  // What the share key acts on: the history entry last heard or read (counted from the newest,
  // 0 for it, with its line), or the answer of odds that stands in the status line.
  struct Heard {
    std::optional<int> fromNewest;
    QString line;
    bool answer = false;
  };
  // The share key: posts what was heard and says 'shared', or says why not.
  void ShareKey(const Heard& heard);

 private:
  enum class State { unsent, waiting, posted, failed };
  struct Record {
    QString text;  // the line or answer as written
    State state = State::unsent;
  };

  std::uint64_t NewRecord(const QString& text);
  // Hands the record to the poster; false (and said, through say) when too many posts wait.
  bool Send(std::uint64_t id, const std::function<void(const QString&)>& say);
  void Reported(const PostResult& result);
  // A post not taken: said unless the same was said since the last post that was taken.
  void Failed(const QString& spoken, const QString& why);

  std::optional<ChatSettings> chat_;
  QString problem_;
  Ports ports_;
  std::chrono::milliseconds giveUp_;
  std::map<std::uint64_t, Record> records_;
  std::vector<std::uint64_t> entries_;          // this session's history entries, oldest first
  std::optional<std::uint64_t> answer_;         // the last answer of odds
  std::map<QString, std::uint64_t> unwritten_;  // entries this session did not write, by their line
  std::uint64_t nextId_ = 1;
  QString failureSaid_;             // the failure said since the last post taken
  std::unique_ptr<Poster> poster_;  // last: gone first, so no report comes after the rest
};

}  // namespace share

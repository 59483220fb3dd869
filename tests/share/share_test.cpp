// SPDX-License-Identifier: GPL-3.0-or-later
// The share layer against a chat of our own: an HTTPS server on the loopback address with a
// certificate authority made for the run (tests/support/chat_server.py), which logs every post
// and answers each path as its last part says ('/hooks/500-204': 500, then 204).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "share/ChatSettings.h"
#include "share/Poster.h"
#include "share/TableShare.h"
#include "share/Webhook.h"
#include "temp.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using share::PostResult;

// The chat of our own, for the whole program. Started with fork and exec (which ThreadSanitizer
// follows), its standard input kept open: the server ends when it closes.
class ChatServer {
 public:
  // The parent learns from the child's output when it can be used: a line "port N" sets port_, a
  // line starting with "ca" sets ca_ and caKnown_. Failure here throws nothing; it leaves one of
  // the two unset, so callers must check Up() before they use Url() or Ca().
  explicit ChatServer(bool plain = false) : plain_(plain) {
    int toChild[2], fromChild[2];
    // O_CLOEXEC closes the pipe ends the child inherits once execl succeeds, while the dup2 copies
    // on descriptors 0 and 1 stay open. Without it the child would hold the write end of its own
    // standard input and would not see it close when the parent closes in_.
    if (::pipe2(toChild, O_CLOEXEC) != 0 || ::pipe2(fromChild, O_CLOEXEC) != 0) return;
    // The string is built before the fork, so that the child calls nothing but dup2, execl and
    // _exit and allocates no memory in a process that may have had other threads.
    const std::string dir = dir_.path().string();
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(toChild[0], 0);
      ::dup2(fromChild[1], 1);
      ::execl("/usr/bin/python3", "python3", TW_CHAT_SERVER, dir.c_str(), plain ? "--plain" : nullptr, nullptr);
      ::_exit(127);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    in_ = toChild[1];
    out_ = fromChild[0];
    std::string text;
    // The two lines may come in either order and in pieces. The 30 seconds bound each poll, not
    // the whole loop; a timeout, an error or the end of the output leaves the loop with Up() still
    // false.
    while (port_ == 0 || !caKnown_) {
      pollfd ready{out_, POLLIN, 0};
      char buffer[256];
      if (::poll(&ready, 1, 30000) <= 0) break;
      const ssize_t n = ::read(out_, buffer, sizeof buffer);
      if (n <= 0) break;
      text.append(buffer, static_cast<std::size_t>(n));
      // Takes out whole lines alone. What follows the last newline stays in text, so a port number
      // split over two reads is not parsed until its line is complete.
      for (std::size_t end; (end = text.find('\n')) != std::string::npos; text.erase(0, end + 1)) {
        const std::string line = text.substr(0, end);
        if (line.rfind("port ", 0) == 0) port_ = std::stoi(line.substr(5));
        // A bare "ca" counts as an answer too and leaves ca_ empty, which is why caKnown_ is kept
        // apart from ca_. For "ca x" the size is 4, so substr(3) gives "x".
        if (line.rfind("ca", 0) == 0) {
          ca_ = line.size() > 3 ? line.substr(3) : std::string();
          caKnown_ = true;
        }
      }
    }
  }
  // Closing in_ is the request to end. The server then has 100 waits of 50 ms, about 5 seconds,
  // before it is killed. Both ways end in waitpid, so no zombie is left, and dir_ is destroyed
  // after this body, when the server no longer writes there.
  ~ChatServer() {
    if (in_ >= 0) ::close(in_);
    if (out_ >= 0) ::close(out_);
    // pid_ is still -1 if a pipe or the fork failed. Going on would be harmful: waitpid(-1) takes
    // any child, and kill(-1) signals every process the user may signal.
    if (pid_ <= 0) return;
    for (int i = 0; i < 100; ++i) {
      if (::waitpid(pid_, nullptr, WNOHANG) == pid_) return;
      QTest::qSleep(50);
    }
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  bool Up() const { return port_ != 0 && caKnown_; }
  std::string Url(const std::string& path) const {
    return std::string(plain_ ? "http" : "https") + "://127.0.0.1:" + std::to_string(port_) + path;
  }
  const std::string& Ca() const { return ca_; }
  // Posts to path from now on answer as to other.
  void Switch(const std::string& path, const std::string& other) {
    // One command to a line, with blanks between its words, so neither path nor other may hold a
    // blank or a newline.
    const std::string line = "switch " + path + " " + other + "\n";
    if (::write(in_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) ADD_FAILURE() << "switch not sent";
    // Its answer, once it has taken effect.
    std::string text;
    // The newline is part of the text looked for, so the answer for a longer path that begins with
    // this one does not match, nor does a line only half read. The 10 second bound starts anew
    // with each read.
    while (text.find("switched " + path + "\n") == std::string::npos) {
      pollfd ready{out_, POLLIN, 0};
      char buffer[256];
      if (::poll(&ready, 1, 10000) <= 0) return ADD_FAILURE() << "the server did not take the switch";
      const ssize_t n = ::read(out_, buffer, sizeof buffer);
      if (n <= 0) return ADD_FAILURE() << "the server ended";
      text.append(buffer, static_cast<std::size_t>(n));
    }
  }
  // The posts to path logged so far, in the order they came.
  std::vector<json> Posts(const std::string& path) const {
    // Reads the log from its start on each call, so the counts cover everything since the server
    // began. That lets tests call it again and again while they wait.
    std::vector<json> posts;
    std::ifstream in(dir_ / "posts.jsonl");
    for (std::string line; std::getline(in, line);) {
      // With exceptions turned off, a line the server has only half written parses to a discarded
      // value. That is not an object, so it is skipped now and found by a later call.
      const json post = json::parse(line, nullptr, false);
      if (post.is_object() && post["path"] == path) posts.push_back(post);
    }
    return posts;
  }

 private:
  bool plain_ = false;
  test_support::TempDir dir_;
  pid_t pid_ = -1;
  int in_ = -1;
  int out_ = -1;
  int port_ = 0;
  bool caKnown_ = false;
  std::string ca_;
};

// Started at the first use and ended at program exit. As the tests share its log and its progress
// through each path's answers, each test must post to paths of its own; a path used twice would
// upset the counts.
ChatServer& Server() {
  static ChatServer server;
  return server;
}

// Short times, so that a test of giving up takes a second or two.
share::PostTimes ShortTimes() {
  // The numbers depend on each other. Two hung attempts of 1500 ms and a wait of 200 ms make 3200
  // ms, inside the 4000 ms of giveUp, so a hung chat sees the two requests the tests expect. Both
  // retry waits are below the 300 ms and 1000 ms the chat asks for, so a gap that long cannot come
  // from them.
  share::PostTimes times;
  times.connect = 1000ms;
  times.attempt = 1500ms;  // ample for a handshake on a loaded machine: a hung chat is what times out
  times.giveUp = 4000ms;
  times.firstRetry = 50ms;
  times.longestRetry = 200ms;
  return times;
}

// The results a Poster reported, from its thread.
class Results {
 public:
  // The returned function keeps a pointer to this object, so a Results must outlive its Poster and
  // must not move. The tests declare it before the poster, which makes it go last.
  share::Poster::Report Report() {
    return [this](const PostResult& result) {
      const std::lock_guard lock(mutex_);
      results_.push_back(result);
      changed_.notify_all();
    };
  }
  // Returns a copy of what has come so far, which may be fewer than count when the bound runs out,
  // so callers check the size before they index. The predicate also covers results that arrived
  // before the call.
  std::vector<PostResult> Wait(std::size_t count, std::chrono::milliseconds bound = 20s) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, bound, [&] { return results_.size() >= count; });
    return results_;
  }

 private:
  // Guards results_, which the poster's thread appends to while the test's thread reads it.
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<PostResult> results_;
};

// The log holds the posted body as a string inside its own JSON, hence the second parse. A body
// that is not valid JSON throws and so fails the test.
json Body(const json& post) { return json::parse(post["body"].get<std::string>()); }

// ---- What is posted ------------------------------------------------------------------------

TEST(WebhookTest, OnlyHttpsOrPlainHttpToThisComputer) {
  struct Case {
    const char* url;
    bool allowed;
    const char* host;
  };
  const Case cases[] = {
      {"https://discord.com/api/webhooks/1/secret", true, "discord.com"},
      {"https://hooks.slack.com/services/T/B/secret", true, "hooks.slack.com"},
      {"http://127.0.0.1:8080/hook", true, "127.0.0.1"},
      {"http://127.1.2.3/hook", true, "127.1.2.3"},
      {"http://localhost/hook", true, "localhost"},
      {"http://[::1]:9000/hook", true, "::1"},
      {"http://chat.example.org/hook", false, "chat.example.org"},
      {"http://127.0.0.1.example.org/hook", false, "127.0.0.1.example.org"},
      {"http://10.0.0.1/hook", false, "10.0.0.1"},
      {"ftp://example.org/hook", false, "example.org"},
      {"discord.com/api/webhooks/1/secret", false, ""},
      {"", false, ""},
  };
  for (const Case& c : cases) {
    const share::CheckedUrl checked = share::CheckWebhookUrl(QString::fromLatin1(c.url));
    EXPECT_EQ(checked.error.isEmpty(), c.allowed) << c.url << ": " << checked.error.toStdString();
    EXPECT_EQ(checked.host.toStdString(), c.host) << c.url;
    // This matters for the row without a scheme, which is refused although its text contains the
    // word: the error has to explain itself without quoting the address.
    EXPECT_FALSE(checked.error.contains(QLatin1String("secret"))) << "the address is never repeated";
  }
}

// Each form as the chat receives it, field by field, through the real poster and server.
TEST(PostsTest, EachFormArrivesFieldByField) {
  ASSERT_TRUE(Server().Up());
  const QString line = QStringLiteral("8d10>=7 fireball & co rolled 4 successes [7, 2, 10, 6, 9, 1, 7, 3]");
  const std::string text = "Aria: 8d10>=7 fireball & co rolled 4 successes [7, 2, 10, 6, 9, 1, 7, 3]";
  struct Case {
    share::Format format;
    QString name;
    json expected;
  };
  // The name's outer blanks are trimmed, and an empty name drops both the username field and the
  // "Aria: " prefix. Only the slack form escapes & and >; the other two carry them as they are.
  const Case cases[] = {
      {share::Format::discord, QStringLiteral(" Aria "), {{"content", text}, {"username", "Aria"}}},
      {share::Format::discord, QString(), {{"content", line.toStdString()}}},
      {share::Format::slack,
       QStringLiteral("Aria"),
       {{"text", "Aria: 8d10&gt;=7 fireball &amp; co rolled 4 successes [7, 2, 10, 6, 9, 1, 7, 3]"}}},
      {share::Format::json, QStringLiteral("Aria"), {{"text", text}, {"name", "Aria"}, {"line", line.toStdString()}}},
  };
  Results results;
  share::Poster poster(Server().Url("/forms/204"), results.Report(), ShortTimes(), Server().Ca());
  std::uint64_t id = 0;
  for (const Case& c : cases) ASSERT_TRUE(poster.Post(++id, share::PostBody(c.format, c.name, line)));
  const std::vector<PostResult> done = results.Wait(std::size(cases));
  ASSERT_EQ(done.size(), std::size(cases));
  const std::vector<json> posts = Server().Posts("/forms/204");
  ASSERT_EQ(posts.size(), std::size(cases));
  // Results, logged posts and cases are matched by index alone, which holds because one poster
  // sends its posts in the order they were given.
  for (std::size_t i = 0; i < posts.size(); ++i) {
    EXPECT_EQ(done[i].outcome, PostResult::Outcome::posted);
    EXPECT_EQ(done[i].status, 204);
    EXPECT_EQ(posts[i]["type"], "application/json");
    const json body = Body(posts[i]);
    EXPECT_EQ(body, cases[i].expected) << "form " << i << ": " << body.dump();
  }
}

TEST(PostsTest, LongContentIsCutForDiscordAndUnicodeKept) {
  // The line has 20 + 3000 + 1 = 3021 characters, enough to pass Discord's limit but not to be cut
  // in the slack form below.
  const QString line = QStringLiteral("1000d6 rolled 3500 [") + QStringLiteral("6, ").repeated(1000) + QChar(']');
  const json discord = json::parse(share::PostBody(share::Format::discord, QStringLiteral("Zoë"), line));
  const std::string content = discord["content"];
  // The length is counted in QString's UTF-16 units, not in the bytes of the UTF-8 content, and
  // the closing ellipsis is counted within the limit.
  EXPECT_EQ(QString::fromStdString(content).size(), share::kDiscordMaxContent);
  EXPECT_TRUE(QString::fromStdString(content).endsWith(QChar(0x2026)));
  EXPECT_EQ(discord["username"], "Zoë");
  const json slack = json::parse(share::PostBody(share::Format::slack, QStringLiteral("Zoë"), line));
  EXPECT_EQ(QString::fromStdString(slack["text"].get<std::string>()), QStringLiteral("Zoë: ") + line);
}

// ---- What the chat answers -------------------------------------------------------------------

TEST(PosterTest, EveryAnswerOfTheChat) {
  ASSERT_TRUE(Server().Up());
  struct Case {
    // The path's last part is the script of answers, one for each request: "500-503-204" fails
    // twice and then accepts, so requests is 3. When the script runs out its last answer is
    // repeated, which is how "500" keeps failing.
    const char* path;
    PostResult::Outcome outcome;
    long status;
    std::size_t requests;           // how many reached the chat (at least, for a post given up)
    std::chrono::milliseconds gap;  // at least between the first two
  };
  const Case cases[] = {
      {"/answers/204", PostResult::Outcome::posted, 204, 1, 0ms},
      {"/answers/200", PostResult::Outcome::posted, 200, 1, 0ms},
      {"/answers/429-204", PostResult::Outcome::posted, 204, 2, 300ms},    // the body's retry_after
      {"/answers/429h-204", PostResult::Outcome::posted, 204, 2, 1000ms},  // the header's Retry-After
      {"/answers/500-503-204", PostResult::Outcome::posted, 204, 3, 0ms},
      {"/answers/close-204", PostResult::Outcome::posted, 204, 2, 0ms},
      {"/answers/hang-204", PostResult::Outcome::posted, 204, 2, 0ms},  // the attempt's timeout
      {"/answers/404", PostResult::Outcome::refused, 404, 1, 0ms},
      {"/answers/400", PostResult::Outcome::refused, 400, 1, 0ms},
      {"/answers/500", PostResult::Outcome::gaveUp, 0, 2, 0ms},
      {"/answers/hang", PostResult::Outcome::gaveUp, 0, 2, 0ms},
      {"/answers/close", PostResult::Outcome::gaveUp, 0, 2, 0ms},
  };
  // One poster each, all at once: each chat's answers are its own.
  std::vector<std::unique_ptr<Results>> results;
  std::vector<std::unique_ptr<share::Poster>> posters;
  for (const Case& c : cases) {
    // Held by pointer because the poster's report function keeps the address of its Results, which
    // must not change as the vector grows.
    results.push_back(std::make_unique<Results>());
    posters.push_back(
        std::make_unique<share::Poster>(Server().Url(c.path), results.back()->Report(), ShortTimes(), Server().Ca()));
    ASSERT_TRUE(posters.back()->Post(
        7, share::PostBody(share::Format::json, QStringLiteral("Aria"), QStringLiteral("1d20 rolled 13"))));
  }
  // Waiting for them one by one costs no more than the slowest, since all the posters are already
  // running.
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const std::vector<PostResult> done = results[i]->Wait(1);
    ASSERT_EQ(done.size(), 1u) << c.path;
    EXPECT_EQ(done[0].id, 7u) << c.path;
    EXPECT_EQ(done[0].outcome, c.outcome) << c.path;
    // The status column is only a filler for a post given up, where the last attempt may have had
    // no answer at all.
    if (c.outcome != PostResult::Outcome::gaveUp) {
      EXPECT_EQ(done[0].status, c.status) << c.path;
    }
    const std::vector<json> posts = Server().Posts(c.path);
    if (c.outcome == PostResult::Outcome::gaveUp)
      EXPECT_GE(posts.size(), c.requests) << c.path << ": tried again until given up";
    else
      EXPECT_EQ(posts.size(), c.requests) << c.path << ": no post twice once the chat took it";
    // An attempt may fail before its post reaches the chat (a connection refused or slow).
    EXPECT_GE(static_cast<std::size_t>(done[0].attempts), posts.size()) << c.path;
    for (const json& post : posts) EXPECT_EQ(Body(post)["line"], "1d20 rolled 13") << c.path;
    if (c.gap > 0ms && posts.size() >= 2) {
      // The server's own clock times both posts, in seconds. The allowance of 0.02 turns the 300
      // ms row into at least 0.28 s, so that rounding or a slightly early timer does not fail the
      // test.
      const double gap = posts[1]["time"].get<double>() - posts[0]["time"].get<double>();
      EXPECT_GE(gap, static_cast<double>(c.gap.count()) / 1000.0 - 0.02) << c.path << ": the wait the chat asked for";
    }
  }
}

TEST(PosterTest, OrderKeptBehindAPostTriedAgain) {
  ASSERT_TRUE(Server().Up());
  Results results;
  share::Poster poster(Server().Url("/order/500-500-204"), results.Report(), ShortTimes(), Server().Ca());
  for (std::uint64_t id = 1; id <= 5; ++id)
    ASSERT_TRUE(poster.Post(id, share::PostBody(share::Format::slack, {}, QStringLiteral("roll %1").arg(id))));
  const std::vector<PostResult> done = results.Wait(5);
  ASSERT_EQ(done.size(), 5u);
  for (std::uint64_t id = 1; id <= 5; ++id) {
    EXPECT_EQ(done[id - 1].id, id);
    EXPECT_EQ(done[id - 1].outcome, PostResult::Outcome::posted);
  }
  std::vector<std::string> arrived;
  for (const json& post : Server().Posts("/order/500-500-204")) arrived.push_back(Body(post)["text"]);
  // Five posts make seven requests: the first is sent three times, for 500, 500 and 204, and the
  // others must wait behind it instead of overtaking it between attempts.
  EXPECT_EQ(arrived, (std::vector<std::string>{"roll 1", "roll 1", "roll 1", "roll 2", "roll 3", "roll 4", "roll 5"}));
}

TEST(PosterTest, QueueIsBoundedAndAHungChatDoesNotHoldTheStop) {
  ASSERT_TRUE(Server().Up());
  Results results;
  {
    share::PostTimes times = ShortTimes();
    // With a minute for an attempt and for giving up, the first post stays under way for the whole
    // test and nothing leaves the queue.
    times.attempt = times.giveUp = 60s;
    share::Poster poster(Server().Url("/bounded/hang"), results.Report(), times, Server().Ca());
    // The limit must include the post being sent. If that one were not counted, the poster's
    // thread could make room by taking it, and the extra post below would be accepted.
    for (std::size_t i = 0; i < share::kMaxWaitingPosts; ++i) EXPECT_TRUE(poster.Post(i, "{}"));
    EXPECT_FALSE(poster.Post(999, "{}")) << "one more than the queue holds is refused";
    // Waits until the chat has the request, so that the poster is destroyed in the middle of an
    // exchange and not before it has begun.
    ASSERT_TRUE(QTest::qWaitFor([] { return !Server().Posts("/bounded/hang").empty(); }, 20000));
  }  // stopped with the chat hung: returns, and reports nothing of the posts dropped
  EXPECT_TRUE(results.Wait(1, 200ms).empty());
}

TEST(PosterTest, CertificateVerifiedAgainstTheSystemsStore) {
  ASSERT_TRUE(Server().Up());
  Results results;
  // The test's certificate authority is not in the system's store.
  share::Poster poster(Server().Url("/unverified/204"), results.Report(), ShortTimes(), {});
  ASSERT_TRUE(poster.Post(1, "{}"));
  const std::vector<PostResult> done = results.Wait(1);
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0].outcome, PostResult::Outcome::unverified);
  EXPECT_TRUE(Server().Posts("/unverified/204").empty()) << "nothing reaches an unverified chat";
}

TEST(PosterTest, PlainHttpToTheLoopbackAddressAndTheProxyFromTheEnvironment) {
  // A server of its own without TLS, as the shared one speaks only HTTPS. It is declared first and
  // so outlives both posters.
  ChatServer plain(true);
  ASSERT_TRUE(plain.Up());
  // A proxy that answers nothing: this computer's own address is never sent through one.
  const test_support::ScopedEnv proxy("http_proxy", "http://127.0.0.1:9");
  const test_support::ScopedEnv secureProxy("https_proxy", "http://127.0.0.1:9");
  Results results;
  share::Poster poster(plain.Url("/plain/204"), results.Report(), ShortTimes(), {});
  ASSERT_TRUE(poster.Post(1, share::PostBody(share::Format::slack, {}, QStringLiteral("2d6 rolled 7"))));
  const std::vector<PostResult> done = results.Wait(1);
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0].outcome, PostResult::Outcome::posted);
  ASSERT_EQ(plain.Posts("/plain/204").size(), 1u);
  EXPECT_EQ(Body(plain.Posts("/plain/204")[0])["text"], "2d6 rolled 7");

  // Any other chat goes through the proxy the environment names (here the plain server, which
  // logs the tunnel asked for and refuses it).
  const std::string proxyUrl = plain.Url("");
  const test_support::ScopedEnv throughPlain("https_proxy", proxyUrl.c_str());
  // A no_proxy setting in the surrounding environment could exempt the chat's host, and then no
  // tunnel would be asked for.
  const test_support::ScopedEnv noProxy("no_proxy", nullptr);
  Results proxied;
  share::Poster away("https://chat.example.org/hooks/204", proxied.Report(), ShortTimes(), {});
  ASSERT_TRUE(away.Post(1, "{}"));
  // For an https address a client asks its proxy for a tunnel with CONNECT, host and port, 443
  // being the default. The log is the proof here; the outcome of the post is not looked at.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !plain.Posts("CONNECT chat.example.org:443").empty(); }, 20000))
      << "the proxy was asked for the chat";
}

// ---- The settings ----------------------------------------------------------------------------

TEST(ChatSettingsTest, TheShareSection) {
  using share::Format;
  using share::PostWhen;
  struct Case {
    std::vector<share::SectionLine> lines;
    bool chat;
    Format format;
    PostWhen post;
    int warnings;
  };
  const auto url = [](const char* value) {
    return share::SectionLine{2, QStringLiteral("url"), QString::fromLatin1(value)};
  };
  const auto line = [](const char* key, const char* value) {
    return share::SectionLine{3, QString::fromLatin1(key), QString::fromLatin1(value)};
  };
  // Without a format line the host decides: discord.com gives discord, the other hosts here slack.
  // Values are read without regard to case or doubled blanks. An unknown value or key costs one
  // warning each and keeps the chat, while a refused address costs the chat itself.
  const Case cases[] = {
      {{}, false, Format::discord, PostWhen::everyRoll, 0},
      {{url("https://discord.com/api/webhooks/1/s")}, true, Format::discord, PostWhen::everyRoll, 0},
      {{url("https://chat.example.org/hooks/s")}, true, Format::slack, PostWhen::everyRoll, 0},
      {{url("https://chat.example.org/hooks/s"), line("format", "JSON"), line("post", "on  key")},
       true,
       Format::json,
       PostWhen::onKey,
       0},
      {{url("https://discord.com/api/webhooks/1/s"), line("format", "irc"), line("post", "sometimes")},
       true,
       Format::discord,
       PostWhen::everyRoll,
       2},
      {{url("http://chat.example.org/hooks/s")}, false, Format::discord, PostWhen::everyRoll, 1},
      {{url("https://chat.example.org/hooks/s"), line("colour", "red")}, true, Format::slack, PostWhen::everyRoll, 1},
  };
  for (const Case& c : cases) {
    const share::ChatSetup setup = share::ReadChatSettings(c.lines, QStringLiteral("t.conf"));
    // Has to be an ASSERT, because the checks further down dereference setup.chat when a chat is
    // expected.
    ASSERT_EQ(setup.chat.has_value(), c.chat) << setup.warnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(static_cast<int>(setup.warnings.size()), c.warnings)
        << setup.warnings.join(QLatin1Char('\n')).toStdString();
    for (const QString& warning : setup.warnings) {
      EXPECT_TRUE(warning.startsWith(QLatin1String("tumblewick: t.conf:"))) << warning.toStdString();
      EXPECT_FALSE(warning.contains(QLatin1String("/hooks/s"))) << "the address is never printed";
    }
    if (!c.chat) continue;
    EXPECT_EQ(setup.chat->format, c.format);
    EXPECT_EQ(setup.chat->post, c.post);
  }
  // Besides the warning, a refused address leaves a problem text, which TableShare later repeats
  // to a user who presses the share key.
  const share::ChatSetup refused =
      share::ReadChatSettings({url("http://chat.example.org/hooks/s")}, QStringLiteral("t.conf"));
  EXPECT_TRUE(refused.problem.contains(QLatin1String("https"))) << refused.problem.toStdString();
}

// ---- What the window's keys and rolls make of it ------------------------------------------

struct Heard {
  QStringList answers, told, statuses, errors;
};

// The functions hold a reference to heard, so it must outlive the table they are given to. The
// lists have no lock, unlike Results, so the ports have to be called on the test's own thread.
share::TableShare::Ports PortsInto(Heard& heard) {
  share::TableShare::Ports ports;
  ports.answer = [&heard](const QString& text) { heard.answers.append(text); };
  ports.tell = [&heard](const QString& text) { heard.told.append(text); };
  ports.status = [&heard](const QString& text) { heard.statuses.append(text); };
  ports.error = [&heard](const QString& text) { heard.errors.append(text); };
  return ports;
}

// The json form is chosen because its text field holds the name and the line together, which is
// what Texts() reads back.
share::ChatSettings Chat(const std::string& path, share::PostWhen post) {
  share::ChatSettings chat;
  chat.url = QString::fromStdString(Server().Url(path));
  chat.host = QStringLiteral("127.0.0.1");
  chat.name = QStringLiteral("Aria");
  chat.format = share::Format::json;
  chat.post = post;
  return chat;
}

std::vector<std::string> Texts(const std::string& path) {
  std::vector<std::string> texts;
  for (const json& post : Server().Posts(path)) texts.push_back(Body(post)["text"]);
  return texts;
}

class TableShareTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes GoogleTest skip the test's body, so no test runs against a
  // server that did not start.
  void SetUp() override { ASSERT_TRUE(Server().Up()); }
  // TableShare has no parameter for a certificate authority, so the server's is handed over in the
  // environment. As a member it is set before SetUp and stays until the table, a local of the
  // test's body, is gone.
  test_support::ScopedEnv ca_{share::kTestCaVariable, Server().Ca().c_str()};
};

TEST_F(TableShareTest, EveryRollPostedSilentlyAndNeverTwice) {
  Heard heard;
  share::TableShare table(Chat("/table/204", share::PostWhen::everyRoll), {}, PortsInto(heard), ShortTimes());
  table.Rolled(QStringLiteral("1d20+5 adv rolled 19 [12 dropped, 19]"));
  table.Rolled(QStringLiteral("fireball 8d6 rolled 28 [2, 5, 3, 6, 1, 4, 3, 4]"));
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        // Each post's answer is reported on its own: the chat may hold the second text before
        // its answer has come back.
        return heard.statuses.count(QStringLiteral("Shared with the table.")) == 2 && Texts("/table/204").size() == 2;
      },
      20000));
  EXPECT_EQ(Texts("/table/204"), (std::vector<std::string>{"Aria: 1d20+5 adv rolled 19 [12 dropped, 19]",
                                                           "Aria: fireball 8d6 rolled 28 [2, 5, 3, 6, 1, 4, 3, 4]"}));
  EXPECT_TRUE(heard.answers.isEmpty() && heard.told.isEmpty()) << "a roll that was posted says nothing more";
  // The key on either roll: already there.
  table.ShareKey({0, QStringLiteral("fireball 8d6 rolled 28 [2, 5, 3, 6, 1, 4, 3, 4]"), false});
  // The first number counts back from the newest roll: 0 is the fireball, rolled last, and 1 the
  // roll before it.
  table.ShareKey({1, QStringLiteral("1d20+5 adv rolled 19 [12 dropped, 19]"), false});
  EXPECT_EQ(heard.answers, (QStringList{QStringLiteral("already shared"), QStringLiteral("already shared")}));
  // A post sent by mistake would need a moment to arrive, so the count is taken again only after a
  // pause.
  QTest::qWait(100);
  EXPECT_EQ(Texts("/table/204").size(), 2u);
}

TEST_F(TableShareTest, OnKeyOnlyTheRollHeardOrReadAndTheAnswerOfOdds) {
  Heard heard;
  share::TableShare table(Chat("/onkey/204", share::PostWhen::onKey), {}, PortsInto(heard), ShortTimes());
  table.ShareKey({});
  EXPECT_EQ(heard.answers, QStringList{QStringLiteral("no roll yet")});
  table.Rolled(QStringLiteral("2d6 rolled 7"));
  table.Rolled(QStringLiteral("1d20 rolled 13"));
  table.Answered(QStringLiteral("d20 plus 5 with advantage: 15 or more, 79.8 percent"));
  QTest::qWait(200);
  EXPECT_TRUE(Texts("/onkey/204").empty()) << "nothing posted before the key";
  table.ShareKey({1, QStringLiteral("2d6 rolled 7"), false});   // read back with Page Up
  table.ShareKey({1, QStringLiteral("2d6 rolled 7"), false});   // again, at once
  // The true makes the key share the latest answer of odds in place of the roll named beside it,
  // as the second text expected below shows.
  table.ShareKey({0, QStringLiteral("1d20 rolled 13"), true});  // the answer stands
  EXPECT_EQ(heard.answers, (QStringList{QStringLiteral("no roll yet"), QStringLiteral("shared"),
                                        QStringLiteral("being shared"), QStringLiteral("shared")}));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Texts("/onkey/204").size() == 2; }, 20000));
  EXPECT_EQ(
      Texts("/onkey/204"),
      (std::vector<std::string>{"Aria: 2d6 rolled 7", "Aria: d20 plus 5 with advantage: 15 or more, 79.8 percent"}));
  // An entry older than this session's (a history kept from before): shared once too.
  heard.answers.clear();
  // Only two rolls were made in this session, so index 5 matches none of them and the entry has to
  // be recognised in another way when the key is pressed again.
  table.ShareKey({5, QStringLiteral("1d6 rolled 4"), false});
  table.ShareKey({5, QStringLiteral("1d6 rolled 4"), false});
  ASSERT_EQ(heard.answers.size(), 2);
  EXPECT_EQ(heard.answers[0], QStringLiteral("shared"));
  // The exact wording is left open; what counts is that the second press does not announce a new
  // share.
  EXPECT_NE(heard.answers[1], QStringLiteral("shared"));
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        // The three statuses are those of the two earlier posts and this one. The chat may log a
        // post before its result is reported here, and "already shared" is expected only after
        // that report.
        return Texts("/onkey/204").size() == 3 && heard.statuses.count(QStringLiteral("Shared with the table.")) == 3;
      },
      20000));
  table.ShareKey({5, QStringLiteral("1d6 rolled 4"), false});
  EXPECT_EQ(heard.answers.last(), QStringLiteral("already shared"));
  EXPECT_EQ(Texts("/onkey/204").size(), 3u);
}

TEST_F(TableShareTest, GivenUpSaidOnceShownAndSharedAgainByTheKey) {
  Heard heard;
  share::PostTimes times = ShortTimes();
  times.giveUp = 3000ms;
  share::TableShare table(Chat("/dead/hang", share::PostWhen::everyRoll), {}, PortsInto(heard), times);
  table.Rolled(QStringLiteral("2d6 rolled 7"));
  table.Rolled(QStringLiteral("1d20 rolled 13"));
  const QString notShared = QStringLiteral("not shared: the chat did not answer");
  // Standard error gets one line for each post that failed, which makes it the sign that both are
  // finished; the spoken message comes once for the two.
  ASSERT_TRUE(QTest::qWaitFor([&] { return heard.errors.size() == 2; }, 20000));
  EXPECT_EQ(heard.told, QStringList{notShared}) << "said once for both";
  EXPECT_EQ(heard.statuses.last(), QStringLiteral("Not shared: the chat did not answer."));
  for (const QString& error : heard.errors) {
    EXPECT_TRUE(error.startsWith(QLatin1String("tumblewick: the chat at 127.0.0.1: "))) << error.toStdString();
    EXPECT_FALSE(error.contains(QLatin1String("/dead"))) << "standard error names the host alone";
  }
  // The chat answers again: the key shares the roll read, once.
  Server().Switch("/dead/hang", "204");
  table.ShareKey({1, QStringLiteral("2d6 rolled 7"), false});
  EXPECT_EQ(heard.answers, QStringList{QStringLiteral("shared")});
  // The last status was the failure's, so its change marks the success of the new post.
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return heard.statuses.last() == QStringLiteral("Shared with the table."); }, 20000));
  const std::vector<json> posts = Server().Posts("/dead/hang");
  ASSERT_FALSE(posts.empty());
  EXPECT_EQ(Body(posts.back())["text"], "Aria: 2d6 rolled 7");
  // A later failure is said again: the chat had taken a post since.
  Server().Switch("/dead/hang", "hang");
  table.Rolled(QStringLiteral("1d4 rolled 3"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return heard.told.size() == 2; }, 20000));
  EXPECT_EQ(heard.told.last(), notShared);
}

TEST_F(TableShareTest, RefusedAndUnsetChatsSayWhy) {
  Heard heard;
  {
    share::TableShare table(Chat("/gone/404", share::PostWhen::everyRoll), {}, PortsInto(heard), ShortTimes());
    table.Rolled(QStringLiteral("1d20 rolled 13"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !heard.told.isEmpty(); }, 20000));
    EXPECT_EQ(heard.told, QStringList{QStringLiteral("not shared: the chat refused it (HTTP 404)")});
  }
  share::TableShare none(std::nullopt, {}, PortsInto(heard));
  EXPECT_FALSE(none.Enabled());
  // Without a chat a roll passes in silence. The answers compared below hold one entry from each
  // table, both from the key.
  none.Rolled(QStringLiteral("1d20 rolled 13"));
  none.ShareKey({0, QStringLiteral("1d20 rolled 13"), false});
  // The expected text is taken from the check itself, so this test does not depend on its wording.
  const QString problem = share::CheckWebhookUrl(QStringLiteral("http://chat.example.org/x")).error;
  share::TableShare refused(std::nullopt, problem, PortsInto(heard));
  // Pressed with no roll at all: the reason the chat is missing goes before "no roll yet".
  refused.ShareKey({});
  EXPECT_EQ(heard.answers, (QStringList{QStringLiteral("not shared: no chat is set up in the settings file"),
                                        QStringLiteral("not shared: ") + problem}));
}

TEST_F(TableShareTest, StopsWhileTheChatHangs) {
  Heard heard;
  // Held by pointer so that the test can destroy the table at a chosen moment while heard lives on
  // to show late reports. The default times are used here, not the short ones.
  auto table = std::make_unique<share::TableShare>(Chat("/stop/hang", share::PostWhen::everyRoll), QString(),
                                                   PortsInto(heard), share::PostTimes{});
  table->Rolled(QStringLiteral("1d20 rolled 13"));
  ASSERT_TRUE(QTest::qWaitFor([] { return !Server().Posts("/stop/hang").empty(); }, 20000));
  table.reset();  // returns with the post hung; nothing is reported after
  // qWait processes events, so a report still queued for this thread would be delivered now and
  // show up in heard.
  QTest::qWait(100);
  EXPECT_TRUE(heard.told.isEmpty());
}

}  // namespace

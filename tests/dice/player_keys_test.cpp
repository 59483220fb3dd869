// SPDX-License-Identifier: GPL-3.0-or-later
// The player's own keys without a window: one table of key sequences over PlayerKeys with a
// voice, a speech and a settings file of the test's own. A row gives the voices, the keys, and
// everything that happened in order (R for a cut-off, "rate N" and "select NAME" for what the
// voice was told, the rest spoken), then what was kept in the settings file. Then the rate
// and voice steps themselves.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dice/play/PlayerKeys.h"
#include "dice/play/RollKeys.h"

namespace {

const char* const R = "<stop>";

// Speech, clock and voice in one log.
class Recorder final : public dice::RollOutput, public dice::RollClock, public dice::VoiceControl {
 public:
  struct Mode {
    std::string name;
    bool speaks = true;
  };

  void StopSpeech() override { log.emplace_back(R); }
  void Speak(const QString& text) override { log.push_back(text.toStdString()); }
  void AddHistory(const QString&) override {}
  void Start(std::chrono::milliseconds) override {}
  void Stop() override {}

  std::optional<Rate> CurrentRate() override {
    if (selected < 0) return std::nullopt;
    return Rate{rate, 80, 450};
  }
  void SetRate(std::uint32_t r) override {
    rate = r;
    log.push_back("rate " + std::to_string(r));
  }
  QStringList Voices() override {
    QStringList names;
    for (const Mode& mode : modes) names << QString::fromStdString(mode.name);
    return names;
  }
  QString Selected() override {
    return selected < 0 ? QString() : QString::fromStdString(modes[static_cast<std::size_t>(selected)].name);
  }
  bool Select(const QString& name) override {
    log.push_back("select " + name.toStdString());
    selected = -1;
    for (std::size_t i = 0; i < modes.size(); ++i)
      if (modes[i].name == name.toStdString() && modes[i].speaks) selected = static_cast<int>(i);
    return selected >= 0;
  }
  bool ScreenReaderRunning() override { return screenReader; }
  bool IsServerVoice(const QString& name) override { return name.startsWith(QStringLiteral("Server: ")); }

  std::vector<std::string> log;
  std::vector<Mode> modes;
  int selected = 0;
  std::uint32_t rate = 175;
  bool screenReader = false;
};

struct Row {
  const char* name;
  std::vector<Recorder::Mode> modes;
  int selected;  // -1: none
  std::uint32_t rate;
  // "C-Up", "C-Down" (rate), "CS-Up", "CS-Down" (voice), "C-B", "CS-1" ... "CS-9", "C-0";
  // "roll" rolls 2d6 first, unheard; "full disk" makes the settings file refuse what follows.
  std::vector<const char*> keys;
  std::vector<const char*> log;
  std::vector<dice::SettingChange> kept;
  bool screenReader = false;
};

const std::vector<Recorder::Mode> kABC = {{"Mode A"}, {"Mode B"}, {"Mode C"}};

const Row kRows[] = {
    {"a tenth of the range faster", kABC, 0, 175, {"C-Up"}, {R, "rate 212", "faster, 212"}, {{{}, "rate", "212"}}},
    {"slower down to the limit, which says so",
     kABC,
     0,
     100,
     {"C-Down", "C-Down"},
     {R, "rate 80", "slower, 80", R, "slowest, 80"},
     {{{}, "rate", "80"}}},
    {"at the top", kABC, 0, 450, {"C-Up"}, {R, "fastest, 450"}, {}},
    {"no voice selected: the speech says why", kABC, -1, 175, {"C-Up"}, {""}, {}},
    {"no voice at all", {}, -1, 175, {"CS-Up"}, {""}, {}},
    {"the next voice, given the player's rate",
     kABC,
     0,
     175,
     {"C-Up", "CS-Up"},
     {R, "rate 212", "faster, 212", R, "select Mode B", "rate 212", "Mode B"},
     {{{}, "rate", "212"}, {{}, "voice", "Mode B"}}},
    {"a voice without a rate of the player's keeps its own",
     kABC,
     1,
     175,
     {"CS-Up"},
     {R, "select Mode C", "Mode C"},
     {{{}, "voice", "Mode C"}}},
    {"round the list", kABC, 0, 175, {"CS-Down"}, {R, "select Mode C", "Mode C"}, {{{}, "voice", "Mode C"}}},
    {"a voice that cannot speak is named and passed over",
     {{"Mode A"}, {"Mode B", false}, {"Mode C"}},
     0,
     175,
     {"CS-Up"},
     {R, "select Mode B", "select Mode C", "Mode B cannot be used.", "Mode C"},
     {{{}, "voice", "Mode C"}}},
    {"no other voice speaks: the one there was stays",
     {{"Mode A"}, {"Mode B", false}},
     0,
     175,
     {"CS-Up"},
     {R, "select Mode B", "select Mode A", "Mode B cannot be used."},
     {}},
    {"one voice", {{"Mode A"}}, 0, 175, {"CS-Up"}, {R, "select Mode A", "There is no other voice."}, {}},
    {"beside a screen reader, its server's voices only",
     {{"Mode A"}, {"Server: one"}, {"Server: two"}},
     0,
     175,
     {"CS-Up", "CS-Up", "CS-Up"},
     {R, "select Server: one", "Server: one", R, "select Server: two", "Server: two", R, "select Server: one",
      "Server: one"},
     {{{}, "voice", "Server: one"}, {{}, "voice", "Server: two"}, {{}, "voice", "Server: one"}},
     true},
    {"beside a screen reader without server voices, every voice",
     kABC,
     0,
     175,
     {"CS-Up"},
     {R, "select Mode B", "Mode B"},
     {{{}, "voice", "Mode B"}},
     true},
    {"brief speech on and off",
     kABC,
     0,
     175,
     {"C-B", "C-B"},
     {R, "brief", R, "full"},
     {{{}, "brief", "true"}, {{}, "brief", "false"}}},
    {"a change the settings file refuses holds, and says so after",
     kABC,
     0,
     175,
     {"full disk", "C-Up", "C-B"},
     {R, "rate 212", "faster, 212", "could not save: the disk is full", R, "brief", "could not save: the disk is full"},
     {{{}, "rate", "212"}, {{}, "brief", "true"}}},
    {"saving with no roll yet", kABC, 0, 175, {"CS-1"}, {R, "no roll yet"}, {}},
    {"saving the last roll", kABC, 0, 175, {"roll", "CS-3"}, {R, "saved on Control 3"}, {{"rolls", "3", "2d6, 2d6"}}},
    {"Control 0", kABC, 0, 175, {"C-0"}, {R, "Rolls are saved on Control 1 to 9."}, {}},
};

TEST(PlayerKeys, EveryKeySequenceChangesTheVoiceSaysSoAndKeepsIt) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    Recorder recorder;
    recorder.modes = row.modes;
    recorder.selected = row.selected;
    recorder.rate = row.rate;
    recorder.screenReader = row.screenReader;
    dice::RollKeys roll(recorder, recorder);
    dice::PlayerKeys keys(recorder, recorder, roll);
    std::vector<dice::SettingChange> kept;
    QString error;
    keys.SetKeeper([&](const std::vector<dice::SettingChange>& changes) {
      kept.insert(kept.end(), changes.begin(), changes.end());
      return error;
    });
    const auto now = std::chrono::steady_clock::time_point{};
    for (const std::string key : row.keys) {
      if (key == "C-Up" || key == "C-Down") {
        keys.StepRate(key == "C-Up");
      } else if (key == "CS-Up" || key == "CS-Down") {
        keys.StepVoice(key == "CS-Up");
      } else if (key == "C-B") {
        keys.ToggleBrief();
      } else if (key.starts_with("CS-")) {
        keys.SaveLast(std::stoi(key.substr(3)), now);
      } else if (key == "C-0") {
        keys.SlotsHelp();
      } else if (key == "roll") {
        roll.Typed(QStringLiteral("2d6"));
        recorder.log.clear();
      } else if (key == "full disk") {
        error = QStringLiteral("the disk is full");
      } else {
        ADD_FAILURE() << "no key " << key;
      }
    }
    EXPECT_EQ(recorder.log, std::vector<std::string>(row.log.begin(), row.log.end()));
    EXPECT_EQ(kept, row.kept);
  }
}

TEST(PlayerKeys, TheVoiceAndRateChosenAtStartAreWhatTheKeysGoOnFrom) {
  Recorder recorder;
  recorder.modes = kABC;
  dice::RollKeys roll(recorder, recorder);
  dice::PlayerKeys keys(recorder, recorder, roll);
  keys.Choose(QStringLiteral("Mode C"), 300);
  EXPECT_EQ(keys.Voice(), QStringLiteral("Mode C"));
  EXPECT_EQ(keys.Rate(), 300u);
  keys.StepVoice(true);
  EXPECT_EQ(recorder.log, (std::vector<std::string>{R, "select Mode B", "rate 300", "Mode B"}));
  EXPECT_EQ(keys.Voice(), QStringLiteral("Mode B"));
  keys.StepRate(false);
  EXPECT_EQ(keys.Rate(), 263u);
}

TEST(StepRate, ATenthOfTheRangeUpToTheLimit) {
  struct Case {
    std::uint32_t rate, minimum, maximum;
    bool faster;
    std::optional<std::uint32_t> next;
  };
  const Case cases[] = {
      {175, 80, 450, true, 212}, {175, 80, 450, false, 138}, {440, 80, 450, true, 450}, {450, 80, 450, true, {}},
      {100, 80, 450, false, 80}, {80, 80, 450, false, {}},   {900, 80, 450, true, {}},  {900, 80, 450, false, 413},
      {5, 0, 9, true, 6},        {5, 5, 5, true, {}},        {5, 9, 0, true, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(dice::StepRate(c.rate, c.minimum, c.maximum, c.faster), c.next)
        << c.rate << " in " << c.minimum << ".." << c.maximum << (c.faster ? " faster" : " slower");
}

TEST(StepVoice, GoesRoundTheList) {
  const struct {
    int current, count;
    bool next;
    int expected;
  } cases[] = {{0, 3, true, 1},  {2, 3, true, 0}, {0, 3, false, 2}, {1, 3, false, 0},
               {-1, 3, true, 0}, {0, 1, true, 0}, {0, 0, true, -1}};
  for (const auto& c : cases)
    EXPECT_EQ(dice::StepVoice(c.current, c.count, c.next), c.expected) << c.current << " of " << c.count;
}

}  // namespace

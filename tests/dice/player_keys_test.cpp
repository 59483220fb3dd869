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
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dice/notation/RollParser.h"
#include "dice/play/PlayerKeys.h"
#include "dice/play/RollKeys.h"

namespace {

// Marks a cut-off in the recorder's log. Speech, rate changes and voice selections share that one
// vector, so a single comparison checks the words and their order: "C-Up" from 175 must give the
// cut-off, then "rate 212", then "faster, 212".
const char* const R = "<stop>";

// Speech, clock and voice in one log.
class Recorder final : public dice::RollOutput, public dice::RollClock, public dice::VoiceControl {
 public:
  // A mode with speaks false is still listed by Voices() but makes Select() fail, which is how a
  // row gets a voice that has to be passed over.
  struct Mode {
    std::string name;
    bool speaks = true;
  };

  void StopSpeech() override { log.emplace_back(R); }
  void Speak(const QString& text) override { log.push_back(text.toStdString()); }
  void AddHistory(const QString&) override {}
  // No tick comes from this clock, so a roll by die keys would stay pending. The rows that need a
  // finished roll use Typed, which does not wait for the clock.
  void Start(std::chrono::milliseconds) override {}
  void Stop() override {}

  // Without a selected voice there is no rate and no range, so a rate step has nothing to work
  // from and must not reach SetRate.
  std::optional<Rate> CurrentRate() override {
    if (selected < 0) return std::nullopt;
    // The range is 370 wide and a step is a tenth of it, 37: 175 goes to 212, and 100 slower would
    // be 63, which stops at 80.
    return Rate{rate, 80, 450};
  }
  // Stores the rate as well as logging it, so the next CurrentRate() answers with it and repeated
  // steps add up.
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
    // The index is used unchecked: selected must be -1 or a valid position in modes.
    return selected < 0 ? QString() : QString::fromStdString(modes[static_cast<std::size_t>(selected)].name);
  }
  // A failed selection also loses the voice there was. That is why the row where no other voice
  // speaks expects "select Mode A" after "select Mode B": the old voice has to be selected again.
  bool Select(const QString& name) override {
    // Logged before the outcome is known, so attempts that fail show up in the expected log too.
    log.push_back("select " + name.toStdString());
    selected = -1;
    // The loop does not stop at a match, so of two speaking modes with the same name the later one
    // would be selected. The rows use distinct names.
    for (std::size_t i = 0; i < modes.size(); ++i)
      if (modes[i].name == name.toStdString() && modes[i].speaks) selected = static_cast<int>(i);
    return selected >= 0;
  }
  bool ScreenReaderRunning() override { return screenReader; }
  // The name's prefix alone decides, so a row makes server voices just by naming them "Server:
  // one" and "Server: two".
  bool IsServerVoice(const QString& name) override { return name.startsWith(QStringLiteral("Server: ")); }

  std::vector<std::string> log;
  std::vector<Mode> modes;
  // Position in modes, -1 for none.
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
  // "roll" rolls 2d6 first, unheard; "full disk" makes the settings file refuse what follows;
  // "file SECTION/KEY=VALUE" is another program's change to the file, told once.
  std::vector<const char*> keys;
  std::vector<const char*> log;
  // The changes in the order they were handed to the keeper, including those it answered with an
  // error, as the "full disk" row shows.
  std::vector<dice::SettingChange> kept;
  bool screenReader = false;
};

// The second member is left out, so these three modes keep the default and can speak.
const std::vector<Recorder::Mode> kABC = {{"Mode A"}, {"Mode B"}, {"Mode C"}};

// The rows also fix what the file does to a step. With 300 written by another program the first
// step gives 337, not 212, and the second 374. A written 9000 lies outside 80 to 450 and is
// ignored, so the step starts from 175.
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
    {"from the rate another program wrote",
     kABC,
     0,
     175,
     {"file /rate=300", "C-Up", "C-Up"},
     {R, "rate 337", "faster, 337", R, "rate 374", "faster, 374"},
     {{{}, "rate", "337"}, {{}, "rate", "374"}}},
    {"a rate another program wrote that does not fit is passed over",
     kABC,
     0,
     175,
     {"file /rate=9000", "C-Up"},
     {R, "rate 212", "faster, 212"},
     {{{}, "rate", "212"}}},
    {"a roll another program put on the slot is asked about first",
     kABC,
     0,
     175,
     {"roll", "file rolls/3=Axe, 1d12", "CS-3", "CS-3"},
     {R, "Control 3 holds Axe; press again to replace", R, "saved on Control 3"},
     {{"rolls", "3", "2d6, 2d6"}}},
    {"a roll another program put on the slot after the question is asked about again",
     kABC,
     0,
     175,
     {"roll", "file rolls/3=Axe, 1d12", "CS-3", "file rolls/3=Bow, 1d8", "CS-3", "CS-3"},
     {R, "Control 3 holds Axe; press again to replace", R, "Control 3 holds Bow; press again to replace", R,
      "saved on Control 3"},
     {{"rolls", "3", "2d6, 2d6"}}},
};

// Builds a new recorder, RollKeys and PlayerKeys for each row, feeds the keys in order, then
// compares the log and the kept changes. The expectations are not fatal, so a failing row does not
// hide the later ones.
TEST(PlayerKeys, EveryKeySequenceChangesTheVoiceSaysSoAndKeepsIt) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    Recorder recorder;
    recorder.modes = row.modes;
    recorder.selected = row.selected;
    recorder.rate = row.rate;
    recorder.screenReader = row.screenReader;
    // The recorder serves as output and clock here and as output and voice below, which is what
    // puts everything into one log.
    dice::RollKeys roll(recorder, recorder);
    dice::PlayerKeys keys(recorder, recorder, roll);
    std::vector<dice::SettingChange> kept;
    QString error;
    // The changes are recorded before the answer is given, so kept shows what was offered even
    // when saving fails. error is captured by reference, so "full disk" takes effect from that
    // point in the row.
    keys.SetKeeper([&](const std::vector<dice::SettingChange>& changes) {
      kept.insert(kept.end(), changes.begin(), changes.end());
      return error;
    });
    std::map<std::pair<QString, QString>, QString> file;  // another program's changes, not yet told
    // The return type is spelled out because the two returns, nullopt and a QString, would not
    // deduce to one type.
    keys.SetCheck([&](const QString& section, const QString& key) -> std::optional<QString> {
      const auto it = file.find({section, key});
      if (it == file.end()) return std::nullopt;
      // Copied before the erase, which invalidates the iterator. Erasing makes the change known
      // only once: a second question for the same key finds nothing unless another "file" step
      // writes it again.
      const QString value = it->second;
      file.erase(it);
      return value;
    });
    // The time stands still through a row, so a second "CS-3" comes at the same instant as the
    // first and cannot be too late to confirm.
    const auto now = std::chrono::steady_clock::time_point{};
    // Made into a std::string so that the comparisons below look at the characters and not at
    // pointers.
    for (const std::string key : row.keys) {
      if (key == "C-Up" || key == "C-Down") {
        keys.StepRate(key == "C-Up");
      } else if (key == "CS-Up" || key == "CS-Down") {
        // Must be tested before the "CS-" prefix below: "CS-Up" would otherwise reach std::stoi as
        // "Up" and throw.
        keys.StepVoice(key == "CS-Up");
      } else if (key == "C-B") {
        keys.ToggleBrief();
      } else if (key.starts_with("CS-")) {
        keys.SaveLast(std::stoi(key.substr(3)), now);
      } else if (key == "C-0") {
        keys.SlotsHelp();
      } else if (key == "roll") {
        roll.Typed(QStringLiteral("2d6"));
        // The generator is not seeded here, so the spoken result could be any total of 2d6. It is
        // dropped, and only the saving that follows is compared.
        recorder.log.clear();
      } else if (key.starts_with("file ")) {
        // In "file rolls/3=Axe, 1d12" the slash is at 10 and the equals sign at 12, which gives
        // section "rolls", key "3" and value "Axe, 1d12". In "file /rate=300" the slash comes at
        // 5, so the section has no characters.
        const std::size_t slash = key.find('/'), equals = key.find('=');
        file[{QString::fromStdString(key.substr(5, slash - 5)),
              QString::fromStdString(key.substr(slash + 1, equals - slash - 1))}] =
            QString::fromStdString(key.substr(equals + 1));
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

// Choose logs nothing and leaves the recorder on Mode A, so the step goes to Mode B. The chosen
// 300 is then given to that voice, and one step slower makes it 300 - 37 = 263.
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
  // Besides the plain steps: 440 stops at 450, a rate already at the limit has no next one, and
  // 900 slower counts from the maximum, 450 - 37 = 413. In 0 to 9 a tenth rounds down to 0, yet
  // the step is 1. A range of one value or with its ends swapped gives none.
  const Case cases[] = {
      {175, 80, 450, true, 212}, {175, 80, 450, false, 138}, {440, 80, 450, true, 450}, {450, 80, 450, true, {}},
      {100, 80, 450, false, 80}, {80, 80, 450, false, {}},   {900, 80, 450, true, {}},  {900, 80, 450, false, 413},
      {5, 0, 9, true, 6},        {5, 5, 5, true, {}},        {5, 9, 0, true, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(dice::StepRate(c.rate, c.minimum, c.maximum, c.faster), c.next)
        << c.rate << " in " << c.minimum << ".." << c.maximum << (c.faster ? " faster" : " slower");
}

// Both ends of the range count as inside and spaces around the number are accepted. A number
// outside gives no rate at all; it is not moved to the nearest limit.
TEST(RateFromFile, AWholeNumberWithinTheVoicesRange) {
  const struct {
    const char* text;
    std::optional<std::uint32_t> rate;
  } cases[] = {{"200", 200}, {" 80 ", 80}, {"450", 450}, {"451", {}}, {"79", {}}, {"fast", {}}, {"", {}}, {"-5", {}}};
  for (const auto& c : cases) EXPECT_EQ(dice::RateFromFile(QString::fromLatin1(c.text), 80, 450), c.rate) << c.text;
}

TEST(WithFileRoll, TheSlotAsTheFileHasItNow) {
  // Makes saved rolls named after their slots, R1 and R3 for {1, 3}, so a result shows which
  // entries were left alone.
  const auto rolls = [](std::vector<int> numbers) {
    std::vector<dice::SavedRoll> out;
    for (const int slot : numbers)
      out.push_back({slot, QStringLiteral("R%1").arg(slot), dice::ParseRoll(u"1d6").roll.value(), {}});
    return out;
  };
  const auto held = [](const std::vector<dice::SavedRoll>& saved) {
    std::vector<std::pair<int, QString>> out;
    for (const dice::SavedRoll& roll : saved) out.emplace_back(roll.slot, roll.name);
    return out;
  };
  using Slots = std::vector<std::pair<int, QString>>;
  // The new roll lands between 1 and 3: the list stays in slot order and is not simply appended
  // to.
  EXPECT_EQ(held(dice::WithFileRoll(rolls({1, 3}), 2, QStringLiteral("Axe, 1d12"))),
            (Slots{{1, QStringLiteral("R1")}, {2, QStringLiteral("Axe")}, {3, QStringLiteral("R3")}}));
  EXPECT_EQ(held(dice::WithFileRoll(rolls({1, 3}), 3, QStringLiteral("Axe, 1d12"))),
            (Slots{{1, QStringLiteral("R1")}, {3, QStringLiteral("Axe")}}));
  EXPECT_EQ(held(dice::WithFileRoll(rolls({1, 3}), 3, QString())), (Slots{{1, QStringLiteral("R1")}})) << "taken away";
  EXPECT_EQ(held(dice::WithFileRoll(rolls({1, 3}), 1, QStringLiteral("no roll here"))),
            (Slots{{3, QStringLiteral("R3")}}))
      << "an entry that cannot be read holds no roll";
}

// Stepping past either end comes out at the other: 2 of 3 goes on to 0, and 0 of 3 goes back to 2.
// From no voice, -1, the next is the first. One voice leads to itself, and an empty list gives -1.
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

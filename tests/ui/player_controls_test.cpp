// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the window's own controls: the rate and voice steps, what another program left in
// the settings file, the digit of a Control key.
#include <gtest/gtest.h>

#include <QKeyEvent>

#include <optional>
#include <utility>
#include <vector>

#include "ui/PlayerControls.h"

namespace {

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
    EXPECT_EQ(ui::StepRate(c.rate, c.minimum, c.maximum, c.faster), c.next)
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
    EXPECT_EQ(ui::StepVoice(c.current, c.count, c.next), c.expected) << c.current << " of " << c.count;
}

TEST(RateFromFile, AWholeNumberWithinTheVoicesRange) {
  const struct {
    const char* text;
    std::optional<std::uint32_t> rate;
  } cases[] = {{"200", 200}, {" 80 ", 80}, {"450", 450}, {"451", {}}, {"79", {}}, {"fast", {}}, {"", {}}, {"-5", {}}};
  for (const auto& c : cases) EXPECT_EQ(ui::RateFromFile(QString::fromLatin1(c.text), 80, 450), c.rate) << c.text;
}

TEST(WithFileRoll, TheSlotAsTheFileHasItNow) {
  const auto rolls = [](std::vector<int> numbers) {
    std::vector<dice::SavedRoll> out;
    for (const int slot : numbers)
      out.push_back({slot, QStringLiteral("R%1").arg(slot), dice::ExpressionOf({{{1, 6}}}), {}});
    return out;
  };
  const auto held = [](const std::vector<dice::SavedRoll>& saved) {
    std::vector<std::pair<int, QString>> out;
    for (const dice::SavedRoll& roll : saved) out.emplace_back(roll.slot, roll.name);
    return out;
  };
  using Slots = std::vector<std::pair<int, QString>>;
  EXPECT_EQ(held(ui::WithFileRoll(rolls({1, 3}), 2, QStringLiteral("Axe, 1d12"))),
            (Slots{{1, QStringLiteral("R1")}, {2, QStringLiteral("Axe")}, {3, QStringLiteral("R3")}}));
  EXPECT_EQ(held(ui::WithFileRoll(rolls({1, 3}), 3, QStringLiteral("Axe, 1d12"))),
            (Slots{{1, QStringLiteral("R1")}, {3, QStringLiteral("Axe")}}));
  EXPECT_EQ(held(ui::WithFileRoll(rolls({1, 3}), 3, QString())), (Slots{{1, QStringLiteral("R1")}})) << "taken away";
  EXPECT_EQ(held(ui::WithFileRoll(rolls({1, 3}), 1, QStringLiteral("no roll here"))),
            (Slots{{3, QStringLiteral("R3")}}))
      << "an entry that cannot be read holds no roll";
}

TEST(DigitRowKey, TheDigitWhateverShiftMadeOfIt) {
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
  const struct {
    const char* what;
    int key;
    Qt::KeyboardModifiers modifiers;
    quint32 scanCode;
    bool keycodes;
    int digit;
  } cases[] = {
      {"Ctrl+1", Qt::Key_1, ctrl, 10, true, 1},
      {"Ctrl+1 without a scan code (offscreen)", Qt::Key_1, ctrl, 0, false, 1},
      {"Ctrl+Shift+1 on a US layout, X11", Qt::Key_Exclam, ctrlShift, 10, true, 1},
      {"Ctrl+Shift+2 on a German layout, X11", Qt::Key_QuoteDbl, ctrlShift, 11, true, 2},
      {"Ctrl+1 on AZERTY, X11", Qt::Key_Ampersand, ctrl, 10, true, 1},
      {"Ctrl+Shift+9", Qt::Key_ParenLeft, ctrlShift, 18, true, 9},
      {"Ctrl+Shift+0", Qt::Key_ParenRight, ctrlShift, 19, true, 0},
      {"'!' where scan codes mean nothing", Qt::Key_Exclam, ctrlShift, 10, false, -1},
      {"Ctrl+Q", Qt::Key_Q, ctrl, 24, true, -1},
      {"the keypad's 3", Qt::Key_3, ctrl | Qt::KeypadModifier, 89, true, -1},
  };
  for (const auto& c : cases) {
    const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.scanCode, 0, 0);
    EXPECT_EQ(ui::DigitRowKey(event, c.keycodes), c.digit) << c.what;
  }
}

}  // namespace

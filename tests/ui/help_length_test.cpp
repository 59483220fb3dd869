// SPDX-License-Identifier: GPL-3.0-or-later
// Shift+F1's parts as a player hears them: each spoken by the real speech runtime (espeak-ng),
// in every language of the string tables with that language's first voice at its own rate,
// into a wave file whose length is what the player sits through. None may run over 15 s.
// Skipped when the runtime lists no engine mode.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTest>

#include <memory>
#include <string>

#include "dice/phrases/HelpPhrases.h"
#include "platform/tts/Registration.h"
#include "platform/tts/Voices.h"
#include "speech/VorpethSpeech.h"
#include "tests/support/scoped_language.h"
#include "tests/support/temp.h"
#include "tests/support/wave.h"

namespace {

constexpr double kLongestPart = 15.0;  // seconds

TEST(HelpLength, EveryPartOfShiftF1IsHeardWithinFifteenSecondsInEveryLanguage) {
  tts::RegisterClasses();
  test_support::TempDir dir;
  for (const char* language : {"en", "de", "fr", "es", "nl"}) {
    SCOPED_TRACE(language);
    test_support::ScopedLanguage table(language);
    ASSERT_TRUE(table.Loaded());
    tts::SetTextLanguage(language);
    TVorpethSpeech speech;
    if (speech.Engines().isEmpty()) GTEST_SKIP() << "the speech runtime lists no engine mode";
    speech.SetOutput(soFile);
    speech.Select(speech.Engines().front());
    ASSERT_TRUE(speech.Selected());
    int stops = 0;
    speech.OnStop = [&](QObject*) { ++stops; };
    for (int part = 0; part < dice::HelpPhrases::kSections; ++part) {
      const QString path = QFile::decodeName((dir / (std::string(language) + std::to_string(part) + ".wav")).c_str());
      const QString text = dice::HelpPhrases::Section(part);
      speech.SetFilename(path);
      speech.SetText({text});
      speech.Speak();
      ASSERT_TRUE(QTest::qWaitFor([&] { return stops > part; }, 60000)) << "no end of part " << part + 1;
      const test_support::Wave wave = test_support::ReadWave(QFile::encodeName(path).toStdString());
      ASSERT_TRUE(wave.isWav);
      EXPECT_GT(wave.Seconds(), 3.0) << "part " << part + 1 << " is hardly spoken";
      EXPECT_LE(wave.Seconds(), kLongestPart)
          << "part " << part + 1 << " with " << speech.EngineInfo().ModeName.toStdString() << ": "
          << text.toStdString();
    }
  }
}

}  // namespace

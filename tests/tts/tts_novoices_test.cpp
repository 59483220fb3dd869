// SPDX-License-Identifier: GPL-3.0-or-later
// espeak-ng pointed at an empty data folder: the enumerator lists no modes and nothing
// crashes. A program of its own, since espeak-ng is initialised once per process.
#include <gtest/gtest.h>

#include "platform/speechapi/speech.h"
#include "platform/tts/Registration.h"
#include "tests/support/temp.h"
#include "tts_test_support.h"

namespace {

TEST(NoVoices, AnEmptyDataFolderGivesZeroModes) {
  test_support::TempDir empty;
  test_support::ScopedEnv data("ESPEAK_DATA_PATH", empty.path().c_str());
  tts::RegisterClasses();

  auto e = CoCreate<ITTSEnumA>(CLSID_TTSEnumerator);
  TTSMODEINFOA info{};
  ULONG fetched = 99;
  EXPECT_EQ(e->Next(1, &info, &fetched), S_FALSE);
  EXPECT_EQ(fetched, 0u);
  EXPECT_EQ(e->Skip(1), S_FALSE);
  ComPtr<ITTSCentralA> central;
  auto file = CoCreate<IAudioFile>(CLSID_AudioDestFile);
  EXPECT_EQ(e->Select(GUID{}, central.put(), file.get()), E_INVALIDARG);
  EXPECT_FALSE(central);
}

}  // namespace

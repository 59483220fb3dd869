// SPDX-License-Identifier: GPL-3.0-or-later
// Lists the engine modes the speech runtime offers, in the order the program sees them (the
// first is the one the window selects): number, mode name, dialect, gender and mode GUID.
#include <cstdio>
#include <cstring>

#include "platform/ScreenReader.h"
#include "platform/com/com.h"
#include "platform/speechapi/speech.h"
#include "platform/tts/Dispatcher.h"
#include "platform/tts/Registration.h"

namespace {
template <std::size_t N>
int Length(const char (&field)[N]) {
  return static_cast<int>(strnlen(field, N));
}

const char* GenderText(WORD gender) {
  switch (gender) {
    case GENDER_FEMALE:
      return "female";
    case GENDER_MALE:
      return "male";
    default:
      return "neutral";
  }
}
}  // namespace

int main(int argc, char** argv) {
  (void)argc;
  (void)argv;
  // Bounded: a bus that does not answer in time counts as no screen reader.
  tts::SetScreenReaderRunning(a11y::ScreenReaderRunning());
  (void)CoInitialize(nullptr);
  tts::RegisterClasses();
  int rc = 0;
  {
    ComPtr<ITTSEnumA> modes;
    if (const HRESULT hr = TryCoCreate(CLSID_TTSEnumerator, &modes); FAILED(hr)) {
      std::fprintf(stderr, "list_voices: the engine enumerator cannot be created: %s\n", HResultText(hr).c_str());
      rc = 1;
    } else {
      (void)modes->Reset();
      TTSMODEINFOA mode{};
      ULONG fetched = 0;
      int count = 0;
      while (SUCCEEDED(modes->Next(1, &mode, &fetched)) && fetched == 1) {
        std::printf("%3d  %.*s  [%.*s, %s]  %s\n", ++count, Length(mode.szModeName), mode.szModeName,
                    Length(mode.language.szDialect), mode.language.szDialect, GenderText(mode.wGender),
                    GuidToString(mode.gModeID).c_str());
      }
      if (count == 0) {
        std::puts("No speech engines installed.");
        rc = 1;
      }
    }
  }
  CoUninitialize();
  return rc;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Lists the engine modes the speech runtime offers, in the order the program sees them (the
// first is the one the window selects): number, mode name, dialect, gender and mode GUID.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/ScreenReader.h"
#include "platform/com/com.h"
#include "platform/speechapi/Modes.h"
#include "platform/speechapi/speech.h"
#include "platform/tts/Dispatcher.h"
#include "platform/tts/Registration.h"

namespace {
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
    std::vector<TTSMODEINFOA> modes;
    const HRESULT hr = ReadInstalledModes(modes);
    int count = 0;
    for (const TTSMODEINFOA& mode : modes) {
      const std::string name = ModeField(mode.szModeName);
      const std::string dialect = ModeField(mode.language.szDialect);
      std::printf("%3d  %s  [%s, %s]  %s\n", ++count, name.c_str(), dialect.c_str(), GenderText(mode.wGender),
                  GuidToString(mode.gModeID).c_str());
    }
    if (FAILED(hr)) {
      std::fprintf(stderr, "list_voices: the engine modes cannot be read: %s\n", HResultText(hr).c_str());
      rc = 1;
    } else if (count == 0) {
      std::puts("No speech engines installed.");
      rc = 1;
    }
  }
  CoUninitialize();
  return rc;
}

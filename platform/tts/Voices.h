// The engine modes offered by the enumerator: one per installed espeak-ng voice, described
// in the speech API's mode record and ordered for the user's language. Plain functions over
// copied voice data; nothing here calls espeak-ng, so it is cheap and testable on its own.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "speech/speech.h"

namespace tts {

// A language a voice speaks, as espeak-ng lists it: a tag such as "en-gb" and a priority
// (lower = the voice is preferred more for that language).
struct VoiceLanguage {
  int priority = 0;
  std::string tag;
};

// A copy of one espeak_VOICE entry.
struct VoiceInfo {
  std::string name;                      // "English (Great Britain)"
  std::string identifier;                // file within the voices folder, "gmw/en"; unique per voice
  std::vector<VoiceLanguage> languages;  // first = the voice's own language
  int gender = 0;                        // espeak-ng's code: 0 unknown, 1 male, 2 female
  int age = 0;                           // years, 0 unknown
};

// A mode as the enumerator hands it out, with the voice it speaks with.
struct ModeEntry {
  TTSMODEINFOA info{};
  VoiceInfo voice;
};

inline constexpr const char* kManufacturer = "eSpeak NG";

// The engine's identifier (gEngineID), the same for every mode.
GUID EngineGuid();
// A mode's identifier: a name-based UUID (version 5) over a fixed namespace and the voice
// identifier, so it is the same on every run and every machine.
GUID ModeGuid(std::string_view voiceIdentifier);

// The language tag of a locale name: "de_DE.UTF-8" → "de-de", "en_GB@euro" → "en-gb";
// empty for "C", "POSIX" and "".
std::string LanguageTagFromLocale(std::string_view locale);
// The tag of the user's language from LC_ALL, else LC_MESSAGES, else LANG (the first that is
// set and not empty).
std::string UserLanguageTag();

// The speech API's language identifier for a tag (primary language in the low 10 bits, the
// region above); 0 when the language is not one this table knows.
LANGID LanguageIdForTag(std::string_view tag);

// The order in which voices are offered (indices into voices): those for userTag first (exact
// tag, then the bare language, then other regions of it; each by espeak-ng's priority), or,
// when no voice speaks that language, the English ones in the same way; then all others by
// name.
std::vector<std::size_t> OrderVoices(const std::vector<VoiceInfo>& voices, std::string_view userTag);

// The modes for voices in the order above, with unique mode names ("eSpeak NG " + voice name,
// the identifier added where two voices share a name). version goes into the product name.
std::vector<ModeEntry> BuildModes(const std::vector<VoiceInfo>& voices, std::string_view userTag,
                                  std::string_view version);

}  // namespace tts

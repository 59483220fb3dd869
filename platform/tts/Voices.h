// SPDX-License-Identifier: GPL-3.0-or-later
// The engine modes offered by the enumerator: one per installed espeak-ng voice, described
// in the speech API's mode record and ordered for the language of the program's texts and the
// user's locale. Plain functions over copied voice data; nothing here calls espeak-ng, so it is
// cheap and testable on its own.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/speechapi/speech.h"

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

// Copies text into a fixed record field, cut at a UTF-8 character boundary so the field
// stays valid UTF-8, and NUL-terminated.
template <std::size_t N>
void CopyField(char (&field)[N], std::string_view text) {
  std::size_t n = std::min(text.size(), N - 1);
  if (n < text.size())
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  std::memcpy(field, text.data(), n);
  field[n] = '\0';
}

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

// The language the program's texts are in (the loaded string table's), as a plain tag such as
// "en", "de" or "pt-BR"; the voice order puts voices for it first. Call it before the first
// enumerator is created (enumerators read it when they are made); "en" until it is called, and
// an empty tag sets "en" again. Any thread.
void SetTextLanguage(std::string_view tag);
// The tag set last, normalised ("pt-br"); "en" when none was set.
std::string TextLanguage();

// The order in which voices are offered (indices into voices), for texts in textLanguage read
// by a user whose locale is localeTag (both tags as above; case and "_" do not matter):
// 1. the voices for the text language: when the locale is a dialect of it, that dialect first
//    (exact tag, then the bare language, then its other regions), otherwise the bare language
//    first, then its regions; each step by espeak-ng's priority;
// 2. then the locale's other voices, in the same way for the locale's tag;
// 3. then all others by name (and identifier, so the order is total).
// An empty text language counts as "en". For any engine whose voices can be described as
// VoiceInfo (name, identifier, languages), so every engine orders its voices alike.
std::vector<std::size_t> OrderVoices(const std::vector<VoiceInfo>& voices, std::string_view textLanguage,
                                     std::string_view localeTag);

// The modes for voices in the order above, with unique mode names ("eSpeak NG " + voice name,
// the identifier added where two voices share a name). version goes into the product name.
std::vector<ModeEntry> BuildModes(const std::vector<VoiceInfo>& voices, std::string_view textLanguage,
                                  std::string_view localeTag, std::string_view version);

}  // namespace tts

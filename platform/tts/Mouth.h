// SPDX-License-Identifier: GPL-3.0-or-later
// Mouth shapes for phonemes, sent with each ITTSNotifySinkA::Visual.
#pragma once

#include <string_view>

#include "platform/speechapi/speech.h"

namespace tts {

// The mouth shape for a phoneme given by its IPA name as espeak-ng reports it ("a", "əʊ",
// "tʃ", "ɜː"; empty = pause). Stress and length marks are ignored; a diphthong takes the shape
// of its first vowel. Open vowels open the jaw wide, rounded vowels and w narrow and turn up
// the lips, bilabials close them, labiodentals show the upper teeth on the lower lip, and so
// on; a pause or an unknown phoneme gives the relaxed, closed mouth.
TTSMOUTH MouthForPhoneme(std::string_view ipa);

// The first character of an IPA name (stress marks skipped) as one UTF-16 unit, 0 for a pause.
char16_t FirstIpaUnit(std::string_view ipa);

// The hints passed with every Visual: none (no hint bits are defined by this engine).
inline constexpr DWORD kVisualHints = 0;

}  // namespace tts

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tts/Mouth.h"

#include <initializer_list>

#include "platform/tts/Utf8.h"

namespace tts {
namespace {

// The next code point of an IPA name; advances pos.
char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
  // Callers must check pos < text.size() first. Both loops that use this function end only because
  // pos moves past the end of the name.
  const Utf8Char c = DecodeUtf8(text, pos);
  pos += c.size;
  return c.codePoint;
}

// The combining range also covers the tie bars, so "t͡ʃ" and "tʃ" both read as t followed by ʃ.
bool IsModifier(char32_t c) {
  // stress, length, syllabic and tie marks, and combining diacritics
  return c == U'ˈ' || c == U'ˌ' || c == U'ː' || c == U'ˑ' || c == U'\'' || c == U',' || c == U'-' ||
         (c >= 0x0300 && c <= 0x036F);
}

bool In(char32_t c, std::initializer_list<char32_t> set) {
  for (char32_t s : set)
    if (s == c) return true;
  return false;
}

// {height, width, upturn, jaw, upper teeth, lower teeth, tongue, lip tension}
constexpr TTSMOUTH kRest{0, 128, 128, 0, 0, 0, 128, 64};
constexpr TTSMOUTH kOpenVowel{200, 160, 128, 220, 128, 64, 64, 64};
constexpr TTSMOUTH kMidVowel{120, 170, 128, 130, 160, 96, 128, 96};
constexpr TTSMOUTH kCloseVowel{60, 220, 160, 50, 200, 160, 200, 160};
constexpr TTSMOUTH kRoundedClose{80, 40, 200, 60, 32, 0, 160, 200};
constexpr TTSMOUTH kRoundedMid{150, 70, 180, 140, 64, 32, 96, 160};
// Height 0, as in kRest, but with lip tension 220 instead of 64: pressed lips rather than relaxed
// ones.
constexpr TTSMOUTH kBilabial{0, 120, 128, 20, 0, 0, 128, 220};
constexpr TTSMOUTH kLabiodental{30, 140, 128, 40, 220, 0, 128, 160};
constexpr TTSMOUTH kLabialGlide{70, 30, 210, 50, 16, 0, 160, 210};
constexpr TTSMOUTH kDental{50, 150, 128, 50, 180, 180, 255, 96};
constexpr TTSMOUTH kAlveolar{50, 150, 128, 50, 200, 180, 220, 128};
constexpr TTSMOUTH kPostalveolar{60, 90, 170, 50, 200, 180, 190, 170};
constexpr TTSMOUTH kPalatal{50, 180, 140, 50, 190, 170, 200, 128};
constexpr TTSMOUTH kVelar{90, 140, 128, 90, 128, 96, 80, 96};

}  // namespace

char16_t FirstIpaUnit(std::string_view ipa) {
  std::size_t pos = 0;
  while (pos < ipa.size()) {
    const char32_t c = NextCodePoint(ipa, pos);
    if (IsModifier(c)) continue;
    // A code point above 0xFFFF needs two UTF-16 units, so the replacement character stands in for
    // it.
    return c <= 0xFFFF ? static_cast<char16_t>(c) : u'\uFFFD';
  }
  // Reached for an empty name and for one made up of modifiers alone, such as "ˈ".
  return 0;
}

// Collects up to two code points that are not modifiers, then returns the shape of the first set
// that matches. "ˈtʃ" gives first = t and second = ʃ; with a single sound second stays 0, which is
// in none of the sets.
TTSMOUTH MouthForPhoneme(std::string_view ipa) {
  char32_t first = 0, second = 0;
  std::size_t pos = 0;
  while (pos < ipa.size() && !second) {
    const char32_t c = NextCodePoint(ipa, pos);
    if (IsModifier(c)) continue;
    (first ? second : first) = c;
  }
  if (!first) return kRest;
  // The vowel tests look at first alone, so "əʊ" becomes kMidVowel and its ʊ is ignored. A
  // decomposed ä also lands here, because its combining mark was skipped.
  if (In(first, {U'a', U'ɑ', U'æ', U'ɐ', U'ɒ', U'ʌ', U'ɶ', U'ä'})) return kOpenVowel;
  if (In(first, {U'e', U'ɛ', U'ə', U'ɜ', U'ɘ', U'ɤ', U'ɞ', U'ɚ', U'ɝ'})) return kMidVowel;
  if (In(first, {U'i', U'ɪ', U'ɨ', U'ɯ'})) return kCloseVowel;
  if (In(first, {U'u', U'ʊ', U'y', U'ʏ', U'ʉ'})) return kRoundedClose;
  if (In(first, {U'o', U'ɔ', U'ø', U'œ', U'ɵ'})) return kRoundedMid;
  if (In(first, {U'p', U'b', U'm', U'ɓ', U'ʙ', U'β', U'ɸ'})) return kBilabial;
  if (In(first, {U'f', U'v', U'ʋ', U'ɱ'})) return kLabiodental;
  if (In(first, {U'w', U'ɥ', U'ʍ'})) return kLabialGlide;
  if (In(first, {U'θ', U'ð'})) return kDental;
  // affricates such as tʃ and dʒ take the shape of their fricative
  if (In(first, {U't', U'd'}) && In(second, {U'ʃ', U'ʒ', U'ɕ', U'ʑ', U'ʂ', U'ʐ'})) return kPostalveolar;
  // The affricate test above must come before the kAlveolar one, which also lists t and d and
  // would otherwise claim "tʃ". A pair such as "ts" matches neither postalveolar test and ends as
  // kAlveolar.
  if (In(first, {U'ʃ', U'ʒ', U'ɕ', U'ʑ', U'ʂ', U'ʐ', U'ɻ', U'ʈ', U'ɖ', U'ɳ', U'ɭ'})) return kPostalveolar;
  if (In(first, {U't', U'd', U'n', U's', U'z', U'l', U'r', U'ɹ', U'ɾ', U'ɬ', U'ɮ', U'ɫ', U'ʦ', U'ʣ'})) return kAlveolar;
  if (In(first, {U'j', U'ç', U'ʝ', U'ɲ', U'ʎ', U'c', U'ɟ'})) return kPalatal;
  // Both the ASCII g and the IPA ɡ (U+0261) are listed, since they are different code points.
  if (In(first,
         {U'k', U'g', U'ɡ', U'ŋ', U'x', U'ɣ', U'q', U'ɢ', U'χ', U'ʁ', U'h', U'ɦ', U'ʔ', U'ɰ', U'ʀ', U'ħ', U'ʕ', U'ɴ'}))
    return kVelar;
  return kRest;
}

}  // namespace tts

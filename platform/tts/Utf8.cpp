// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tts/Utf8.h"

namespace tts {

// The lead byte fixes the sequence length and the smallest value that length may carry, and each
// continuation byte then adds six bits. The closing range test rejects overlong forms, surrogates
// and values that are too large. Every failure returns the same one-byte replacement, so a caller
// that advances by the returned size always moves on. Encoding goes the other way: it picks the
// length from the value alone and does not check for surrogates.
Utf8Char DecodeUtf8(std::string_view text, std::size_t pos) {
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const Utf8Char invalid{kReplacementCharacter, 1, false};
  const unsigned char b = at(pos);
  if (b < 0x80) return {b, 1, true};
  std::size_t len = 0;
  char32_t min = 0;
  if (b >= 0xC2 && b <= 0xDF) {
    len = 2, min = 0x80;
  } else if (b >= 0xE0 && b <= 0xEF) {
    len = 3, min = 0x800;
  } else if (b >= 0xF0 && b <= 0xF4) {
    len = 4, min = 0x10000;
  } else {
    return invalid;
  }
  if (pos + len > text.size()) return invalid;
  // The mask leaves only the lead byte's payload bits: for length 3 it is 0x0F, so E2 82 AC starts
  // at 2, becomes 0x82, then 0x20AC.
  char32_t cp = static_cast<char32_t>(b & (0x7F >> len));
  for (std::size_t k = 1; k < len; ++k) {
    if ((at(pos + k) & 0xC0) != 0x80) return invalid;
    cp = (cp << 6) | (at(pos + k) & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return invalid;
  return {cp, len, true};
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace tts

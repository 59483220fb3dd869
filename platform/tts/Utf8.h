// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 decoding for the speech runtime: the texts it is given, the phoneme names espeak-ng
// reports. One decoder, strict as Unicode's own definition: overlong forms, surrogates and
// values past U+10FFFF are invalid.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tts {

struct Utf8Char {
  char32_t codePoint = 0;  // U+FFFD for an invalid byte
  std::size_t size = 0;    // bytes taken from the text: 1 for an invalid byte
  bool valid = false;
};

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Decodes the character at text[pos] (pos < text.size()). An invalid sequence decodes as
// U+FFFD that takes the one offending byte, so decoding resumes at the next byte.
Utf8Char DecodeUtf8(std::string_view text, std::size_t pos);

// Appends the UTF-8 form of codePoint (a Unicode scalar value).
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace tts

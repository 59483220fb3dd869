// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tts/SpokenText.h"

#include <algorithm>

#include "platform/tts/Utf8.h"

namespace tts {
namespace {

// Turns raw UTF-8 into the text to speak and maps a code point index in it back to a raw byte
// offset. The constructor records a checkpoint every kStride code points and the index of each
// replacement; RawOffset walks on from the last checkpoint at or before its index.
bool IsControlToBlank(char32_t c) { return c < 0x20 && c != U'\t' && c != U'\n' && c != U'\r'; }

}  // namespace

SpokenText::SpokenText(std::string_view raw) {
  raw = raw.substr(0, raw.find('\0'));
  rawSize_ = static_cast<std::uint32_t>(raw.size());
  text_.reserve(raw.size());
  checkpoints_.reserve(raw.size() / kStride + 1);
  std::size_t pos = 0;
  while (pos < raw.size()) {
    if (codePoints_ % kStride == 0)
      checkpoints_.push_back({static_cast<std::uint32_t>(text_.size()), static_cast<std::uint32_t>(pos)});
    const Utf8Char c = DecodeUtf8(raw, pos);
    if (!c.valid) {
      // Indices are appended in rising order, which the binary search in RawOffset relies on.
      replaced_.push_back(static_cast<std::uint32_t>(codePoints_));
      AppendUtf8(text_, kReplacementCharacter);
    } else if (IsControlToBlank(c.codePoint)) {
      text_.push_back(' ');
    } else {
      text_.append(raw.substr(pos, c.size));
    }
    pos += c.size;
    ++codePoints_;
  }
  if (text_.capacity() > text_.size() + text_.size() / 8) text_.shrink_to_fit();
}

std::uint32_t SpokenText::RawOffset(std::size_t index) const {
  if (index >= codePoints_) return rawSize_;
  const Checkpoint& from = checkpoints_[index / kStride];
  std::size_t spoken = from.spoken;
  std::uint32_t raw = from.raw;
  for (std::size_t i = index / kStride * kStride; i < index; ++i) {
    const Utf8Char c = DecodeUtf8(text_, spoken);
    spoken += c.size;
    // A U+FFFD already present in the raw text is not in replaced_ and counts its three bytes. For
    // raw bytes 61 FF 62, index 2 gives raw offset 2 while spoken reaches 4.
    const bool stoodForOneByte =
        c.codePoint == kReplacementCharacter && std::binary_search(replaced_.begin(), replaced_.end(), i);
    raw += stoodForOneByte ? 1 : static_cast<std::uint32_t>(c.size);
  }
  return raw;
}

std::size_t SpokenText::Footprint() const {
  return text_.capacity() + checkpoints_.capacity() * sizeof(Checkpoint) + replaced_.capacity() * sizeof(std::uint32_t);
}

}  // namespace tts

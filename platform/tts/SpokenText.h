// SPDX-License-Identifier: GPL-3.0-or-later
// A caller's text as the worker speaks it, and the way back from a spoken character to the
// caller's byte offset (for WordPosition).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tts {

class SpokenText {
 public:
  SpokenText() = default;
  // Copies raw up to its first NUL. Invalid UTF-8 bytes become U+FFFD, one each; control
  // characters (C0) other than tab, line feed and carriage return become spaces, so nothing
  // in a text reaches espeak-ng as one of its own commands.
  explicit SpokenText(std::string_view raw);

  // Valid UTF-8, no NUL, no control character but tab, line feed and carriage return.
  const std::string& Text() const { return text_; }
  std::size_t CodePoints() const { return codePoints_; }
  // The byte offset in the caller's text of the code point with this index (from 0); the
  // length of the caller's text (to the NUL) for an index past the last one.
  std::uint32_t RawOffset(std::size_t index) const;
  // The heap memory the text holds.
  std::size_t Footprint() const;

 private:
  // Every kStride-th code point's offsets are stored, the ones between are counted from it:
  // the way back costs a thirty-second of a byte per character instead of four.
  static constexpr std::size_t kStride = 256;
  struct Checkpoint {
    std::uint32_t spoken;  // byte offset in text_
    std::uint32_t raw;     // byte offset in the caller's text
  };

  std::string text_;
  std::size_t codePoints_ = 0;
  std::uint32_t rawSize_ = 0;
  std::vector<Checkpoint> checkpoints_;
  std::vector<std::uint32_t> replaced_;  // sorted indexes of U+FFFD that stand for one bad byte
};

}  // namespace tts

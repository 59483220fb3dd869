// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry over the version resource parser. The input picks the layer it feeds:
// an ELF image ("\x7fELF..."), a block for VerQueryValueA ("TWVI..."), or else a note's
// JSON document. Every block that comes out is queried and its answers read in full, so
// that any answer pointing outside the block shows up under AddressSanitizer.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Version.h"

namespace {

volatile unsigned char g_sink;

void QueryAll(const std::byte* block, std::size_t size, std::string_view extraKey) {
  static const char* const keys[] = {"\\",
                                     "\\VarFileInfo\\Translation",
                                     "\\StringFileInfo\\041304E4\\FileVersion",
                                     "\\StringFileInfo\\041304E4\\ProductVersion",
                                     "\\StringFileInfo\\041304E4\\CompanyName",
                                     "",
                                     "\\\\"};
  std::vector<std::string_view> all(std::begin(keys), std::end(keys));
  std::string extra(extraKey);
  all.push_back(extra);
  for (std::string_view key : all) {
    const std::string k(key);
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(block, k.c_str(), &value, &length)) continue;
    const auto* v = static_cast<const std::byte*>(value);
    if (v < block || v + length > block + size) __builtin_trap();
    for (UINT i = 0; i < length; ++i) g_sink = static_cast<unsigned char>(g_sink ^ static_cast<unsigned char>(v[i]));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::byte> input(reinterpret_cast<const std::byte*>(data), size);
  if (size >= 4 && std::memcmp(data,
                               "\x7f"
                               "ELF",
                               4) == 0) {
    if (const auto block = version::BlockFromElfImage(input)) QueryAll(block->data(), block->size(), "");
  } else if (size >= 12 && std::memcmp(data, "TWVI", 4) == 0) {
    // A block as a caller would hold it: aligned, and at least as large as it says.
    std::uint32_t stated = 0;
    std::memcpy(&stated, data + 4, sizeof stated);
    if (stated <= size) {
      std::vector<std::uint32_t> aligned((size + 3) / 4);
      std::memcpy(aligned.data(), data, size);
      const auto* block = reinterpret_cast<const std::byte*>(aligned.data());
      QueryAll(block, stated,
               std::string_view(reinterpret_cast<const char*>(data) + 12, std::min<std::size_t>(size - 12, 64)));
    }
  } else {
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    if (const auto block = version::BlockFromNoteJson(json)) QueryAll(block->data(), block->size(), json.substr(0, 48));
  }
  return 0;
}

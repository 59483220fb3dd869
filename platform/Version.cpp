// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Version.h"

#include <fcntl.h>
#include <gelf.h>
#include <libelf.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

// The block laid out for VerQueryValueA (host byte order):
//   Header { magic, totalSize, entryCount }
//   Entry[entryCount] { keyOffset, keyLength, valueOffset, valueLength }
//   then the keys and values; every value starts on a 4-byte boundary, so the
//   VS_FIXEDFILEINFO can be used in place in a block whose start is aligned.
// Keys are full query paths ("\\", "\\VarFileInfo\\Translation",
// "\\StringFileInfo\\041304E4\\FileVersion"); string values carry their NUL.

namespace {

// Reads version data from JSON held in a note section of an ELF file and answers path queries on
// it. BlockFromElf finds the note, and BlockFromNoteJson checks the JSON and has it packed by
// LayOut into one flat block. A caller asks GetFileVersionInfoSizeA for the size, has
// GetFileVersionInfoA fill a buffer, then looks up values there with VerQueryValueA. The block
// holds offsets instead of pointers, so it can be copied freely. A field that fails its check
// rejects the whole block.
constexpr std::uint32_t kBlockMagic = 0x49565754u;  // "TWVI"
constexpr std::uint32_t kNoteTypePackage = 0xcafe1a7eu;
constexpr std::size_t kHeaderSize = 12;
constexpr std::size_t kEntrySize = 16;
constexpr std::size_t kMaxStrings = 64;
constexpr std::size_t kMaxStringLength = 1024;

using Block = std::vector<std::byte>;

struct Entry {
  std::string key;
  std::vector<std::byte> value;
};

void PutU32(std::byte* at, std::uint32_t v) { std::memcpy(at, &v, sizeof v); }

std::uint32_t GetU32(const std::byte* p) {
  std::uint32_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Rounds up to a multiple of 4: 45 becomes 48, and 48 stays 48.
std::size_t AlignUp(std::size_t n) { return (n + 3u) & ~std::size_t{3}; }

std::optional<Block> LayOut(const std::vector<Entry>& entries) {
  std::size_t size = kHeaderSize + entries.size() * kEntrySize;
  // This sizing pass must round exactly as the writing loop below does, or that loop would run
  // past the block. The two fixed entries alone start at 12 + 32 = 44; the one-byte key ends at
  // 45, rounded to 48, and its 52-byte value at 100; the 24-byte key ends at 124 and its 4-byte
  // value at 128.
  for (const Entry& e : entries) size = AlignUp(size + e.key.size()) + e.value.size();
  size = AlignUp(size);
  if (size > version::kMaxBlockSize) return std::nullopt;

  Block block(size, std::byte{0});
  std::byte* const out = block.data();
  if (out == nullptr) return std::nullopt;
  PutU32(out, kBlockMagic);
  PutU32(out + 4, static_cast<std::uint32_t>(size));
  PutU32(out + 8, static_cast<std::uint32_t>(entries.size()));
  std::size_t at = kHeaderSize + entries.size() * kEntrySize;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    std::byte* const slot = out + kHeaderSize + i * kEntrySize;
    PutU32(slot, static_cast<std::uint32_t>(at));
    PutU32(slot + 4, static_cast<std::uint32_t>(e.key.size()));
    std::memcpy(out + at, e.key.data(), e.key.size());
    at = AlignUp(at + e.key.size());
    PutU32(slot + 8, static_cast<std::uint32_t>(at));
    PutU32(slot + 12, static_cast<std::uint32_t>(e.value.size()));
    if (!e.value.empty()) std::memcpy(out + at, e.value.data(), e.value.size());
    at += e.value.size();
  }
  return block;
}

// "a.b.c.d", each part 0..65535 in plain decimal digits.
std::optional<std::pair<DWORD, DWORD>> ParseVersion(const nlohmann::json& value) {
  if (!value.is_string()) return std::nullopt;
  const std::string& text = value.get_ref<const std::string&>();
  std::array<DWORD, 4> parts{};
  std::size_t part = 0, digits = 0;
  for (char c : text) {
    if (c == '.') {
      // A dot needs a digit before it, and a fourth dot is refused here, before part could index
      // past the array.
      if (digits == 0 || ++part == parts.size()) return std::nullopt;
      digits = 0;
    } else if (c >= '0' && c <= '9') {
      // Five digits at most keep the number below 100000, so it cannot wrap before the range test.
      // Leading zeros count: "000001" is refused.
      if (++digits > 5) return std::nullopt;
      parts[part] = parts[part] * 10 + static_cast<DWORD>(c - '0');
      if (parts[part] > 0xFFFFu) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  if (part != parts.size() - 1 || digits == 0) return std::nullopt;
  return std::pair{(parts[0] << 16) | parts[1], (parts[2] << 16) | parts[3]};
}

// An optional unsigned number that fits its field; nullopt for a wrong type or range.
std::optional<DWORD> OptionalNumber(const nlohmann::json& object, const char* key, DWORD max) {
  const auto it = object.find(key);
  // An absent key gives 0, the same as a stated 0, so a required key needs its own check first.
  if (it == object.end()) return 0;
  if (!it->is_number_unsigned()) return std::nullopt;
  const auto v = it->get<std::uint64_t>();
  if (v > max) return std::nullopt;
  return static_cast<DWORD>(v);
}

template <class T>
std::vector<std::byte> Bytes(const T& value) {
  std::vector<std::byte> out(sizeof value);
  std::memcpy(out.data(), &value, sizeof value);
  return out;
}

std::vector<std::byte> StringBytes(const std::string& s) {
  std::vector<std::byte> out(s.size() + 1, std::byte{0});
  std::memcpy(out.data(), s.data(), s.size());
  return out;
}

std::optional<Block> BlockFromJson(const nlohmann::json& doc) {
  if (!doc.is_object()) return std::nullopt;
  const auto info = doc.find("versionInfo");
  if (info == doc.end() || !info->is_object()) return std::nullopt;

  const auto fileVersion = info->find("fileVersion");
  const auto productVersion = info->find("productVersion");
  if (fileVersion == info->end() || productVersion == info->end()) return std::nullopt;
  const auto file = ParseVersion(*fileVersion);
  const auto product = ParseVersion(*productVersion);
  if (!file || !product) return std::nullopt;

  const auto flagsMask = OptionalNumber(*info, "fileFlagsMask", 0xFFFFFFFFu);
  const auto flags = OptionalNumber(*info, "fileFlags", 0xFFFFFFFFu);
  const auto os = OptionalNumber(*info, "fileOS", 0xFFFFFFFFu);
  const auto type = OptionalNumber(*info, "fileType", 0xFFFFFFFFu);
  const auto subtype = OptionalNumber(*info, "fileSubtype", 0xFFFFFFFFu);
  const auto dateMS = OptionalNumber(*info, "fileDateMS", 0xFFFFFFFFu);
  const auto dateLS = OptionalNumber(*info, "fileDateLS", 0xFFFFFFFFu);
  if (!flagsMask || !flags || !os || !type || !subtype || !dateMS || !dateLS) return std::nullopt;

  const auto translation = info->find("translation");
  if (translation == info->end() || !translation->is_object()) return std::nullopt;
  const auto language = translation->find("language");
  const auto codePage = translation->find("codePage");
  // Both keys are required, and OptionalNumber alone would turn a missing one into 0.
  if (language == translation->end() || codePage == translation->end()) return std::nullopt;
  const auto lang = OptionalNumber(*translation, "language", 0xFFFFu);
  const auto cp = OptionalNumber(*translation, "codePage", 0xFFFFu);
  if (!lang || !cp) return std::nullopt;

  VS_FIXEDFILEINFO fixed{};
  fixed.dwSignature = VS_FFI_SIGNATURE;
  fixed.dwStrucVersion = VS_FFI_STRUCVERSION;
  fixed.dwFileVersionMS = file->first;
  fixed.dwFileVersionLS = file->second;
  fixed.dwProductVersionMS = product->first;
  fixed.dwProductVersionLS = product->second;
  fixed.dwFileFlagsMask = *flagsMask;
  fixed.dwFileFlags = *flags;
  fixed.dwFileOS = *os;
  fixed.dwFileType = *type;
  fixed.dwFileSubtype = *subtype;
  fixed.dwFileDateMS = *dateMS;
  fixed.dwFileDateLS = *dateLS;

  const std::array<WORD, 2> var{static_cast<WORD>(*lang), static_cast<WORD>(*cp)};

  std::vector<Entry> entries;
  entries.push_back({"\\", Bytes(fixed)});
  entries.push_back({"\\VarFileInfo\\Translation", Bytes(var)});

  const auto strings = info->find("strings");
  if (strings != info->end()) {
    if (!strings->is_object() || strings->size() > kMaxStrings) return std::nullopt;
    // Room for eight hex digits and the NUL: both numbers were capped at 0xFFFF, so each takes
    // exactly four. Language 0x0413 with code page 1252 (0x04E4) gives "041304E4", and a query
    // must use the same zero-padded form.
    std::array<char, 9> langCp{};
    std::snprintf(langCp.data(), langCp.size(), "%04X%04X", static_cast<unsigned>(*lang), static_cast<unsigned>(*cp));
    const std::string prefix = std::string("\\StringFileInfo\\") + langCp.data() + "\\";
    for (const auto& [name, value] : strings->items()) {
      // A backslash would read as a further step of the path, and a NUL would end the query, a C
      // string, before the name does. The explicit length 2 keeps the NUL in the search set.
      if (name.empty() || name.size() > kMaxStringLength ||
          name.find_first_of(std::string_view("\\\0", 2)) != std::string::npos)
        return std::nullopt;
      if (!value.is_string()) return std::nullopt;
      const std::string& text = value.get_ref<const std::string&>();
      if (text.size() > kMaxStringLength || text.find('\0') != std::string::npos) return std::nullopt;
      entries.push_back({prefix + name, StringBytes(text)});
    }
  }
  return LayOut(entries);
}

// libelf needs elf_version called before its other functions. The once flag lets threads race to
// ask first; a failure is remembered in g_elfReady and not retried.
std::once_flag g_elfVersionOnce;
bool g_elfReady = false;

bool ElfReady() {
  std::call_once(g_elfVersionOnce, [] { g_elfReady = elf_version(EV_CURRENT) != EV_NONE; });
  return g_elfReady;
}

struct ElfCloser {
  void operator()(Elf* e) const { elf_end(e); }
};
using ElfPtr = std::unique_ptr<Elf, ElfCloser>;

// The descriptor of the first package-metadata note in a note section, without its
// trailing NULs; nothing when the section holds none.
std::optional<std::string> FindPackageNote(Elf_Data* data) {
  if (!data || !data->d_buf) return std::nullopt;
  const auto* bytes = static_cast<const char*>(data->d_buf);
  std::size_t offset = 0;
  GElf_Nhdr header;
  std::size_t nameOffset = 0, descOffset = 0;
  while (offset < data->d_size) {
    const std::size_t next = gelf_getnote(data, offset, &header, &nameOffset, &descOffset);
    // gelf_getnote returns 0 when it can read no further note; the second test makes sure the
    // offset grows, so the loop ends.
    if (next == 0 || next <= offset) break;
    offset = next;
    if (header.n_type != kNoteTypePackage || header.n_namesz != 4) continue;
    if (nameOffset > data->d_size || data->d_size - nameOffset < 4 || std::memcmp(bytes + nameOffset, "FDO", 4) != 0)
      continue;
    // Comparing with the bytes left, rather than adding offset and size, cannot wrap. A package
    // note that does not fit ends the search of this section, while notes of other kinds are
    // passed over.
    if (header.n_descsz > version::kMaxNoteSize || descOffset > data->d_size ||
        data->d_size - descOffset < header.n_descsz)
      return std::nullopt;
    std::string desc(bytes + descOffset, header.n_descsz);
    while (!desc.empty() && desc.back() == '\0') desc.pop_back();
    return desc;
  }
  return std::nullopt;
}

std::optional<Block> BlockFromElf(Elf* elf) {
  if (!elf || elf_kind(elf) != ELF_K_ELF) return std::nullopt;
  Elf_Scn* scn = nullptr;
  while ((scn = elf_nextscn(elf, scn)) != nullptr) {
    GElf_Shdr shdr;
    if (!gelf_getshdr(scn, &shdr) || shdr.sh_type != SHT_NOTE) continue;
    // The size is taken from the section header, before elf_getdata would read the contents. The
    // bytes of a compressed section cannot be walked as notes.
    if (shdr.sh_size > version::kMaxNoteSize || (shdr.sh_flags & SHF_COMPRESSED) != 0) continue;
    // The first package note found decides: if its JSON is refused, later sections are not tried.
    if (auto note = FindPackageNote(elf_getdata(scn, nullptr))) return version::BlockFromNoteJson(*note);
  }
  return std::nullopt;
}

// Closes the descriptor on every return path. BlockFromFile declares it before the ELF handle, so
// the handle ends first, while the descriptor is still open.
struct Fd {
  int fd;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

// Folds A to Z only, whatever the locale; other bytes must match exactly.
bool KeyEquals(const std::byte* key, std::size_t length, std::string_view query) {
  if (length != query.size()) return false;
  for (std::size_t i = 0; i < length; ++i) {
    auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c; };
    if (lower(static_cast<unsigned char>(key[i])) != lower(static_cast<unsigned char>(query[i]))) return false;
  }
  return true;
}

}  // namespace

namespace version {

std::optional<Block> BlockFromNoteJson(std::string_view json) {
  if (json.size() > kMaxNoteSize) return std::nullopt;
  try {
    // A syntax error gives a discarded value instead of an exception; the catch below takes what
    // else may be thrown, such as a failed allocation.
    const auto doc = nlohmann::json::parse(json.begin(), json.end(), nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) return std::nullopt;
    return BlockFromJson(doc);
  } catch (...) {
    return std::nullopt;
  }
}

std::optional<Block> BlockFromElfImage(std::span<const std::byte> image) {
  if (!ElfReady() || image.empty()) return std::nullopt;
  // libelf takes a writable image; work on a copy so the caller's bytes stay untouched.
  std::vector<char> copy(image.size());
  std::memcpy(copy.data(), image.data(), image.size());
  // Declared after copy, so elf_end runs before the bytes it works on are freed. The returned
  // block owns its memory and outlives both.
  ElfPtr elf(elf_memory(copy.data(), copy.size()));
  return BlockFromElf(elf.get());
}

std::optional<Block> BlockFromFile(const char* path) {
  if (!path || !ElfReady()) return std::nullopt;
  // Non-blocking, so a FIFO given as path cannot hang the caller; then regular files only.
  Fd file{::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
  if (file.fd < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  // ELF_C_READ reads lazily with pread: the headers, then only the note sections asked for.
  ElfPtr elf(elf_begin(file.fd, ELF_C_READ, nullptr));
  return BlockFromElf(elf.get());
}

}  // namespace version

DWORD GetFileVersionInfoSizeA(LPCSTR path, DWORD* handle) {
  if (handle) *handle = 0;
  const auto block = version::BlockFromFile(path);
  return block ? static_cast<DWORD>(block->size()) : 0;
}

BOOL GetFileVersionInfoA(LPCSTR path, DWORD /*handle*/, DWORD size, LPVOID data) {
  if (!data) return 0;
  const auto block = version::BlockFromFile(path);
  // The file is read again here and may have changed since its size was asked; a block that no
  // longer fits is refused and data stays untouched.
  if (!block || block->size() > size) return 0;
  std::memcpy(data, block->data(), block->size());
  return 1;
}

// Goes through the entries in order until a key matches. Both outputs are cleared first, so a
// failed call with valid pointers leaves null and 0. The result points into block and lives only
// as long as that buffer. length counts bytes, including a string's NUL: "1.0" gives 4.
BOOL VerQueryValueA(LPCVOID block, LPCSTR subBlock, LPVOID* buffer, UINT* length) {
  if (buffer) *buffer = nullptr;
  if (length) *length = 0;
  if (!block || !subBlock || !buffer || !length) return 0;
  const auto* base = static_cast<const std::byte*>(block);
  if (GetU32(base) != kBlockMagic) return 0;
  const std::size_t total = GetU32(base + 4);
  const std::size_t count = GetU32(base + 8);
  // total is tested against the header size first, since the subtraction could wrap otherwise;
  // dividing instead of multiplying keeps a huge count from overflowing. A total of 128 allows
  // (128 - 12) / 16 = 7 entries at most.
  if (total < kHeaderSize || total > version::kMaxBlockSize || count > (total - kHeaderSize) / kEntrySize) return 0;
  const std::string_view query(subBlock);
  for (std::size_t i = 0; i < count; ++i) {
    const std::byte* slot = base + kHeaderSize + i * kEntrySize;
    const std::size_t keyOffset = GetU32(slot), keyLength = GetU32(slot + 4);
    const std::size_t valueOffset = GetU32(slot + 8), valueLength = GetU32(slot + 12);
    // Each offset is tested before it is subtracted. A broken entry ends the search with 0, even
    // if a later one would match.
    if (keyOffset > total || keyLength > total - keyOffset || valueOffset > total || valueLength > total - valueOffset)
      return 0;
    // Names that differ only in letter case have separate entries; the one laid out first answers
    // for both.
    if (!KeyEquals(base + keyOffset, keyLength, query)) continue;
    // The block is the caller's (non-const) buffer in the original API's contract.
    *buffer = const_cast<std::byte*>(base + valueOffset);
    *length = static_cast<UINT>(valueLength);
    return 1;
  }
  return 0;
}

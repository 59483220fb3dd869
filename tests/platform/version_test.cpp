// SPDX-License-Identifier: GPL-3.0-or-later
// The version API: the pure parsers over corrupt and good inputs, the block's queries, and
// the file reader on this test program itself (built with file version 3.4.5.6).
#include <elf.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Version.h"
#include "tests/support/temp.h"

namespace {

const std::string kGoodJson = R"({"type":"source","name":"t","version":"1.2.0.0","versionInfo":{
  "fileVersion":"1.2.3.4","productVersion":"5.6.7.8","fileFlagsMask":63,"fileFlags":0,"fileOS":4,"fileType":1,
  "fileSubtype":0,"translation":{"language":1043,"codePage":1252},
  "strings":{"CompanyName":"","FileVersion":"1.2.0.0","ProductVersion":"1.0.0.0"}}})";

// The good document with one piece of versionInfo's text replaced.
std::string GoodWith(const std::string& from, const std::string& to) {
  // Works on a copy and changes the first match only, so each case differs from the good document
  // in one place.
  std::string s = kGoodJson;
  const auto at = s.find(from);
  // This check cannot be an ASSERT, because the function returns a value. When the text is
  // missing, replace then throws std::out_of_range, so a stale pattern cannot pass as a valid
  // case.
  EXPECT_NE(at, std::string::npos) << from;
  return s.replace(at, from.size(), to);
}

// The defaults describe a note the parser accepts; a test overrides just the field it wants to be
// wrong.
struct Note {
  std::uint32_t type = 0xcafe1a7eu;
  // The length is given because construction from a plain literal would stop at the NUL, and an
  // ELF note's name size counts that terminator.
  std::string owner = std::string("FDO\0", 4);
  std::string desc;
  // A nonzero value changes only the size written in the note header; the bytes of desc stay as
  // they are.
  std::uint32_t descSizeField = 0;  // 0: the real size
};

// A minimal ELF64 file: header, one SHT_NOTE section holding the notes, .shstrtab, and the
// section header table at the end. Tweaks apply to the finished image.
struct ElfImage {
  std::vector<std::byte> bytes;
  std::size_t shoffField = 0;  // where e_shoff sits in bytes
};

// Copies the object's in-memory bytes, so multi-byte fields take the host's byte order. That has
// to be little-endian to agree with the ELFDATA2LSB mark in the header.
void Append(std::vector<std::byte>& out, const void* p, std::size_t n) {
  const auto* b = static_cast<const std::byte*>(p);
  out.insert(out.end(), b, b + n);
}
// Pads relative to the start of the vector, which is why MakeElf builds the notes in a buffer of
// their own: their alignment then counts from the start of the section.
void Pad4(std::vector<std::byte>& out) {
  while (out.size() % 4) out.push_back(std::byte{0});
}

// Parts are appended in file order while their offsets are noted, and the header is filled in last
// because the section table's offset is known only then. Passing another noteSectionType keeps the
// same bytes but labels the section differently.
ElfImage MakeElf(const std::vector<Note>& notes, std::uint32_t noteSectionType = SHT_NOTE) {
  std::vector<std::byte> noteData;
  for (const Note& n : notes) {
    // The sizes leave out the padding: a desc of 10 bytes is recorded as 10 and followed by 2 zero
    // bytes, which a reader has to skip to find the next note.
    const Elf64_Nhdr h{static_cast<Elf64_Word>(n.owner.size()),
                       n.descSizeField ? n.descSizeField : static_cast<Elf64_Word>(n.desc.size()), n.type};
    Append(noteData, &h, sizeof h);
    Append(noteData, n.owner.data(), n.owner.size());
    Pad4(noteData);
    Append(noteData, n.desc.data(), n.desc.size());
    Pad4(noteData);
  }
  // The explicit length keeps the embedded NULs; 26 also counts the literal's own terminator. The
  // names start at offsets 1 and 15, the values used for sh_name below.
  const std::string shstrtab = std::string("\0.note.package\0.shstrtab\0", 26);

  // Reserves zeroed room for the header, so every offset taken from out.size() is already a final
  // file offset.
  std::vector<std::byte> out(sizeof(Elf64_Ehdr));
  const std::size_t noteOffset = out.size();
  Append(out, noteData.data(), noteData.size());
  const std::size_t strOffset = out.size();
  Append(out, shstrtab.data(), shstrtab.size());
  while (out.size() % 8) out.push_back(std::byte{0});
  // Taken after padding to 8, the alignment of the 64-bit fields in the section headers.
  const std::size_t shoff = out.size();

  // Entry 0 stays all zero, since ELF reserves it as the null section. It still counts, hence
  // e_shnum is 3 and the name table has index 2.
  Elf64_Shdr sections[3]{};
  sections[1].sh_name = 1;
  sections[1].sh_type = noteSectionType;
  sections[1].sh_offset = noteOffset;
  sections[1].sh_size = noteData.size();
  sections[1].sh_addralign = 4;
  sections[2].sh_name = 15;
  sections[2].sh_type = SHT_STRTAB;
  sections[2].sh_offset = strOffset;
  sections[2].sh_size = shstrtab.size();
  sections[2].sh_addralign = 1;
  Append(out, sections, sizeof sections);

  Elf64_Ehdr eh{};
  std::memcpy(eh.e_ident, ELFMAG, SELFMAG);
  eh.e_ident[EI_CLASS] = ELFCLASS64;
  eh.e_ident[EI_DATA] = ELFDATA2LSB;
  eh.e_ident[EI_VERSION] = EV_CURRENT;
  eh.e_type = ET_EXEC;
  eh.e_machine = EM_X86_64;
  eh.e_version = EV_CURRENT;
  eh.e_shoff = shoff;
  eh.e_ehsize = sizeof(Elf64_Ehdr);
  eh.e_shentsize = sizeof(Elf64_Shdr);
  eh.e_shnum = 3;
  eh.e_shstrndx = 2;
  std::memcpy(out.data(), &eh, sizeof eh);
  return {out, offsetof(Elf64_Ehdr, e_shoff)};
}

// The JSON here ends in a NUL, while other tests pass it without one. Both forms must parse.
ElfImage GoodElf() { return MakeElf({Note{.desc = kGoodJson + std::string(1, '\0')}}); }

// Asks for the root value and also demands the exact structure size, so a null result covers both
// a failed query and a wrong length. The pointer refers into the block, which must outlive its
// use.
const VS_FIXEDFILEINFO* Fixed(const std::vector<std::byte>& block) {
  void* p = nullptr;
  UINT length = 0;
  if (!VerQueryValueA(block.data(), "\\", &p, &length) || length != sizeof(VS_FIXEDFILEINFO)) return nullptr;
  return static_cast<const VS_FIXEDFILEINFO*>(p);
}

std::string QueryString(const std::vector<std::byte>& block, const char* name) {
  void* p = nullptr;
  UINT length = 0;
  if (!VerQueryValueA(block.data(), name, &p, &length)) return "<absent>";
  EXPECT_GE(length, 1u);
  EXPECT_EQ(static_cast<const char*>(p)[length - 1], '\0');
  return std::string(static_cast<const char*>(p), length - 1);
}

}  // namespace

TEST(VersionParser, GoodNoteGivesTheFixedInfoAndStrings) {
  // The image is a temporary that is gone after this statement, so the block has to hold its own
  // data for the queries below.
  const auto block = version::BlockFromElfImage(GoodElf().bytes);
  ASSERT_TRUE(block);
  const VS_FIXEDFILEINFO* info = Fixed(*block);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->dwSignature, 0xFEEF04BDu);
  EXPECT_EQ(info->dwStrucVersion, 0x00010000u);
  // Each part takes 16 bits, with the first of a pair in the high half: 1.2 becomes 0x00010002 and
  // 3.4 becomes 0x00030004.
  EXPECT_EQ(info->dwFileVersionMS, 0x00010002u);
  EXPECT_EQ(info->dwFileVersionLS, 0x00030004u);
  EXPECT_EQ(info->dwProductVersionMS, 0x00050006u);
  EXPECT_EQ(info->dwProductVersionLS, 0x00070008u);
  EXPECT_EQ(info->dwFileFlagsMask, 63u);
  EXPECT_EQ(info->dwFileOS, VOS__WINDOWS32);
  EXPECT_EQ(info->dwFileType, VFT_APP);

  // The table name is the translation in hexadecimal: language 1043 is 0413 and code page 1252 is
  // 04E4.
  EXPECT_EQ(QueryString(*block, "\\StringFileInfo\\041304E4\\FileVersion"), "1.2.0.0");
  EXPECT_EQ(QueryString(*block, "\\StringFileInfo\\041304E4\\ProductVersion"), "1.0.0.0");
  EXPECT_EQ(QueryString(*block, "\\StringFileInfo\\041304E4\\CompanyName"), "");
  // Names compare without regard to case, as the original API's do.
  EXPECT_EQ(QueryString(*block, "\\stringfileinfo\\041304e4\\fileversion"), "1.2.0.0");
  EXPECT_EQ(QueryString(*block, "\\StringFileInfo\\041304E4\\Comments"), "<absent>");
  // A language the block lacks gives nothing; the query must not fall back to the table that
  // exists.
  EXPECT_EQ(QueryString(*block, "\\StringFileInfo\\040904E4\\FileVersion"), "<absent>");

  void* p = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueA(block->data(), "\\VarFileInfo\\Translation", &p, &length));
  // One translation is a pair of 16-bit words, language first, so 4 bytes.
  ASSERT_EQ(length, 4u);
  WORD translation[2];
  std::memcpy(translation, p, sizeof translation);
  EXPECT_EQ(translation[0], 0x0413);
  EXPECT_EQ(translation[1], 1252);
}

TEST(VersionParser, HighPartsKeepTheirFullRange) {
  // 65535 sets the top bit of the result, which would show up a signed or narrowed conversion of
  // the high part.
  const auto block = version::BlockFromNoteJson(GoodWith("1.2.3.4", "65535.0.3.4"));
  ASSERT_TRUE(block);
  ASSERT_NE(Fixed(*block), nullptr);
  EXPECT_EQ(Fixed(*block)->dwFileVersionMS, 0xFFFF0000u);
}

TEST(VersionParser, NoteAmongOtherNotesIsFound) {
  const auto image =
      MakeElf({Note{.type = NT_GNU_BUILD_ID, .owner = std::string("GNU\0", 4), .desc = "12345678"},
               Note{.type = 0xcafe1a7eu, .owner = std::string("XYZ\0", 4), .desc = "{}"}, Note{.desc = kGoodJson}});
  // The first note differs in type and owner, the second in owner alone. The parser must compare
  // both fields and go on past notes that don't match.
  EXPECT_TRUE(version::BlockFromElfImage(image.bytes));
}

TEST(VersionParser, CorruptElfImagesGiveNothing) {
  struct Case {
    const char* name;
    std::vector<std::byte> bytes;
  };
  std::vector<Case> cases;
  const auto good = GoodElf();

  cases.push_back({"empty", {}});
  cases.push_back({"not ELF", std::vector<std::byte>(200, std::byte{'x'})});
  // 40 bytes is less than the 64 of an ELF64 header, though the magic at the start is intact.
  cases.push_back({"truncated ELF header", {good.bytes.begin(), good.bytes.begin() + 40}});
  // The section table ends the image, so dropping 20 bytes leaves its last entry incomplete.
  cases.push_back({"cut inside the section table", {good.bytes.begin(), good.bytes.end() - 20}});
  {
    auto b = good.bytes;
    const std::uint64_t far = 0x7FFFFFFFFFFFFF00ull;
    std::memcpy(b.data() + good.shoffField, &far, sizeof far);
    cases.push_back({"section table out of bounds", b});
  }
  {
    auto b = good.bytes;
    // Section 1's sh_offset points past the end of the file.
    const std::size_t shoff = b.size() - 3 * sizeof(Elf64_Shdr);
    const std::uint64_t past = b.size() + 100;
    // The table is the last thing in the image, so its start is found from the end. One header is
    // skipped for the null section, and sh_offset lies 24 bytes into the next: shoff + 64 + 24.
    std::memcpy(b.data() + shoff + sizeof(Elf64_Shdr) + offsetof(Elf64_Shdr, sh_offset), &past, sizeof past);
    cases.push_back({"note section out of bounds", b});
  }
  // The section is still named .note.package and holds a good note, so the case shows that the
  // section type decides.
  cases.push_back({"no note section", MakeElf({Note{.desc = kGoodJson}}, SHT_PROGBITS).bytes});
  cases.push_back({"other notes only",
                   MakeElf({Note{.type = NT_GNU_BUILD_ID, .owner = std::string("GNU\0", 4), .desc = "1234"}}).bytes});
  cases.push_back({"wrong owner", MakeElf({Note{.owner = std::string("FDX\0", 4), .desc = kGoodJson}}).bytes});
  // Added in 32 bits, the 12-byte note header, the 4-byte owner and 0xFFFFFFF0 come to exactly 0
  // and would seem to fit. The bounds check must not wrap.
  cases.push_back({"note size overflow", MakeElf({Note{.desc = kGoodJson, .descSizeField = 0xFFFFFFF0u}}).bytes});
  // The extra 64 bytes still lie inside the file, over the name table and section headers. Only a
  // check against the section's own size catches this.
  cases.push_back(
      {"note size past its section",
       MakeElf({Note{.desc = kGoodJson, .descSizeField = static_cast<std::uint32_t>(kGoodJson.size() + 64)}}).bytes});
  // Trailing blanks are valid JSON, so the size limit is the only ground for refusal.
  cases.push_back(
      {"oversized note", MakeElf({Note{.desc = kGoodJson + std::string(version::kMaxNoteSize, ' ')}}).bytes});
  cases.push_back({"malformed JSON in a good note", MakeElf({Note{.desc = kGoodJson.substr(0, 40)}}).bytes});

  for (const Case& c : cases) {
    EXPECT_FALSE(version::BlockFromElfImage(c.bytes)) << c.name;
  }
}

// Cases replacing a quoted version change its JSON type; those replacing the bare digits keep a
// string and break its format. Limits are tested one step past the edge: 65536 for a 16-bit part,
// 4294967296 for 32-bit flags. "0000001" is refused for its digits, although its value would fit.
TEST(VersionParser, MalformedDocumentsGiveNothing) {
  const struct {
    const char* name;
    std::string json;
  } cases[] = {
      {"empty", ""},
      {"not JSON", "version 1.2.0.0"},
      {"truncated", kGoodJson.substr(0, kGoodJson.size() - 2)},
      {"not an object", "[1,2,0,0]"},
      {"a string", R"("1.2.0.0")"},
      {"no versionInfo", R"({"type":"source","version":"1.2.0.0"})"},
      {"versionInfo not an object", R"({"versionInfo":"1.2.0.0"})"},
      {"missing fixed file version", GoodWith(R"("fileVersion":"1.2.3.4",)", "")},
      {"missing product version", GoodWith(R"("productVersion":"5.6.7.8",)", "")},
      {"version a number", GoodWith(R"("1.2.3.4")", "1.2")},
      {"version an array", GoodWith(R"("1.2.3.4")", "[1,2,3,4]")},
      {"part above 65535", GoodWith("1.2.3.4", "65536.2.3.4")},
      {"last part above 65535", GoodWith("1.2.3.4", "1.2.3.99999")},
      {"many digits", GoodWith("1.2.3.4", "0000001.2.3.4")},
      {"negative part", GoodWith("1.2.3.4", "-1.2.3.4")},
      {"non-numeric part", GoodWith("1.2.3.4", "1.x.3.4")},
      {"blank part", GoodWith("1.2.3.4", "1. 2.3.4")},
      {"three parts", GoodWith("1.2.3.4", "1.2.3")},
      {"five parts", GoodWith("1.2.3.4", "1.2.3.4.5")},
      {"empty part", GoodWith("1.2.3.4", "1..3.4")},
      {"trailing dot", GoodWith("1.2.3.4", "1.2.3.4.")},
      {"empty version", GoodWith("1.2.3.4", "")},
      {"flags a string", GoodWith(R"("fileFlags":0)", R"("fileFlags":"0")")},
      {"flags negative", GoodWith(R"("fileFlags":0)", R"("fileFlags":-1)")},
      {"flags fractional", GoodWith(R"("fileFlags":0)", R"("fileFlags":0.5)")},
      {"flags above 32 bits", GoodWith(R"("fileFlags":0)", R"("fileFlags":4294967296)")},
      {"no translation", GoodWith(R"("translation":{"language":1043,"codePage":1252},)", "")},
      {"translation without code page", GoodWith(R"(,"codePage":1252)", "")},
      {"language above 16 bits", GoodWith("1043", "65536")},
      {"strings not an object",
       GoodWith(R"("strings":{"CompanyName":"","FileVersion":"1.2.0.0","ProductVersion":"1.0.0.0"})",
                R"("strings":["x"])")},
      {"string value a number", GoodWith(R"("CompanyName":"")", R"("CompanyName":0)")},
      {"string value null", GoodWith(R"("CompanyName":"")", R"("CompanyName":null)")},
      {"string with NUL", GoodWith(R"("CompanyName":"")", R"("CompanyName":"a\u0000b")")},
      {"name with backslash", GoodWith(R"("CompanyName":"")", R"("Company\\Name":"")")},
      {"empty name", GoodWith(R"("CompanyName":"")", R"("":"")")},
      {"string too long", GoodWith(R"("CompanyName":"")", R"("CompanyName":")" + std::string(2000, 'a') + "\"")},
      {"deeply nested, not an object", std::string(5000, '[') + std::string(5000, ']')},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(version::BlockFromNoteJson(c.json)) << c.name;
  }
  EXPECT_FALSE(version::BlockFromNoteJson(kGoodJson + std::string(version::kMaxNoteSize, ' '))) << "oversized";
}

TEST(VersionQuery, RejectsBadBlocksAndArguments) {
  const auto block = version::BlockFromNoteJson(kGoodJson);
  ASSERT_TRUE(block);
  // Nonzero starting values make it visible that a failed query clears both outputs.
  void* p = reinterpret_cast<void*>(1);
  UINT length = 7;
  EXPECT_FALSE(VerQueryValueA(block->data(), "\\Nothing", &p, &length));
  EXPECT_EQ(p, nullptr);
  EXPECT_EQ(length, 0u);
  EXPECT_FALSE(VerQueryValueA(nullptr, "\\", &p, &length));
  EXPECT_FALSE(VerQueryValueA(block->data(), nullptr, &p, &length));
  EXPECT_FALSE(VerQueryValueA(block->data(), "\\", nullptr, &length));

  // Each corruption is made on a fresh copy, so that a refusal has one cause.
  auto wrongMagic = *block;
  wrongMagic[0] = std::byte{0};
  EXPECT_FALSE(VerQueryValueA(wrongMagic.data(), "\\", &p, &length));

  // An entry whose value runs past the block's stated size.
  auto badEntry = *block;
  const std::uint32_t huge = 0xFFFFFF00u;
  // The offsets here and in the count case below mirror the block's binary layout: a 12-byte
  // header with the entry count at 8, then the entries. A change of layout must update them too.
  std::memcpy(badEntry.data() + 12 + 12, &huge, sizeof huge);
  EXPECT_FALSE(VerQueryValueA(badEntry.data(), "\\", &p, &length));

  // An entry count larger than the block can hold.
  auto badCount = *block;
  std::memcpy(badCount.data() + 8, &huge, sizeof huge);
  EXPECT_FALSE(VerQueryValueA(badCount.data(), "\\", &p, &length));
}

class VersionFile : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::vector<char>& bytes) {
    const std::string path = (dir_ / name).string();
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // its path is returned. An empty vector still creates the file.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
  }
  test_support::TempDir dir_;
};

TEST_F(VersionFile, ReadsThisProgramsOwnResource) {
  // Starts at 99 so that the reset to 0 can be seen.
  DWORD handle = 99;
  const DWORD size = GetFileVersionInfoSizeA("/proc/self/exe", &handle);
  EXPECT_EQ(handle, 0u);
  ASSERT_GT(size, 0u);

  std::vector<std::byte> block(size);
  EXPECT_FALSE(GetFileVersionInfoA("/proc/self/exe", 0, size - 1, block.data())) << "a block too small is refused";
  ASSERT_TRUE(GetFileVersionInfoA("/proc/self/exe", 0, size, block.data()));
  const VS_FIXEDFILEINFO* info = Fixed(block);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->dwFileVersionMS, 0x00030004u);
  EXPECT_EQ(info->dwFileVersionLS, 0x00050006u);
  EXPECT_EQ(QueryString(block, "\\StringFileInfo\\041304E4\\FileVersion"), "3.4.5.6");
  EXPECT_EQ(QueryString(block, "\\StringFileInfo\\041304E4\\ProductVersion"), "1.0.0.0");
  // These names must exist with empty values; a missing one would come back as "<absent>" and
  // fail.
  for (const char* name : {"CompanyName", "FileDescription", "InternalName", "LegalCopyright", "LegalTrademarks",
                           "OriginalFilename", "ProductName", "Comments"}) {
    EXPECT_EQ(QueryString(block, ("\\StringFileInfo\\041304E4\\" + std::string(name)).c_str()), "") << name;
  }
}

TEST_F(VersionFile, UnreadableFilesGiveSizeZero) {
  std::ifstream self("/proc/self/exe", std::ios::binary);
  std::ostringstream bytes;
  bytes << self.rdbuf();
  const std::string image = bytes.str();
  const std::vector<char> exe(image.begin(), image.end());
  // Guarantees that the 4096-byte prefix below is a real cut and that its iterators stay in range.
  ASSERT_GT(exe.size(), 4096u);

  const std::string fifo = (dir_ / "fifo").string();
  // Nothing ever writes to this FIFO, so a plain blocking open for reading would hang the test.
  // The reader has to turn it down without waiting.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string paths[] = {
      (dir_ / "missing").string(),
      dir_.path().string(),
      fifo,
      Write("empty", {}),
      Write("text", {'h', 'e', 'l', 'l', 'o'}),
      Write("truncated", {exe.begin(), exe.begin() + 4096}),
  };
  std::vector<std::byte> block(4096);
  for (const std::string& path : paths) {
    // Both calls are checked, since a caller may ask for the data without asking for the size
    // first. The null handle pointer must be accepted.
    EXPECT_EQ(GetFileVersionInfoSizeA(path.c_str(), nullptr), 0u) << path;
    EXPECT_FALSE(GetFileVersionInfoA(path.c_str(), 0, static_cast<DWORD>(block.size()), block.data())) << path;
  }
  EXPECT_EQ(GetFileVersionInfoSizeA(nullptr, nullptr), 0u);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The version API over the executable's version resource.
//
// The resource is the freedesktop package-metadata ELF note (section .note.package, owner
// "FDO", type 0xcafe1a7e) written by the linker at build time; its JSON descriptor holds
// the version table (see resources/VersionNote.cmake). The three calls read it back from
// the executable *file*, as the original API reads the file, and lay it out in a block of
// our own format that VerQueryValueA answers from. Plain C++: no Qt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/com/com.h"

using UINT = std::uint32_t;
using LPCSTR = const char*;
using LPVOID = void*;
using LPCVOID = const void*;

inline constexpr DWORD VS_FFI_SIGNATURE = 0xFEEF04BDu;
inline constexpr DWORD VS_FFI_STRUCVERSION = 0x00010000u;
inline constexpr DWORD VS_FFI_FILEFLAGSMASK = 0x0000003Fu;
inline constexpr DWORD VOS__WINDOWS32 = 0x00000004u;
inline constexpr DWORD VFT_APP = 0x00000001u;

// The fixed part of the version resource. Version numbers are two 16-bit halves per
// DWORD: MS = (a << 16) | b, LS = (c << 16) | d for version a.b.c.d.
struct VS_FIXEDFILEINFO {
  DWORD dwSignature;
  DWORD dwStrucVersion;
  DWORD dwFileVersionMS;
  DWORD dwFileVersionLS;
  DWORD dwProductVersionMS;
  DWORD dwProductVersionLS;
  DWORD dwFileFlagsMask;
  DWORD dwFileFlags;
  DWORD dwFileOS;
  DWORD dwFileType;
  DWORD dwFileSubtype;
  DWORD dwFileDateMS;
  DWORD dwFileDateLS;
};
static_assert(sizeof(VS_FIXEDFILEINFO) == 52);

// Size in bytes of the version information block of the file at path, or 0 when the file
// cannot be read or carries no valid version resource. *handle (if given) is set to 0.
DWORD GetFileVersionInfoSizeA(LPCSTR path, DWORD* handle);
// Reads the version information block of the file at path into data, which holds size
// bytes (at least GetFileVersionInfoSizeA's answer). handle is ignored. Returns nonzero on
// success; 0 when the file has no valid resource or size is too small (data untouched).
BOOL GetFileVersionInfoA(LPCSTR path, DWORD handle, DWORD size, LPVOID data);
// Looks subBlock up in a block filled by GetFileVersionInfoA:
//   "\\"                                  → the VS_FIXEDFILEINFO, length 52;
//   "\\VarFileInfo\\Translation"          → language and code page as two WORDs, length 4;
//   "\\StringFileInfo\\041304E4\\<Name>"  → a NUL-terminated string, length in characters
//                                           including the NUL.
// Names compare without regard to ASCII case. *buffer points into block (valid as long as
// block is); nonzero on success, 0 when the name is absent or the block is not valid.
BOOL VerQueryValueA(LPCVOID block, LPCSTR subBlock, LPVOID* buffer, UINT* length);

namespace version {

// Largest note descriptor accepted, and largest note section scanned for it.
inline constexpr std::size_t kMaxNoteSize = 16 * 1024;
// Largest block the parser lays out (a valid note gives far less).
inline constexpr std::size_t kMaxBlockSize = 64 * 1024;

// The pure parsers, for tests and fuzzing; no file access.
// The block for a JSON note descriptor, or nothing when it is malformed.
std::optional<std::vector<std::byte>> BlockFromNoteJson(std::string_view json);
// The block for the version note of an ELF image held in memory, or nothing when the image
// is malformed or carries no valid note.
std::optional<std::vector<std::byte>> BlockFromElfImage(std::span<const std::byte> image);
// The block for the file at path (read lazily: only the headers and note sections).
std::optional<std::vector<std::byte>> BlockFromFile(const char* path);

}  // namespace version

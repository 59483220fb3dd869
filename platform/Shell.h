// SPDX-License-Identifier: GPL-3.0-or-later
// The shell's open/execute service: hands a document or URL to the desktop's default
// handler (xdg-open), started directly with an argument vector, never through a shell.
#pragma once

#include <cstdint>

using HWND = void*;
// The shell's result: greater than 32 on success, otherwise one of the SE_ERR_ values.
using HINSTANCE = std::intptr_t;

inline constexpr HINSTANCE SE_ERR_OOM = 0;           // out of resources (spawn failed)
inline constexpr HINSTANCE SE_ERR_FNF = 2;           // no document given
inline constexpr HINSTANCE SE_ERR_PNF = 3;           // the working directory is not a directory
inline constexpr HINSTANCE SE_ERR_ACCESSDENIED = 5;  // the handler cannot be run
inline constexpr HINSTANCE SE_ERR_NOASSOC = 31;      // no handler for the verb, or none installed
inline constexpr HINSTANCE SE_SUCCESS = 42;

inline constexpr int SW_SHOW = 5;

// Starts `xdg-open file [parameters...]` (found on PATH) and returns at once; a background
// thread reaps the handler when it exits. verb: null, "" or "open" (others give
// SE_ERR_NOASSOC). file is always exactly one argument; one that starts with '-' is passed
// as "./file" so the handler cannot take it for an option. parameters, if not empty, are
// split at blanks into further arguments, with no quoting or other interpretation.
// directory, if not empty, is the handler's working directory. owner and showCommand are
// accepted for the caller's sake and have no effect here. Never throws.
HINSTANCE ShellExecuteA(HWND owner, const char* verb, const char* file, const char* parameters, const char* directory,
                        int showCommand) noexcept;

// SPDX-License-Identifier: GPL-3.0-or-later
// The one walk over an engine enumerator's modes, shared by the speech component, the
// program's --list-voices and the list_voices tool, so all three see the same modes in the
// same order.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "platform/com/com.h"
#include "platform/speechapi/speech.h"

// Reads every mode of modes from its start: Reset, then Next one mode at a time until a call
// fetches none. Returns S_OK, or the first failed call's result with the modes read before it
// in out (appended). Same thread as the enumerator's other calls.
inline HRESULT ReadModes(ITTSEnumA& modes, std::vector<TTSMODEINFOA>& out) {
  if (const HRESULT hr = modes.Reset(); FAILED(hr)) return hr;
  for (;;) {
    TTSMODEINFOA info{};
    ULONG fetched = 0;
    if (const HRESULT hr = modes.Next(1, &info, &fetched); FAILED(hr)) return hr;
    if (fetched != 1) return S_OK;
    out.push_back(info);
  }
}

// Creates the enumerator (CLSID_TTSEnumerator, through the class registry) and reads its modes.
// Needs the calling thread in a COM apartment.
inline HRESULT ReadInstalledModes(std::vector<TTSMODEINFOA>& out) {
  ComPtr<ITTSEnumA> modes;
  if (const HRESULT hr = TryCoCreate(CLSID_TTSEnumerator, &modes); FAILED(hr)) return hr;
  return ReadModes(*modes, out);
}

// A fixed-size text field of a mode (szModeName, language.szDialect, ...) up to its NUL.
template <std::size_t N>
std::string ModeField(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

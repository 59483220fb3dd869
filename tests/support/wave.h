// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a wave file back with libsndfile: what the speech tests check of a file output.
#pragma once

#include <cstdint>
#include <filesystem>

namespace test_support {

struct Wave {
  bool open = false;   // libsndfile could open the file
  bool isWav = false;  // and it is a RIFF wave file
  int sampleRate = 0;
  int channels = 0;
  std::int64_t frames = 0;     // as the header says
  int peak = 0;                // largest absolute sample
  std::int64_t crossings = 0;  // upward zero crossings: follows the pitch
  double Seconds() const { return sampleRate ? static_cast<double>(frames) / sampleRate : 0.0; }
};

// The file's format and contents; a default Wave (open false) when it cannot be read.
Wave ReadWave(const std::filesystem::path& path);

}  // namespace test_support

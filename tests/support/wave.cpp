// SPDX-License-Identifier: GPL-3.0-or-later
#include "wave.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace test_support {

// Reads the whole file in blocks of 16-bit samples and gathers the peak and the crossings on the
// way, so no more than 4096 samples are held at once.
Wave ReadWave(const std::filesystem::path& path) {
  Wave wave;
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) return wave;
  wave.open = true;
  wave.isWav = (info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_WAV;
  wave.sampleRate = info.samplerate;
  wave.channels = info.channels;
  wave.frames = info.frames;
  std::vector<short> samples(4096);
  sf_count_t got = 0;
  short last = 0;
  while ((got = sf_read_short(file, samples.data(), static_cast<sf_count_t>(samples.size()))) > 0) {
    for (sf_count_t i = 0; i < got; ++i) {
      const short sample = samples[static_cast<std::size_t>(i)];
      wave.peak = std::max(wave.peak, std::abs(static_cast<int>(sample)));
      // last lives outside both loops, so a crossing between two blocks counts too. The samples 0,
      // -5, 3, -2, 0 give 2: zero counts as the upper side.
      if (last < 0 && sample >= 0) ++wave.crossings;
      last = sample;
    }
  }
  sf_close(file);
  return wave;
}

}  // namespace test_support

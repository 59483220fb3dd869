// SPDX-License-Identifier: GPL-3.0-or-later
// The wave file's output: one open 16-bit mono PCM WAV over libsndfile.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/tts/AudioOutput.h"

namespace tts {

// One open wave file as an audio output. Marks run at once, on the writer's thread: for a
// file, a sample is "heard" when it is written.
class FileOutput final : public AudioOutput {
 public:
  // Creates or truncates path (file-system encoding). *result: S_OK, or why it failed (the
  // object is then unusable).
  FileOutput(const std::string& path, HRESULT* result);
  ~FileOutput() override;
  FileOutput(const FileOutput&) = delete;
  FileOutput& operator=(const FileOutput&) = delete;

  const std::string& Path() const { return path_; }
  // Writes the data and header to disk. Any thread.
  HRESULT Sync();

  HRESULT Open(int sampleRate) override;
  HRESULT Write(const std::int16_t* samples, std::size_t count, std::uint64_t generation) override;
  void Mark(std::uint64_t generation, std::function<void()> event, std::function<void()> lost = {}) override;
  void Flush(std::uint64_t floor) override;
  std::string ErrorText() const override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string path_;
};

}  // namespace tts

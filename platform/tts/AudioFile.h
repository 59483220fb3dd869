// The wave-file destination (CLSID_AudioDestFile): IAudioFile and IAudioOutputSource over
// libsndfile. Files are 16-bit mono PCM WAV at the engine's sample rate.
//
// - Set(name, AUDIOFILE_NEW or AUDIOFILE_APPEND) names the file the text queued after it is
//   written to. A name other than the open file's creates (or truncates) that file at once;
//   the name of the file already open keeps it, so texts spoken after two Sets of the same
//   name both end up in it, in order. E_POINTER for a null name, E_INVALIDARG for an empty
//   one or other flags, E_ACCESSDENIED when the file may not be written, and the path's
//   error (HRESULT_FROM_WIN32 of ERROR_PATH_NOT_FOUND, ...) or E_FAIL when it cannot be
//   created; the file named before stays current then. UTF-16 names are converted to the
//   file system's encoding.
// - Flush writes what the engine has written so far and updates the header, so the file on
//   disk is a complete, valid WAV. Any thread, also while the engine writes.
// - A file is closed when the destination has moved on to another file (or was released) and
//   the last text queued for it is done.
#pragma once

#include <memory>
#include <string>

#include "platform/tts/AudioOutput.h"
#include "speech/speech.h"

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
  void Mark(std::uint64_t generation, std::function<void()> event) override;
  void Flush(std::uint64_t floor) override;
  std::string ErrorText() const override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string path_;
};

// The class factory of CLSID_AudioDestFile.
HRESULT CreateAudioFile(const IID& iid, void** object);

}  // namespace tts

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tts/FileOutput.h"

#include <fcntl.h>
#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>

namespace tts {
namespace {

constexpr int kDefaultRate = 22050;  // until the engine opens the output at its own rate

constexpr HRESULT HResultFromWin32(std::uint32_t code) { return MakeHResult(0x80070000u | code); }

HRESULT HResultFromErrno(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return HResultFromWin32(3);  // ERROR_PATH_NOT_FOUND
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return E_ACCESSDENIED;
    case ENAMETOOLONG:
      return HResultFromWin32(206);  // ERROR_FILENAME_EXCED_RANGE
    case ENOSPC:
      return HResultFromWin32(112);  // ERROR_DISK_FULL
    case ENOMEM:
      return E_OUTOFMEMORY;
    default:
      return E_FAIL;
  }
}

}  // namespace

struct FileOutput::Impl {
  mutable std::mutex mutex;
  SNDFILE* file = nullptr;
  int rate = 0;
  sf_count_t frames = 0;
  std::uint64_t floor = 0;
  std::string error;

  // Creates or truncates path and opens it as a WAV at rate. Caller holds the lock (or owns
  // the object alone).
  HRESULT OpenFile(const std::string& path, int sampleRate) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
      const int e = errno;
      error = path + ": " + std::strerror(e);
      return HResultFromErrno(e);
    }
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    file = sf_open_fd(fd, SFM_WRITE, &info, SF_TRUE);
    if (!file) {
      error = path + ": " + sf_strerror(nullptr);
      ::close(fd);
      return E_FAIL;
    }
    rate = sampleRate;
    frames = 0;
    return S_OK;
  }

  void CloseFile() {
    if (file) sf_close(file);
    file = nullptr;
  }
};

FileOutput::FileOutput(const std::string& path, HRESULT* result) : impl_(std::make_unique<Impl>()), path_(path) {
  *result = impl_->OpenFile(path, kDefaultRate);
}

FileOutput::~FileOutput() { impl_->CloseFile(); }

HRESULT FileOutput::Sync() {
  std::lock_guard lock(impl_->mutex);
  if (!impl_->file) return E_FAIL;
  // libsndfile writes samples straight to the file; the header is what needs bringing up
  // to date for a reader to see a complete WAV.
  sf_command(impl_->file, SFC_UPDATE_HEADER_NOW, nullptr, 0);
  return sf_error(impl_->file) == SF_ERR_NO_ERROR ? S_OK : E_FAIL;
}

HRESULT FileOutput::Open(int sampleRate) {
  std::lock_guard lock(impl_->mutex);
  if (!impl_->file) return E_FAIL;
  if (sampleRate == impl_->rate) return S_OK;
  if (sampleRate <= 0) return E_INVALIDARG;
  if (impl_->frames > 0) {
    impl_->error = path_ + ": already holds audio at another sample rate";
    return E_FAIL;
  }
  impl_->CloseFile();  // nothing written yet: start the file again at the engine's rate
  return impl_->OpenFile(path_, sampleRate);
}

HRESULT FileOutput::Write(const std::int16_t* samples, std::size_t count, std::uint64_t generation) {
  std::lock_guard lock(impl_->mutex);
  if (generation < impl_->floor) return E_ABORT;
  if (!impl_->file) return E_FAIL;
  if (count == 0) return S_OK;
  if (!samples) return E_POINTER;
  const sf_count_t wanted = static_cast<sf_count_t>(count);
  const sf_count_t written = sf_write_short(impl_->file, samples, wanted);
  impl_->frames += std::max<sf_count_t>(written, 0);
  if (written != wanted) {
    impl_->error = path_ + ": " + sf_strerror(impl_->file);
    return E_FAIL;
  }
  return S_OK;
}

void FileOutput::Mark(std::uint64_t generation, std::function<void()> event, std::function<void()> /*lost*/) {
  {
    std::lock_guard lock(impl_->mutex);
    if (generation < impl_->floor) return;
  }
  if (event) event();
}

void FileOutput::Flush(std::uint64_t floor) {
  std::lock_guard lock(impl_->mutex);
  impl_->floor = std::max(impl_->floor, floor);
}

std::string FileOutput::ErrorText() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->error;
}

}  // namespace tts

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tts/AudioFile.h"

#include <QFile>
#include <QString>

#include <sys/stat.h>

#include <memory>
#include <mutex>

namespace tts {
namespace {

// Keeps one current wave-file output, which Set replaces and the other methods read through
// Current. Set holds the mutex across compare, open and swap, so concurrent calls cannot
// interleave. Ownership is shared, so a replaced output lives on while anyone still holds it.
bool SameFile(const std::string& a, const std::string& b) {
  if (a == b) return true;
  struct stat sa {
  }, sb{};
  // Device and inode together identify a file, so links and other spellings of a path match; if
  // either stat fails, the paths count as different.
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

class AudioFileDestination final : public ComObject<IAudioFile, IAudioOutputSource> {
 public:
  HRESULT Set(const char16_t* fileName, DWORD flags) override {
    if (!fileName) return E_POINTER;
    if (flags != AUDIOFILE_NEW && flags != AUDIOFILE_APPEND) return E_INVALIDARG;
    if (!*fileName) return E_INVALIDARG;
    try {
      const std::string path = QFile::encodeName(QString::fromUtf16(fileName)).toStdString();
      std::lock_guard lock(mutex_);
      if (current_ && SameFile(current_->Path(), path)) return S_OK;
      HRESULT hr = E_FAIL;
      auto output = std::make_shared<FileOutput>(path, &hr);
      if (FAILED(hr)) return hr;
      current_ = std::move(output);
      return S_OK;
    }
    CATCH_RETURN()
  }

  HRESULT Flush() override {
    return CatchToHResult([&] {
      // This copy keeps the output alive while Sync runs outside the lock, even if Set replaces it
      // meanwhile.
      std::shared_ptr<FileOutput> current = Current();
      return current ? current->Sync() : S_OK;
    });
  }

  std::shared_ptr<AudioOutput> CurrentOutput() override { return Current(); }
  std::shared_ptr<AudioOutput> NewEngineOutput() override { return nullptr; }

 private:
  std::shared_ptr<FileOutput> Current() {
    std::lock_guard lock(mutex_);
    return current_;
  }

  std::mutex mutex_;
  std::shared_ptr<FileOutput> current_;
};

}  // namespace

HRESULT CreateAudioFile(const IID& iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  // The reference from MakeCom is temporary: the object outlives this statement only through the
  // one QueryInterface hands out.
  return CatchToHResult([&] { return MakeCom<AudioFileDestination>()->QueryInterface(iid, object); });
}

}  // namespace tts

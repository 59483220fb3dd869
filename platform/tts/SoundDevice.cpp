// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tts/SoundDevice.h"

#include <memory>
#include <new>
#include <utility>

#include "platform/speechapi/speech.h"
#include "platform/tts/AudioOutput.h"
#include "platform/tts/PulseOutput.h"

namespace tts {
namespace {

class SoundDevice final : public ComObject<IAudioMultiMediaDevice, IAudioOutputSource> {
 public:
  explicit SoundDevice(std::shared_ptr<PulseOutput> output) : output_(std::move(output)) {}

  std::shared_ptr<AudioOutput> CurrentOutput() override { return output_; }
  // Each engine gets a stream of its own: one engine's AudioReset flushes only its own audio,
  // and the server mixes engines that speak at once.
  std::shared_ptr<AudioOutput> NewEngineOutput() override { return std::make_shared<PulseOutput>(); }

 private:
  std::shared_ptr<PulseOutput> output_;
};

}  // namespace

HRESULT CreateSoundDevice(const IID& iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  return CatchToHResult(
      [&] { return MakeCom<SoundDevice>(std::make_shared<PulseOutput>())->QueryInterface(iid, object); });
}

}  // namespace tts

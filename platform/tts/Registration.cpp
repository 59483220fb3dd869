#include "platform/tts/Registration.h"

namespace tts {
void RegisterClasses() {}
}  // namespace tts

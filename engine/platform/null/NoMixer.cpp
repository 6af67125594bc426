// The null platform plays no sound: the sound device reports why and the app runs silent.
#include "engine/platform/sdl/MixerLibrary.h"

namespace engine {
const MixerFunctions& LoadMixer() {
  static const MixerFunctions none = [] {
    MixerFunctions m;
    m.problem = "this build plays no sound (the null platform)";
    return m;
  }();
  return none;
}
}  // namespace engine

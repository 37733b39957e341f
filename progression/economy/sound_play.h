#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/world.h"

namespace tj {

/// Plays a sound field through the world's audio module, if the game has one (a test of logic may not).
inline void PlaySound(const World& world, const SoundRef& sound, double delay = 0) {
    auto* audio = world.Find<Audio>();
    if (audio == nullptr || !sound) {
        return;
    }
    if (delay > 0) {
        audio->PlayDelayed(*sound.Get(), delay);
    } else {
        audio->Play(*sound.Get());
    }
}

}  // namespace tj

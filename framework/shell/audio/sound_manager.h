#pragma once

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace tj {

class AudioData;
class SimpleEvent;
class StringEvent;

/// Plays the two sounds that belong to no screen: a reward after any purchase, and a dull knock when the
/// player has run out of moves. Scenes can also play any sound through it (`SoundManager.PlaySound(name)`).
///
/// Data: `purchaseSucceededEvent`, `onGettingStuck` (both may be left out), `rewardSound`, `boomSound`.
class SoundManager final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void PlaySound(AudioData& audioData);

private:
    Ref<StringEvent> _purchaseSucceededEvent;
    Ref<SimpleEvent> _onGettingStuck;
    Ref<AudioData> _rewardSound;
    Ref<AudioData> _boomSound;
};

}  // namespace tj

#pragma once

#include "framework/events/event_assets.h"

namespace tj {

class BottleController;

/// A pour drawn as liquid starts or stops running out of this bottle.
class WaterPourAudioEvent final : public GenericEvent<BottleController*> {};

/// The values a pour drawn as liquid carries from the stream to the bottles it fills.
struct LineCallbackData {
    BottleController* bottleController = nullptr;  // the target
    int numberOfColorsToTransfer = 0;
    float dropDuration = 0;
    float angleValue = 0;
    std::function<void(BottleController*)> onComplete;
};

/// Names of the content values a liquid look reads.
namespace BottleWavesSettings {
inline constexpr const char* COLOR = "_Color";
inline constexpr const char* WAVE = "_Wave";
inline constexpr float START_Y_WAVE = 0.0f;
inline constexpr float END_Y_WAVE_SEND = 0.1f;
inline constexpr float WAVE_X_RECEIVE = 1.0f;
}  // namespace BottleWavesSettings

}  // namespace tj

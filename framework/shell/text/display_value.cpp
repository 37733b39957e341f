/*
 * Reads and watches display text on a plain Asset by casting it to the kinds that carry a value.
 * Other assets give empty text, and subscribing to them does nothing.
 */
#include "framework/shell/text/display_value.h"

#include "framework/shell/time/timer_variable.h"
#include "framework/variables/serialized_variable.h"

namespace tj {

std::string DisplayValueOf(const Asset& asset) {
    // Tested first, so a timer that is a SerializedVariable as well shows its DisplayValue and not
    // its stored text.
    if (const auto* timer = dynamic_cast<const TimerVariable*>(&asset)) {
        return timer->DisplayValue();
    }
    if (const auto* variable = dynamic_cast<const SerializedVariable*>(&asset)) {
        return variable->CurrentText();
    }
    return {};
}

std::string DefaultDisplayValueOf(const Asset& asset) {
    if (const auto* variable = dynamic_cast<const SerializedVariable*>(&asset)) {
        return variable->GetSerializedDefaultValue();
    }
    return {};
}

void SubscribeDisplay(Asset& asset, const Trackable& owner, std::function<void()> callback) {
    if (auto* variable = dynamic_cast<SerializedVariable*>(&asset)) {
        variable->Subscribe(owner, std::move(callback));
    }
}

void UnsubscribeDisplay(Asset& asset, const Trackable& owner) {
    if (auto* variable = dynamic_cast<SerializedVariable*>(&asset)) {
        variable->Unsubscribe(owner);
    }
}

}  // namespace tj

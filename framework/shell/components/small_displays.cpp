/*
 * Writes small pieces of state into UI components: a variable's number, the app version, or one of
 * two star sprites. The number and the star follow their sources only between OnEnable and
 * OnDisable, while the version is written once in Start.
 */
#include "framework/shell/components/small_displays.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/events/event_assets.h"
#include "framework/localization/localization_formatter.h"
#include "framework/systems/platform_access.h"
#include "framework/variables/variable_kinds.h"
#include "platform/device/device_info.h"

namespace tj {

void UI_TextVariableDisplayInt::Describe(Fields& fields) {
    fields.Required("variable", _variable);
    fields("context", _context);
}

void UI_TextVariableDisplayInt::OnEnable() {
    _variable->Subscribe(*this, [this] { Show(); });
    // Draws the present value without waiting for a change, which also catches up on changes made
    // while this was disabled.
    Show();
}

void UI_TextVariableDisplayInt::OnDisable() {
    if (_variable) {
        _variable->Unsubscribe(*this);
    }
}

void UI_TextVariableDisplayInt::Show() {
    if (auto* label = GetNode().GetComponent<Label>()) {
        const std::string value = std::to_string(_variable->Value());
        // With a value of 7, an empty context gives "7", and a context of "Level {0}" gives "Level
        // 7".
        label->SetText(_context.empty() ? value
                                        : LocalizationFormatter::Format(_context, {value}, &GetWorld()));
    }
}

void UI_VersionText::Start() {
    const auto* access = PlatformAccess::Of(GetWorld());
    auto* label = GetNode().GetComponent<Label>();
    if (label != nullptr && access != nullptr && access->device != nullptr) {
        label->SetText("v" + std::string(access->device->AppVersion()));
    }
}

void UI_ReviewStar::Describe(Fields& fields) {
    fields.Required("onStarSelected", _onStarSelected);
    fields.Required("image", _image);
    fields("emptyStar", _emptyStar);
    fields("fullStar", _fullStar);
    fields("starIndex", _starIndex);
}

void UI_ReviewStar::OnEnable() {
    _onStarSelected->Subscribe(*this, [this](int selected) {
        // For a star index of 3, a choice of 2 gives the empty sprite, and 3 or 4 the full one.
        _image->SetSprite(selected < _starIndex ? _emptyStar.Get() : _fullStar.Get());
    });
}

void UI_ReviewStar::OnDisable() {
    if (_onStarSelected) {
        _onStarSelected->Unsubscribe(*this);
    }
}

}  // namespace tj

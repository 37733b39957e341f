/*
 * Keeps two switches in step with two boolean variables, and shows link buttons only where an
 * address is configured. Link visibility is settled once in `Awake`; the switches are connected in
 * `Activated` and released in `Deactivated`. A flip and the first display take the same path:
 * `ChangeMusic` or `ChangeSound` writes the variable, then `ShowSwitch` updates the toggle and its
 * knob without raising another change.
 */
#include "framework/shell/back/settings_panel.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/toggle.h"
#include "framework/systems/platform_access.h"
#include "framework/utils/url_opener.h"
#include "framework/variables/variable_kinds.h"
#include "platform/device/device_info.h"
#include "platform/settings/settings.h"

namespace tj {

void UIBehaviour_Settings::Describe(Fields& fields) {
    fields.Required("musicToggle", _musicToggle);
    fields.Required("soundToggle", _soundToggle);
    fields.Required("musicVariable", _musicVariable);
    fields.Required("soundVariable", _soundVariable);
    fields("musicHandle", _musicHandle);
    fields("soundHandle", _soundHandle);
    fields("applicationVersion", _applicationVersion);
    fields("supportButton", _supportButton);
    fields("privacyButton", _privacyButton);
    fields.Call("SupportClick", [this] { SupportClick(); });
    fields.Call("PrivacyPolicyClick", [this] { PrivacyPolicyClick(); });
}

// Buttons are settled before their rows, because a row's visibility is worked out from the
// children's own active flags.
void UIBehaviour_Settings::Awake() {
    if (_supportButton) {
        _supportButton->GetNode().SetActive(!Link(kSupportSetting).empty());
    }
    if (_privacyButton) {
        _privacyButton->GetNode().SetActive(!Link(kPrivacySetting).empty());
    }
    // With neither link, their row goes too, so the panel closes up.
    for (auto* row : {_supportButton ? _supportButton->GetNode().Parent() : nullptr,
                      _privacyButton ? _privacyButton->GetNode().Parent() : nullptr}) {
        if (row != nullptr) {
            bool any = false;
            // Any active child keeps the row, even one that is not a link button.
            for (const auto& child : row->Children()) {
                any = any || child->ActiveSelf();
            }
            row->SetActive(any);
        }
    }
}

void UIBehaviour_Settings::Activated() {
    UIBehaviour_Component::Activated();
    if (_applicationVersion) {
        const auto* access = PlatformAccess::Of(GetWorld());
        const std::string version = access != nullptr && access->device != nullptr
                                        ? std::string(access->device->AppVersion())
                                        : std::string();
        // Version "1.2" shows as "v1.2"; with no device or an empty version the label is blank
        // rather than a lone "v".
        _applicationVersion->SetText(version.empty() ? "" : "v" + version);
    }
    _musicToggle->OnValueChanged.Connect(*this, [this](bool on) { ChangeMusic(on); });
    _soundToggle->OnValueChanged.Connect(*this, [this](bool on) { ChangeSound(on); });
    // Passing each variable's own value back through the change method puts toggle and knob in the
    // right place before the player touches them.
    ChangeMusic(_musicVariable->Value());
    ChangeSound(_soundVariable->Value());
}

// Matches the connections made in `Activated`; without it, each reopening would add to the
// handlers left from the last one.
void UIBehaviour_Settings::Deactivated() {
    UIBehaviour_Component::Deactivated();
    if (_musicToggle) {
        _musicToggle->OnValueChanged.DisconnectOwner(*this);
    }
    if (_soundToggle) {
        _soundToggle->OnValueChanged.DisconnectOwner(*this);
    }
}

void UIBehaviour_Settings::ChangeMusic(bool on) {
    _musicVariable->SetValue(on);
    ShowSwitch(_musicToggle.Get(), _musicHandle.Get(), on);
}

void UIBehaviour_Settings::ChangeSound(bool on) {
    _soundVariable->SetValue(on);
    ShowSwitch(_soundToggle.Get(), _soundHandle.Get(), on);
}

// Either pointer may be null and is then skipped, as the knobs are optional in the data. The knob
// jumps to x = 5 for on and x = -120 for off.
void UIBehaviour_Settings::ShowSwitch(Toggle* toggle, Rect* handle, bool on) {
    if (toggle != nullptr) {
        // The silent setter matters: a notifying one would call back into the change method that
        // led here.
        toggle->SetOnWithoutNotify(on);
    }
    if (handle != nullptr) {
        handle->SetAnchoredPosition(on ? kHandleOn : kHandleOff);
    }
}

void UIBehaviour_Settings::SupportClick() {
    UrlOpener::Open(GetWorld(), Link(kSupportSetting));
}

void UIBehaviour_Settings::PrivacyPolicyClick() {
    UrlOpener::Open(GetWorld(), Link(kPrivacySetting));
}

// Missing settings and a missing entry both give an empty string, which `Awake` reads as "hide
// this button".
std::string UIBehaviour_Settings::Link(const char* setting) const {
    const auto* settings = GetWorld().Find<Settings>();
    return settings != nullptr && settings->Has(setting) ? settings->Text(setting) : std::string();
}

}  // namespace tj

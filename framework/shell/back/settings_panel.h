#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "framework/ui/ui_behaviour.h"

namespace tj {

class BoolVariable;
class Label;
class Rect;
class Toggle;

/// The settings panel's switches and links. While it is open its two switches follow the player's music
/// and sound settings, and a flip changes the setting at once (the audio system fades and stores it). On
/// opening it writes both settings again from what they hold. The support and privacy buttons open their
/// pages, whose addresses are the settings `links.support` and `links.privacy`; a button whose address is
/// empty is hidden, so none does nothing. The version line shows the game's version.
///
/// Data: `musicToggle`, `soundToggle`, `musicVariable`, `soundVariable`, `musicHandle`, `soundHandle` (knobs
/// to slide; optional), `applicationVersion` (a label), `supportButton`, `privacyButton`.
class UIBehaviour_Settings final : public UIBehaviour_Component {
public:
    static constexpr glm::vec2 kHandleOn{5, 0};
    static constexpr glm::vec2 kHandleOff{-120, 0};
    static constexpr const char* kSupportSetting = "links.support";
    static constexpr const char* kPrivacySetting = "links.privacy";

    void Describe(Fields& fields) override;
    void Awake() override;
    void Activated() override;
    void Deactivated() override;

    void ChangeMusic(bool on);
    void ChangeSound(bool on);
    void SupportClick();
    void PrivacyPolicyClick();

private:
    [[nodiscard]] std::string Link(const char* setting) const;
    static void ShowSwitch(Toggle* toggle, Rect* handle, bool on);

    Ref<Toggle> _musicToggle;
    Ref<Toggle> _soundToggle;
    Ref<BoolVariable> _musicVariable;
    Ref<BoolVariable> _soundVariable;
    Ref<Rect> _musicHandle;
    Ref<Rect> _soundHandle;
    Ref<Label> _applicationVersion;
    Ref<Rect> _supportButton;
    Ref<Rect> _privacyButton;
};

}  // namespace tj

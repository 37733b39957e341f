/*
 * Writes a list of localized texts into their labels when the component is enabled, and again on
 * each language change announced on the facade.
 */
#include "progression/win/localized_labels.h"

#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "framework/bus/facade.h"
#include "framework/contracts/localization_commands.h"
#include "framework/localization/localization_system.h"

namespace tj {

void LocalizedLabels::Entry::Describe(Fields& fields) {
    fields("label", label);
    fields("key", key);
}

void LocalizedLabels::Describe(Fields& fields) {
    fields("texts", _texts);
    fields("localizationSystem", _localizationSystem);
}

void LocalizedLabels::OnEnable() {
    // Language changes are not heard while disabled, so the texts are brought up to date here
    // before subscribing.
    Apply();
    if (auto* facade = Facade::Instance(GetWorld())) {
        facade->AddSubscriber(
            LocalizationEvents::LanguageChanged, [this] { Apply(); }, *this);
    }
}

void LocalizedLabels::OnDisable() {
    if (auto* facade = Facade::Instance(GetWorld())) {
        facade->RemoveSubscribers(LocalizationEvents::LanguageChanged, *this);
    }
}

void LocalizedLabels::Apply() {
    // The label shapes Arabic and orders its letters itself; it only needs to know the direction.
    const bool rightToLeft =
        _localizationSystem && _localizationSystem->CurrentLanguage() == Language::Arabic;
    for (const auto& entry : _texts) {
        if (entry.label) {
            entry.label->SetRightToLeft(rightToLeft);
            // Without a localization system the label shows the key itself. Direction is set on
            // every pass, so switching away from Arabic also turns it back to left-to-right.
            entry.label->SetText(_localizationSystem ? _localizationSystem->Localize(entry.key) : entry.key);
        }
    }
}

}  // namespace tj

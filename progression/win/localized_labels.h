#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tj {

class Label;
class LocalizationSystem;

/// The fixed texts of a screen, by key, in the player's language: set when the screen part is enabled and
/// again whenever the language changes.
///
/// Data: `texts` (each `{label, key}`), `localizationSystem`.
class LocalizedLabels final : public Component {
public:
    struct Entry {
        Ref<Label> label;
        std::string key;
        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();

    std::vector<Entry> _texts;
    Ref<LocalizationSystem> _localizationSystem;
};

}  // namespace tj

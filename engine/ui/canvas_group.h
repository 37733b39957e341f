#pragma once

#include "engine/scene/component.h"

namespace tj {

class Node;

/// Fades and deafens a subtree of UI at once: `alpha` multiplies the opacity of every graphic below,
/// `interactable` off makes every control below ignore taps, `blocksRaycasts` off lets taps pass through
/// every graphic below. Groups nest: alphas multiply, and any group that switches a flag off wins. A
/// disabled group has no effect.
class CanvasGroup final : public Component {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    [[nodiscard]] bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    [[nodiscard]] bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks);

    /// The combined effect of every active group at and above `node`.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    [[nodiscard]] static Effect At(const Node& node);

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

}  // namespace tj

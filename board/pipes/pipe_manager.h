#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tj {

class BoolVariable;
class BottleDisplay;
class BottleManager;
class LevelManager;
class Pipe;
struct LevelStartedData;

/// A board decoration: one pipe per row of bottles, which glides to the height of its row at every level
/// start while the component is enabled. The game ships with it switched off.
class PipeManager final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void StartPouring(const LevelStartedData& levelStartedData);
    void StartPouring();
    [[nodiscard]] float GetYForRow(int rowNumber) const;
    void SetPourer(int index, float xPos);
    void SetPipeLength(int index, float length);

private:
    float _movementDuration = 0.5f;
    std::vector<Ref<Pipe>> _waterPipes;
    Ref<BoolVariable> _isGameOn;
    Ref<BottleDisplay> _bottleDisplay;
    Ref<BottleManager> _bottleManager;
    Ref<LevelManager> _levelManager;
    std::vector<Tween> _moves;
    int _levelSubscription = 0;
};

}  // namespace tj

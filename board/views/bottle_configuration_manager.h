#pragma once

#include <map>
#include <string>
#include <vector>

#include "board/views/bottle_configuration_data.h"
#include "engine/scene/component.h"

namespace tj {

class BottleController;
class BottleManager;
class BottleModelChangedEvent;
class FloatEvent;
class IntVariable;
class StringVariable;

/// Keeps one shape record per bottle theme and applies it: to every bottle of the pool when the selected
/// theme changes, and to one bottle added during play. The themes' geometry comes from the art's shape
/// file; the scene adds the curves, the bubbles and the ball sizes of each ball set.
class BottleConfigurationManager final : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetBottlesConfiguration(int bottleType);
    void SetBottleConfiguration(int bottleId, int bottleType);
    void SetBallsConfiguration();
    void SetSameBallSettingsToAll(const BottleConfigurationData& source);
    void SetSameBallSettingsToAll(int index);
    /// Designers' tools: the default record taken from bottle 0, or applied to the pool.
    void SetDefaultData();
    void LoadDefaultData();

    [[nodiscard]] const BottleConfigurationData* Configuration(int bottleType) const;
    [[nodiscard]] const BottleConfigurationData& DefaultConfiguration() const {
        return _defaultConfiguration;
    }
    /// The theme that the selected bottle-model address names (type 1 when it names none).
    [[nodiscard]] int SelectedType() const;

private:
    enum Aspect : unsigned {
        kBubbles = 1,
        kStream = 2,
        kRotation = 4,
        kFill = 8,
        kMouth = 16,
        kBallScale = 32,
        kBallHeights = 64,
        kLift = 128,
        kQuestionMarks = 256,
        kPictures = 512,
        kAll = 1023,
    };
    void Apply(BottleController& bottle, const BottleConfigurationData& data, unsigned aspects,
               float ballScale);
    void ApplyShaderFill(BottleController& bottle);
    [[nodiscard]] float SelectedBallScale(const BottleConfigurationData& data, bool report) const;

    std::string _shapesFile = "art/bottles/shapes.yaml";
    std::vector<std::string> _themes;  // bottle type k is entry k - 1
    float _liftClearance = 20;
    std::map<int, BottleConfigurationData> _bottlesConfigurations;
    BottleConfigurationData _defaultConfiguration;
    bool _useDefaultConfigurationEverywhere = false;
    Ref<BottleModelChangedEvent> _onBottleModelChangedEvent;
    Ref<FloatEvent> _onScaleChanged;
    Ref<IntVariable> _selectedBallModel;
    Ref<StringVariable> _selectedBottleModel;
    Ref<BottleManager> _bottleManager;
    Ref<BottleController> _bottle;
    BottleConfigurationData _selectedConfiguration;
    bool _hasSelectedConfiguration = false;
};

}  // namespace tj

/*
 * Builds one configuration record per bottle theme at start-up and pushes records onto the bottles
 * of the manager's pool. Awake must fill the records before Start or an event asks for one, since
 * the lookup by type fails on an empty table. Apply does the writing, with a bit mask that picks
 * which aspects of a bottle are touched, and ApplyShaderFill follows it because it reads the fill
 * amounts Apply has stored in the view. A theme change covers the whole pool, while a single
 * bottle is set up in two calls: SetBottleConfiguration for its shape, then SetBallsConfiguration
 * for its balls. Those two share the remembered bottle and record.
 */
#include "board/views/bottle_configuration_manager.h"

#include <algorithm>

#include "board/animation/bottle_animator.h"
#include "board/liquid/bottle_line_animator.h"
#include "board/manager/bottle_manager.h"
#include "board/views/ball_models_display_controller.h"
#include "board/views/balls_controller.h"
#include "board/views/board_events.h"
#include "board/views/bottle_view.h"
#include "engine/data/data_node.h"
#include "engine/render/box_collider.h"
#include "engine/render/material_values.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "framework/events/event_assets.h"
#include "framework/logging/game_log.h"
#include "framework/shell/animation/animation_parameters.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/bottle/bottle_controller.h"

namespace tj {

namespace {

constexpr const char* kMissingType = "Key was not found in the dictionary.";
// Shader values for the fill amounts of one, two and three layers, in that order.
const std::array<std::string, 3> kColorsRange{"_Float0", "_Float1", "_Float2"};
const std::string kFillAmount = "_FillAmount";
/// The tap area reaches a little past the bottle on each side, so narrow boards stay easy to hit.
constexpr float kTapAreaWidth = 1.1f;

}  // namespace

void BottleConfigurationManager::Describe(Fields& fields) {
    fields("shapesFile", _shapesFile);
    fields("themes", _themes);
    fields("liftClearance", _liftClearance);
    fields("defaultConfiguration", _defaultConfiguration);
    fields("useDefaultConfigurationEverywhere", _useDefaultConfigurationEverywhere);
    fields("onBottleModelChangedEvent", _onBottleModelChangedEvent);
    fields("onScaleChanged", _onScaleChanged);
    fields("selectedBallModel", _selectedBallModel);
    fields("selectedBottleModel", _selectedBottleModel);
    fields.Required("bottleManager", _bottleManager);
    fields.Call("SetDefaultData", [this] { SetDefaultData(); });
    fields.Call("LoadDefaultData", [this] { LoadDefaultData(); });
}

void BottleConfigurationManager::Awake() {
    // With no themes listed there are no records, the shape file is not read, and the default
    // record stays as its fields set it.
    if (_themes.empty()) {
        return;
    }
    const auto path = GetWorld().FindFile(_shapesFile);
    if (path.empty()) {
        throw std::runtime_error("no bottle shapes at " + _shapesFile);
    }
    const auto shapes = ReadBottleShapes(ReadDataFile(path));
    for (std::size_t i = 0; i < _themes.size(); ++i) {
        const auto shape = std::find_if(shapes.begin(), shapes.end(), [&](const BottleShape& candidate) {
            return candidate.theme == _themes[i];
        });
        if (shape == shapes.end()) {
            throw std::runtime_error("the bottle shapes have no theme '" + _themes[i] + "'");
        }
        // Types count from 1 in the order of the theme list, so 1, which BottleTypeOf falls back
        // to, is the first theme. Each record is built from the same untouched default, whose ball
        // scales are still plain factors.
        _bottlesConfigurations[static_cast<int>(i) + 1] =
            ConfigurationFromShape(*shape, _defaultConfiguration, _liftClearance);
    }
    // The default record is the first theme placed on its own geometry.
    _defaultConfiguration = _bottlesConfigurations.begin()->second;
}

void BottleConfigurationManager::Start() {
    // The theme chosen in an earlier run is the first one applied.
    SetBottlesConfiguration(SelectedType());
}

void BottleConfigurationManager::OnEnable() {
    if (_onBottleModelChangedEvent) {
        _onBottleModelChangedEvent->Subscribe(*this, [this](int type) { SetBottlesConfiguration(type); });
    }
    // Needs the records and the placed default from Awake. It overwrites the ball values in the
    // records themselves, so later theme changes use them too.
    if (_useDefaultConfigurationEverywhere) {
        SetSameBallSettingsToAll(_defaultConfiguration);
    }
}

void BottleConfigurationManager::OnDisable() {
    if (_onBottleModelChangedEvent) {
        _onBottleModelChangedEvent->Unsubscribe(*this);
    }
}

// The pointer leads into the stored table, so changes to the record show through it. Null means
// the type has no record.
const BottleConfigurationData* BottleConfigurationManager::Configuration(int bottleType) const {
    const auto found = _bottlesConfigurations.find(bottleType);
    return found == _bottlesConfigurations.end() ? nullptr : &found->second;
}

int BottleConfigurationManager::SelectedType() const {
    return BottleTypeOf(_selectedBottleModel ? _selectedBottleModel->Value() : "");
}

// Picks the scale that matches the selected ball set. With scales for three sets, index 2 reads
// the last one, a negative index counts as 0, and index 3 falls back to the first. An empty list
// gives 1. The report flag decides whether the fallback is logged.
float BottleConfigurationManager::SelectedBallScale(const BottleConfigurationData& data, bool report) const {
    if (data.ballScales.empty()) {
        return 1;
    }
    const int index = std::max(_selectedBallModel ? _selectedBallModel->Value() : 0, 0);
    if (index < static_cast<int>(data.ballScales.size())) {
        return data.ballScales[static_cast<std::size_t>(index)];
    }
    if (report) {
        Log::Error("BottleConfigurationManager ball scale index out of range, using value at index 0");
    }
    return data.ballScales.front();
}

// Writes only the aspects whose bits are set and leaves the rest of the bottle alone. The ball
// scale comes in separately because it depends on the selected ball set as well as on the record;
// without kBallScale it is not used. A bottle without a view is skipped.
void BottleConfigurationManager::Apply(BottleController& bottle, const BottleConfigurationData& data,
                                       unsigned aspects, float ballScale) {
    BottleView* view = ViewOf(&bottle);
    if (view == nullptr) {
        return;
    }
    BallsController& balls = view->Balls();
    auto* line = bottle.GetNode().GetComponentInChildren<BottleLineAnimator>(true);
    if ((aspects & kPictures) != 0) {
        const auto* sprites = GetWorld().Find<Sprites>();
        auto find = [&](const char* part) {
            // Without a Sprites component the three pictures are passed on as null, while the size
            // is still set.
            return sprites != nullptr ? sprites->Find("bottles/" + data.theme + "/" + part) : nullptr;
        };
        view->SetPictures(find("shadow"), find("back"), find("front"), data.size);
        if (auto* collider = bottle.GetNode().GetComponent<BoxCollider>()) {
            // The box runs from the bottom of the picture to the top of a lifted ball, so it is
            // not centred on the bottle. For size 1 by 3 and a top of 2, bottom is -1.5, the
            // height 3.5 and the offset 0.25.
            const float bottom = -data.size.y / 2;
            collider->SetSize({data.size.x * kTapAreaWidth, data.tapAreaTop - bottom});
            collider->SetOffset({0, (data.tapAreaTop + bottom) / 2});
        }
    }
    if ((aspects & kBubbles) != 0 && line != nullptr) {
        line->SetBubblesArc(data.bubblesArc);
        line->SetBubblesRotation(data.bubblesRotation);
    }
    if ((aspects & kStream) != 0 && line != nullptr) {
        line->SetLeftLineStartPosition(data.leftLinePointPosition);
        line->SetRightLineStartPosition(data.rightLinePointPosition);
    }
    // The animator's curves and the view's tilt angles come from the same fill curve and are set
    // together, so that both tilt by the same angles.
    if ((aspects & kRotation) != 0) {
        if (auto* animator = bottle.GetNode().GetComponent<BottleAnimator>()) {
            animator->SetAnimationCurves(data.scaleMultiplierCurve, data.fillAmountCurve);
        }
        view->SetBottleRotations(GetTiltAngles(data.fillAmountCurve));
        view->SetRotationPoints(data.leftRotationPointPosition, data.rightRotationPointPosition);
    }
    if ((aspects & kFill) != 0) {
        view->SetBottleFillAmounts(GetFillAmounts(data.fillAmountCurve));
    }
    if ((aspects & kMouth) != 0) {
        view->SetTopPoints(data.topLeftPoint, data.topRightPoint);
    }
    if ((aspects & kBallScale) != 0) {
        balls.SetBallScale(ballScale);
    }
    if ((aspects & kBallHeights) != 0) {
        balls.SetBallsPositions(data.ballsPositions);
    }
    if ((aspects & kLift) != 0) {
        balls.SetBallLiftPosition(data.ballLiftPosition);
    }
    if ((aspects & kQuestionMarks) != 0) {
        view->SetQuestionMarkPositions(data.questionMarkPosition);
    }
}

// Copies the view's fill amounts into the bottle's material. With the five amounts of a four-slot
// theme, entries 1 to 3 go to the three range values, and the overall fill is the entry for the
// layers now in the bottle, so two layers read entry 2. Run it after kFill has been applied, or it
// copies the amounts of the earlier shape.
void BottleConfigurationManager::ApplyShaderFill(BottleController& bottle) {
    BottleView* view = ViewOf(&bottle);
    MaterialValues* material = view != nullptr ? view->ContentMaterial() : nullptr;
    if (material == nullptr) {
        return;
    }
    const auto fills = view->FillAmounts();
    const std::size_t count = fills.size();
    for (std::size_t j = 0; j + 1 < count - 1 && j < kColorsRange.size(); ++j) {
        material->SetFloat(kColorsRange[j], fills[j + 1]);
    }
    const int layers = std::clamp(bottle.NumberOfColorsInBottle(), 0, static_cast<int>(count) - 1);
    if (count > 0) {
        material->SetFloat(kFillAmount, fills[static_cast<std::size_t>(layers)]);
    }
}

// Gives the whole pool one theme, inactive bottles included. An unknown type is logged and leaves
// the bottles as they were.
void BottleConfigurationManager::SetBottlesConfiguration(int bottleType) {
    const BottleConfigurationData* record = Configuration(bottleType);
    if (record == nullptr) {
        Log::Error(kMissingType);
        return;
    }
    // The balls take the size of the ball set in use, so a new set and a new theme agree.
    const float scale = SelectedBallScale(*record, false);
    for (const auto& bottle : _bottleManager->BottleControllers()) {
        if (bottle) {
            Apply(*bottle, *record, kAll, scale);
            // After the loop this holds the last bottle of the pool, which SetBallsConfiguration
            // works on until SetBottleConfiguration names another.
            _bottle = bottle;
        }
    }
    // Sent once per theme change, after the bottles in the pool have the new scale, so listeners
    // find them already resized.
    if (_onScaleChanged) {
        _onScaleChanged->Invoke(scale);
    }
    for (const auto& bottle : _bottleManager->BottleControllers()) {
        if (bottle) {
            ApplyShaderFill(*bottle);
        }
    }
}

// Sets up the shape of one bottle by its pool index and leaves its balls to SetBallsConfiguration.
// An unknown type is logged, while an index outside the pool or an empty entry returns silently;
// in these cases the remembered bottle and record do not change.
void BottleConfigurationManager::SetBottleConfiguration(int bottleId, int bottleType) {
    const BottleConfigurationData* record = Configuration(bottleType);
    if (record == nullptr) {
        Log::Error(kMissingType);
        return;
    }
    const auto pool = _bottleManager->BottleControllers();
    if (bottleId < 0 || bottleId >= static_cast<int>(pool.size()) ||
        !pool[static_cast<std::size_t>(bottleId)]) {
        return;
    }
    // Kept as a copy, so SetBallsConfiguration uses the values this bottle was given even if the
    // table changes in between.
    _selectedConfiguration = _useDefaultConfigurationEverywhere ? _defaultConfiguration : *record;
    _hasSelectedConfiguration = true;
    _bottle = pool[static_cast<std::size_t>(bottleId)];
    // The scale of 1 is only a filler, since neither call here includes kBallScale.
    Apply(*_bottle, _selectedConfiguration, kPictures | kBubbles | kStream | kFill | kQuestionMarks | kMouth,
          1);
    // Rotation comes from the type's own record even when the default is used everywhere, so the
    // tilt angles and pivots stay those of the theme.
    Apply(*_bottle, *record, kRotation, 1);
    ApplyShaderFill(*_bottle);
}

void BottleConfigurationManager::SetBallsConfiguration() {
    if (!_bottle) {
        return;
    }
    // The ball values of the record the bottle was just given, so an added bottle matches its theme's
    // slots; the default record when none was given.
    const BottleConfigurationData& source =
        _hasSelectedConfiguration ? _selectedConfiguration : _defaultConfiguration;
    // The source is the remembered record, not a fresh lookup, but the ball set is read now, so a
    // selection made since then counts. A missing scale is logged here, unlike on a theme change.
    Apply(*_bottle, source, kBallScale | kBallHeights | kLift, SelectedBallScale(source, true));
}

// Replaces ball scales, slot heights and lift height in each record. Question marks, fill curves
// and pictures keep the values of their own theme.
void BottleConfigurationManager::SetSameBallSettingsToAll(const BottleConfigurationData& source) {
    for (auto& [type, record] : _bottlesConfigurations) {
        record.SetBallsScale(source.ballScales);
        record.SetBallsPositions(source.ballsPositions);
        record.SetBallLiftPosition(source.ballLiftPosition);
    }
}

void BottleConfigurationManager::SetSameBallSettingsToAll(int index) {
    if (const BottleConfigurationData* source = Configuration(index)) {
        // The source is one of the records the other overload writes to, so it works from a copy
        // that the loop cannot change.
        const BottleConfigurationData copy = *source;
        SetSameBallSettingsToAll(copy);
    } else {
        Log::Error(kMissingType);
    }
}

// Captures the first pooled bottle's present settings as the new default record. It starts from
// the old default, so what is not read back stays as it was: ball scales, question marks, pictures
// and tap area. Records already built for the themes do not change.
void BottleConfigurationManager::SetDefaultData() {
    const auto pool = _bottleManager->BottleControllers();
    BottleController* first = pool.empty() ? nullptr : pool.front().Get();
    BottleView* view = ViewOf(first);
    if (view == nullptr) {
        return;
    }
    BottleConfigurationData data = _defaultConfiguration;
    if (auto* animator = first->GetNode().GetComponent<BottleAnimator>()) {
        data.scaleMultiplierCurve = animator->ScaleMultiplierCurve();
        data.fillAmountCurve = animator->FillAmountCurve();
    }
    // Bubble and stream values are read only if the bottle has a line animator; otherwise the old
    // default's values remain.
    if (auto* line = first->GetNode().GetComponentInChildren<BottleLineAnimator>(true)) {
        data.bubblesRotation = line->GetBubblesRotation();
        data.bubblesArc = line->GetBubblesArc();
        data.leftLinePointPosition = line->GetLeftLineStartPosition();
        data.rightLinePointPosition = line->GetRightLineStartPosition();
    }
    const auto positions = view->Balls().BallsPositions();
    data.ballsPositions.assign(positions.begin(), positions.end());
    data.ballLiftPosition = view->Balls().BallLiftPosition();
    data.leftRotationPointPosition = view->LeftRotationPoint();
    data.rightRotationPointPosition = view->RightRotationPoint();
    data.topLeftPoint = view->TopLeftPoint();
    data.topRightPoint = view->TopRightPoint();
    _defaultConfiguration = data;
    Log::Message("Data set successfully.");
}

// Applies the default record to the whole pool but refreshes the shader fill only for the first
// ActiveBottles entries. With 6 active bottles in a pool of 10, all 10 get the shape and entries 0
// to 5 get the fill. The second bound on the loop covers an active count larger than the pool.
void BottleConfigurationManager::LoadDefaultData() {
    const float scale = SelectedBallScale(_defaultConfiguration, true);
    for (const auto& bottle : _bottleManager->BottleControllers()) {
        if (bottle) {
            Apply(*bottle, _defaultConfiguration, kAll, scale);
        }
    }
    const auto pool = _bottleManager->BottleControllers();
    for (int i = 0; i < _bottleManager->ActiveBottles() && i < static_cast<int>(pool.size()); ++i) {
        if (pool[static_cast<std::size_t>(i)]) {
            ApplyShaderFill(*pool[static_cast<std::size_t>(i)]);
        }
    }
    Log::Message("Default data loaded successfully.");
}

}  // namespace tj

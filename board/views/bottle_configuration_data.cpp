/*
 * Turns the art's description of each bottle theme into the record the board applies to its
 * bottles. ReadBottleShapes checks and loads the raw geometry, and ConfigurationFromShape moves it
 * from design units above the canvas bottom to world units around the centre, on top of a base
 * record. The fill curve packs tilt angles and fill levels into one list of keys, which
 * GetTiltAngles and GetFillAmounts unpack again. Key 0 belongs to neither list, so the code that
 * writes the curve and the two readers must agree on the key order.
 */
#include "board/views/bottle_configuration_data.h"

#include <stdexcept>

#include "engine/data/data_node.h"
#include "engine/scene/fields.h"
#include "framework/shell/animation/animation_parameters.h"

namespace tj {

namespace {
constexpr float kDefaultTiltStep = 18;  // degrees between the tilt angles of a curve that names none
}  // namespace

// The theme name, picture size and tap area top are not fields here; ConfigurationFromShape fills
// them from the shape.
void BottleConfigurationData::Describe(Fields& fields) {
    fields("scaleMultiplierCurve", scaleMultiplierCurve);
    fields("fillAmountCurve", fillAmountCurve);
    fields("bubblesRotation", bubblesRotation);
    fields("bubblesArc", bubblesArc);
    fields("leftRotationPointPosition", leftRotationPointPosition);
    fields("rightRotationPointPosition", rightRotationPointPosition);
    fields("topLeftPoint", topLeftPoint);
    fields("topRightPoint", topRightPoint);
    fields("leftLinePointPosition", leftLinePointPosition);
    fields("rightLinePointPosition", rightLinePointPosition);
    fields("questionMarkPosition", questionMarkPosition);
    fields("ballScales", ballScales);
    fields("ballLiftPosition", ballLiftPosition);
    fields("ballsPositions", ballsPositions);
}

std::vector<BottleShape> ReadBottleShapes(const DataNode& document) {
    if (!document.IsMap()) {
        throw document.Error("expected a map of bottle themes");
    }
    std::vector<BottleShape> shapes;
    for (const auto& [theme, entry] : document.Entries()) {
        BottleShape shape;
        shape.theme = theme;
        shape.canvas = {static_cast<float>(entry.At("width").Double()),
                        static_cast<float>(entry.At("height").Double())};
        for (const auto& slot : entry.At("slots").Items()) {
            shape.slots.push_back(static_cast<float>(slot.Double()));
        }
        // BallsController works with exactly four slots, so another number is refused here, with
        // the error tied to the "slots" entry.
        if (shape.slots.size() != 4) {
            throw entry.At("slots").Error("a bottle has four slots");
        }
        shape.mouth = static_cast<float>(entry.At("mouth").Double());
        shape.ballSize = static_cast<float>(entry.At("ballSize").Double());
        shapes.push_back(std::move(shape));
    }
    return shapes;
}

BottleConfigurationData ConfigurationFromShape(const BottleShape& shape, const BottleConfigurationData& base,
                                               float liftClearance) {
    // Moves the origin from the canvas bottom to its centre and then scales: on a canvas 540 high,
    // height 90 becomes (90 - 270) / 180 = -1.
    auto local = [&](float height) { return (height - shape.canvas.y / 2) / kArtUnitsPerWorldUnit; };
    const float halfWidth = shape.canvas.x / 2 / kArtUnitsPerWorldUnit;
    BottleConfigurationData data = base;
    data.theme = shape.theme;
    data.size = shape.canvas / kArtUnitsPerWorldUnit;
    data.ballsPositions.clear();
    data.questionMarkPosition.clear();
    // The shape lists slots from the bottom and the record from the top, hence the reverse walk.
    for (auto slot = shape.slots.rbegin(); slot != shape.slots.rend(); ++slot) {
        data.ballsPositions.push_back(local(*slot));
        data.questionMarkPosition.emplace_back(0, local(*slot));
    }
    // This is the centre of a lifted ball, so half a ball is added to put its lower edge
    // liftClearance above the mouth. The tap area below adds a whole ball to reach its upper edge.
    data.ballLiftPosition = local(shape.mouth + shape.ballSize / 2 + liftClearance);
    data.tapAreaTop = local(shape.mouth + shape.ballSize + liftClearance);
    // The scale covers the whole picture, not just the ball in it: a ball of 110 units gives 120 /
    // 180, about 0.67. Base factors multiply this, and an empty list counts as the single factor
    // 1.
    const float ballWorld = shape.ballSize * kBallPictureOverBall / kArtUnitsPerWorldUnit;
    data.ballScales.clear();
    for (const float factor : base.ballScales.empty() ? std::vector<float>{1} : base.ballScales) {
        data.ballScales.push_back(factor * ballWorld);
    }
    // The fill levels are the heights the balls reach: the bottom of the lowest ball for none, the top of
    // the k-th ball for k, so that whatever sits on a bottle's content sits on its balls. Key j of the fill
    // curve carries level 5 - j at the base curve's tilt angle.
    std::vector<float> levels{local(shape.slots[0] - shape.ballSize / 2)};
    for (const float slot : shape.slots) {
        levels.push_back(local(slot + shape.ballSize / 2));
    }
    const auto baseKeys = base.fillAmountCurve.Keys();
    // Key 0 is taken over whole from the base curve, or left at its defaults, because the readers
    // skip it.
    std::vector<Keyframe> keys{baseKeys.empty() ? Keyframe{} : baseKeys[0]};
    for (std::size_t j = 1; j < levels.size() + 1; ++j) {
        Keyframe key;
        // Base keys lend only their times. Where the base has too few, the angle is j steps of 18
        // degrees, so key 5 falls at 90.
        key.time = j < baseKeys.size() ? baseKeys[j].time : static_cast<float>(j) * kDefaultTiltStep;
        // The five levels go in from fullest to emptiest: key 1 takes levels[4], for four balls,
        // and key 5 takes levels[0], for none.
        key.value = levels[levels.size() - j];
        keys.push_back(key);
    }
    data.fillAmountCurve = AnimationCurve(std::move(keys));
    const float mouth = local(shape.mouth);
    data.topLeftPoint = {-halfWidth * 0.8f, mouth};
    data.topRightPoint = {halfWidth * 0.8f, mouth};
    data.leftRotationPointPosition = {-halfWidth, mouth};
    data.rightRotationPointPosition = {halfWidth, mouth};
    data.leftLinePointPosition = {-halfWidth, mouth};
    data.rightLinePointPosition = {halfWidth, mouth};
    return data;
}

// Reverses the key order so that the index is the number of layers: with six keys, entry 0 is key
// 5's value and entry 4 is key 1's. A curve with fewer than two keys has no amounts.
std::vector<float> GetFillAmounts(const AnimationCurve& fillAmountCurve) {
    const auto keys = fillAmountCurve.Keys();
    if (keys.size() < 2) {
        return {};
    }
    const std::size_t n = keys.size();
    std::vector<float> amounts(n - 1);
    for (std::size_t j = 1; j < n; ++j) {
        amounts[n - 1 - j] = keys[j].value;
    }
    return amounts;
}

// Keeps the key order, so these angles run opposite to the fill amounts: entry 0 belongs to the
// fullest level.
std::vector<float> GetTiltAngles(const AnimationCurve& fillAmountCurve) {
    const auto keys = fillAmountCurve.Keys();
    std::vector<float> angles;
    for (std::size_t j = 1; j < keys.size(); ++j) {
        angles.push_back(keys[j].time);
    }
    return angles;
}

}  // namespace tj

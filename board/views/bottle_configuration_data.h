#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/tween/curve.h"

namespace tj {

class DataNode;
class Fields;

/// The shape of one bottle theme, in world units local to the bottle's centre: where the balls sit and
/// how large they are, how high a selected run is lifted, where the question marks of hidden balls go,
/// where the mouth and the tilt pivots are, where a pour stream starts, and how a liquid fill follows the
/// number of layers. `ballsPositions` lists the slots top first (entry 3 is the bottom slot).
struct BottleConfigurationData {
    AnimationCurve scaleMultiplierCurve;
    AnimationCurve fillAmountCurve;  // key j >= 1: time a tilt angle, value a fill amount
    float bubblesRotation = 0;
    float bubblesArc = 30;
    glm::vec2 leftRotationPointPosition{0, 0};
    glm::vec2 rightRotationPointPosition{0, 0};
    glm::vec2 topLeftPoint{0, 0};
    glm::vec2 topRightPoint{0, 0};
    glm::vec2 leftLinePointPosition{0, 0};
    glm::vec2 rightLinePointPosition{0, 0};
    std::vector<glm::vec2> questionMarkPosition;
    std::vector<float> ballScales;  // per ball set
    float ballLiftPosition = 0;
    std::vector<float> ballsPositions;

    // The theme's pictures and their size; a bottle's tap area covers the picture and the lift above it.
    std::string theme;
    glm::vec2 size{1, 3};
    float tapAreaTop = 0;

    void Describe(Fields& fields);
    void SetBallsScale(std::vector<float> scales) { ballScales = std::move(scales); }
    void SetBallsPositions(std::vector<float> positions) { ballsPositions = std::move(positions); }
    void SetBallLiftPosition(float liftPosition) { ballLiftPosition = liftPosition; }
};

/// A theme's geometry as the art describes it: design units, heights up from the bottom of its canvas.
struct BottleShape {
    std::string theme;
    glm::vec2 canvas{0, 0};
    std::vector<float> slots;  // bottom first
    float mouth = 0;
    float ballSize = 0;
};

/// Design units of the art per world unit of the board: a flask, 180 units wide, is one world unit.
inline constexpr float kArtUnitsPerWorldUnit = 180;
/// A ball picture is a square this much larger than the ball drawn in it.
inline constexpr float kBallPictureOverBall = 120.0f / 110.0f;

/// Reads the art's shape file: one map per theme with `width`, `height`, `slots`, `mouth`, `ballSize`.
[[nodiscard]] std::vector<BottleShape> ReadBottleShapes(const DataNode& document);

/// A theme's record: `base`'s curves, bubbles and per-set ball sizes (in ball diameters), placed on the
/// theme's geometry. `liftClearance` is the gap between the mouth and a lifted ball, in design units. The
/// fill amounts are the heights the balls reach, at the tilt angles of `base`'s fill curve.
[[nodiscard]] BottleConfigurationData ConfigurationFromShape(const BottleShape& shape,
                                                             const BottleConfigurationData& base,
                                                             float liftClearance);

/// The fill amounts of a fill curve: with n keys, n - 1 values, entry n - 1 - j being key j's value.
[[nodiscard]] std::vector<float> GetFillAmounts(const AnimationCurve& fillAmountCurve);
/// The tilt angles of a fill curve: entry j - 1 is the time of key j.
[[nodiscard]] std::vector<float> GetTiltAngles(const AnimationCurve& fillAmountCurve);

}  // namespace tj

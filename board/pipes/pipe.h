#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tj {

class Line;

/// One pipe over a row of bottles, with its pourers hanging from it in board order. The pouring itself is
/// not part of the game: the board pours with balls.
class Pipe final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetPourer(int index, float xPos);
    void SetLength(float) {}
    void BeginPouring() {}
    [[nodiscard]] int PourerCount() const { return static_cast<int>(_waterPourers.size()); }

private:
    float _pourerYOffset = 0.5f;
    std::vector<Ref<Line>> _waterPourers;
};

/// A pourer under a pipe; it only marks the line it sits on.
class WaterPourer final : public Component {};

}  // namespace tj

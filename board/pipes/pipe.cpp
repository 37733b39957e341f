/*
 * Places the pourers of a pipe at given x positions, a set distance below the pipe.
 */
#include "board/pipes/pipe.h"

#include "engine/render/line.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace tj {

void Pipe::Describe(Fields& fields) {
    fields("pourerYOffset", _pourerYOffset);
    fields("waterPourers", _waterPourers);
}

void Pipe::SetPourer(int index, float xPos) {
    if (index < 0 || index >= PourerCount() || !_waterPourers[static_cast<std::size_t>(index)]) {
        return;
    }
    // A pipe at y 3 with the default offset 0.5 puts the pourer at 2.5.
    _waterPourers[static_cast<std::size_t>(index)]->GetNode().SetWorldPosition(
        {xPos, GetNode().WorldPosition().y - _pourerYOffset});
}

}  // namespace tj

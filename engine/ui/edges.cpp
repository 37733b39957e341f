/*
 * Reads four side distances from data, either one number for all or a map by side name, and throws
 * on anything else.
 */
#include "engine/ui/edges.h"

namespace tj {

void FieldCodec<Edges>::Read(const DataNode& data, Edges& value, Fields&) {
    if (data.IsScalar()) {
        value = Edges::All(static_cast<float>(data.Double()));
        return;
    }
    if (!data.IsMap()) {
        throw data.Error("expected a number or a map of left, right, top and bottom");
    }
    // Old values go first, so {left: 20} read over four 5s gives 20, 0, 0, 0.
    value = {};
    for (const auto& [key, side] : data.Entries()) {
        const auto number = static_cast<float>(side.Double());
        if (key == "left") {
            value.left = number;
        } else if (key == "right") {
            value.right = number;
        } else if (key == "top") {
            value.top = number;
        } else if (key == "bottom") {
            value.bottom = number;
        } else {
            throw side.Error("unknown side '" + key + "' (left, right, top, bottom)");
        }
    }
}

}  // namespace tj

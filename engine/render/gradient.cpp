/*
 * Evaluates keyed colours and numbers and reads them, along with number ranges, from scene data.
 * Both evaluators share one template that walks the keys from the front and relies on ascending
 * times. The readers sort after loading; code that fills `keys` itself has to keep that order.
 */
#include "engine/render/gradient.h"

#include <algorithm>

namespace tj {

namespace {

template <typename Key, typename Value, typename Blend>
Value EvaluateKeys(const std::vector<Key>& keys, float t, Value fallback, Value Key::*field, Blend blend) {
    if (keys.empty()) {
        return fallback;
    }
    if (t <= keys.front().time) {
        return keys.front().*field;
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            // Keys at 0.2 and 0.6 with t = 0.3 give 0.1 / 0.4 = 0.25, a quarter of the way to the
            // later key.
            const float local = span > 0 ? (t - keys[i - 1].time) / span : 1;
            return blend(keys[i - 1].*field, keys[i].*field, local);
        }
    }
    return keys.back().*field;
}

template <typename Key>
void SortKeys(std::vector<Key>& keys) {
    // Stability gives two keys at one time a meaning: the first written ends the stretch before it
    // and the second starts the stretch after it, which makes a hard step.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

}  // namespace

Color ColorGradient::Evaluate(float t) const {
    return EvaluateKeys(keys, t, Color::White(), &Key::color,
                        [](const Color& a, const Color& b, float u) { return Lerp(a, b, u); });
}

float LinearCurve::Evaluate(float t) const {
    return EvaluateKeys(keys, t, 1.0f, &Key::value,
                        [](float a, float b, float u) { return a + (b - a) * u; });
}

void FieldCodec<FloatRange>::Read(const DataNode& data, FloatRange& value, Fields&) {
    if (data.IsList()) {
        const auto& items = data.Items();
        if (items.size() != 2) {
            throw data.Error("expected a number or [min, max]");
        }
        // The numbers are kept in the order written, without a check that the first is the
        // smaller.
        value = {static_cast<float>(items[0].Double()), static_cast<float>(items[1].Double())};
    } else {
        value = FloatRange(static_cast<float>(data.Double()));
    }
}

void FieldCodec<ColorGradient>::Read(const DataNode& data, ColorGradient& value, Fields& fields) {
    // Clearing first makes a read replace earlier keys, and null data leaves the gradient empty,
    // which evaluates to white.
    value.keys.clear();
    if (data.IsNull()) {
        return;
    }
    for (const auto& item : data.Items()) {
        if (!item.IsList() || item.Items().size() != 2) {
            throw item.Error("expected [time, colour]");
        }
        Color color;
        FieldCodec<Color>::Read(item.Items()[1], color, fields);
        value.keys.push_back({static_cast<float>(item.Items()[0].Double()), color});
    }
    SortKeys(value.keys);
}

void FieldCodec<LinearCurve>::Read(const DataNode& data, LinearCurve& value, Fields&) {
    value.keys.clear();
    if (data.IsNull()) {
        return;
    }
    for (const auto& item : data.Items()) {
        if (!item.IsList() || item.Items().size() != 2) {
            throw item.Error("expected [time, value]");
        }
        value.keys.push_back(
            {static_cast<float>(item.Items()[0].Double()), static_cast<float>(item.Items()[1].Double())});
    }
    SortKeys(value.keys);
}

}  // namespace tj

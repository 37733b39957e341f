/*
 * Small stateless helpers for colours, times, lists, ranges, angles, volumes and strings. They are
 * static functions grouped by subject, and none depends on another group; the one that draws at
 * random takes its generator from the caller, and `AddUnique` changes the list it is given.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/random.h"
#include "framework/logging/log.h"

namespace tj {

struct ColorExtensions {
    /// Red, green and blue each differ by less than 0.01, and alpha by less than `maxDifference`.
    [[nodiscard]] static bool IsIdentical(const Color& a, const Color& b, float maxDifference = 0.01f) {
        return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f &&
               std::abs(a.a - b.a) < maxDifference;
    }
    [[nodiscard]] static Color WithAlpha(const Color& c, float alpha) { return c.WithAlpha(alpha); }
    // The sum goes to `WithAlpha` as it is; no clamping to 0..1 happens here.
    [[nodiscard]] static Color IncreaseAlpha(const Color& c, float amount) {
        return c.WithAlpha(c.a + amount);
    }
    [[nodiscard]] static Color DecreaseAlpha(const Color& c, float amount) {
        return c.WithAlpha(c.a - amount);
    }
};

struct DateTimeExtensions {
    /// Whole Unix seconds.
    [[nodiscard]] static std::int64_t ToTimestamp(std::chrono::sys_seconds time) {
        return time.time_since_epoch().count();
    }
    // The inverse of `ToTimestamp`; times before 1970 are negative seconds.
    [[nodiscard]] static std::chrono::sys_seconds ToDateTime(std::int64_t seconds) {
        return std::chrono::sys_seconds(std::chrono::seconds(seconds));
    }
};

struct ListExtensions {
    /// A uniformly drawn element; an empty list logs and gives the default value.
    template <typename T>
    [[nodiscard]] static T Random(std::span<const T> items, tj::Random& random) {
        // Checked first because the upper bound below would be -1 for an empty list. The fallback
        // also means that T must be default constructible.
        if (items.empty()) {
            CoreLogger.Log("Array length is 0. Returning default(" + std::string(typeid(T).name()) + ")",
                           LogSeverity::Warning);
            return T{};
        }
        // The upper bound is the last valid index: three items give the bounds 0 and 2.
        return items[static_cast<std::size_t>(random.Range(0, static_cast<int>(items.size()) - 1))];
    }
    /// Appends each item of `other` that `list` does not hold yet.
    template <typename T>
    static void AddUnique(std::vector<T>& list, std::span<const T> other) {
        // The search covers items added during this loop, so repeats within `other` go in once:
        // [1, 2] with [2, 3, 3] becomes [1, 2, 3]. Each item costs a scan of the whole list.
        for (const auto& item : other) {
            if (std::find(list.begin(), list.end(), item) == list.end()) {
                list.push_back(item);
            }
        }
    }
};

struct GenericExtensions {
    template <typename T>
    [[nodiscard]] static bool IsBetween(const T& actual, const T& lower, const T& upper, bool excludeMax) {
        // The lower bound always belongs to the range. For 0 to 10, the value 10 is inside unless
        // `excludeMax` is set.
        return lower <= actual && (excludeMax ? actual < upper : actual <= upper);
    }
};

struct AngleExtensions {
    /// The angle in (-180, 180]: 270 is -90, 540 is 180.
    [[nodiscard]] static float ToInspectorAngle(float angle) {
        const float r = std::fmod(angle, 360.0f);
        return r > 180 ? r - 360 : r;
    }
};

/// Volumes on a linear 0..1 scale as mixer decibels: 80 v - 80.
struct AudioMixerExtensions {
    [[nodiscard]] static float VolumeToDecibels(float volume) {
        // Clamped before scaling, so the result stays within -80..0: 0.5 gives -40, and 1.5 gives
        // 0 like 1.
        return 80 * std::clamp(volume, 0.0f, 1.0f) - 80;
    }
    [[nodiscard]] static float DecibelsToVolume(float decibels) {
        // Undoes `VolumeToDecibels` within its range: -40 gives 0.5, and anything below -80 gives
        // 0.
        return std::clamp((decibels + 80) / 80, 0.0f, 1.0f);
    }
};

struct StringExtensions {
    [[nodiscard]] static bool EmptyOrNull(const std::string* text) {
        // The null test must come first, since it keeps `empty()` from being called through a null
        // pointer.
        return text == nullptr || text->empty();
    }
    [[nodiscard]] static bool EmptyOrNull(const std::string& text) { return text.empty(); }
};

}  // namespace tj

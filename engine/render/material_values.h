#pragma once

#include <glm/vec4.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace tj {

/// Named values of a node's look that its renderers read: a bottle's fill level ("_FillAmount"), a wave
/// vector, a colour per slot. Scene data gives the starting values; code and tweens change them, and each
/// change asks for a redraw. Reading a name that was never set gives the fallback.
class MaterialValues final : public Component {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] float Float(const std::string& name, float fallback = 0) const;
    void SetFloat(const std::string& name, float value);
    [[nodiscard]] Color GetColor(const std::string& name, Color fallback = Color::White()) const;
    void SetColor(const std::string& name, Color value);
    [[nodiscard]] glm::vec4 Vector(const std::string& name, glm::vec4 fallback = glm::vec4(0)) const;
    void SetVector(const std::string& name, glm::vec4 value);
    [[nodiscard]] bool HasFloat(const std::string& name) const;
    [[nodiscard]] bool HasColor(const std::string& name) const;

    /// Named entries as scene data writes them: `floats: {_FillAmount: 0.5}`.
    template <typename T>
    struct Table {
        std::vector<std::pair<std::string, T>> entries;
    };

private:
    template <typename T>
    static const T* Lookup(const Table<T>& table, const std::string& name);
    template <typename T>
    void Store(Table<T>& table, const std::string& name, T value);

    Table<float> _floats;
    Table<Color> _colors;
    Table<glm::vec4> _vectors;
};

template <typename T>
struct FieldCodec<MaterialValues::Table<T>> {
    static void Read(const DataNode& data, MaterialValues::Table<T>& value, Fields& fields) {
        value.entries.clear();
        if (data.IsNull()) {
            return;
        }
        if (!data.IsMap()) {
            throw data.Error("expected a map of names to values");
        }
        for (const auto& [name, item] : data.Entries()) {
            T read{};
            if constexpr (std::is_same_v<T, glm::vec4>) {
                const auto& items = item.Items();
                if (items.size() != 4) {
                    throw item.Error("expected four numbers");
                }
                for (int i = 0; i < 4; ++i) {
                    read[i] = static_cast<float>(items[i].Double());
                }
            } else {
                FieldCodec<T>::Read(item, read, fields);
            }
            value.entries.emplace_back(name, read);
        }
    }
};

}  // namespace tj

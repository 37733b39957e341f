#pragma once

#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <string>

#include "engine/input/input.h"
#include "engine/render/render_types.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_types.h"

namespace tj::testing {

/// Counts its updates and the calls data binds to it, so a test can see what ran.
class Probe final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Call("Hit", [this] { ++hits; });
    }
    void Update(float) override { ++updates; }
    int hits = 0;
    int updates = 0;
};

inline void RegisterUiTestTypes() {
    RegisterRenderTypes(Types::Global());
    RegisterUiTypes(Types::Global());
    Types::Global().Component<Probe>("TestProbe");
}

/// A world with the input module and a scene built from YAML text; frames step at 60 a second.
class UiTest : public ::testing::Test {
protected:
    UiTest() { RegisterUiTestTypes(); }

    Node& Load(const std::string& yaml) {
        Node& scene = world.LoadScene(ReadDataText(yaml, "scene.yaml"), "Test");
        input.RefreshLayouts();
        return scene;
    }
    void Frames(int count, double seconds = 1.0 / 60) {
        for (int i = 0; i < count; ++i) {
            world.Update(seconds);
        }
    }
    void Tap(glm::vec2 point) {
        input.PointerDown(point);
        input.PointerUp(point);
    }
    template <typename T>
    T& Get(Node& scene, const std::string& path) {
        Node* node = scene.Find(path);
        EXPECT_NE(node, nullptr) << path;
        T* component = node != nullptr ? node->GetComponent<T>() : nullptr;
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }

    World world{WorldOptions{}};
    Input input{world};
};

inline void ExpectNear(glm::vec2 actual, glm::vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

}  // namespace tj::testing

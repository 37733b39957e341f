#pragma once

#include <memory>
#include <vector>

#include "engine/app/application.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace tj {

class BottleManager;

/// The gameplay screen alone in a headless world, with the real art and board data, for timing and for
/// pictures of every board size. Levels are built straight from rows of codes.
class BoardScene {
public:
    BoardScene();
    ~BoardScene();

    void Start(const std::vector<std::vector<int>>& rows);
    void TapBottle(int index);
    void Frame();

    [[nodiscard]] World& GetWorld() { return _world; }
    [[nodiscard]] Application& App() { return *_application; }
    [[nodiscard]] BottleManager& Manager() const;

private:
    World _world;
    std::unique_ptr<Application> _application;
    std::unique_ptr<Input> _input;
    Node* _scene = nullptr;
};

}  // namespace tj

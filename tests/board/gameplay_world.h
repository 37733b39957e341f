#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/application.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace tj::testing {

/// Registers, once per process, every type the gameplay screen is made of: the engine, the framework, the
/// shell, the puzzle and the board.
void RegisterGameplayTypes();

/// The gameplay screen alone in a headless world, as the board's tests and the board's benchmark both need
/// it: the real art, prefabs and data of the screens, the puzzle and the board, the engine's input, and the
/// few assets that the folders above the board bring in the game (the balances the power-ups spend). The
/// screen is shown and play is on; time runs only when the owner steps the application.
class GameplayWorld {
public:
    /// The folders that hold the generated art and sounds, and the source assets.
    GameplayWorld(const std::filesystem::path& generatedAssets, const std::filesystem::path& sourceAssets);
    ~GameplayWorld();
    GameplayWorld(const GameplayWorld&) = delete;
    GameplayWorld& operator=(const GameplayWorld&) = delete;

    [[nodiscard]] World& GetWorld() { return _world; }
    [[nodiscard]] const World& GetWorld() const { return _world; }
    [[nodiscard]] Application& App() { return *_application; }
    [[nodiscard]] Input& GetInput() { return *_input; }
    /// The root of the loaded scene, which holds the gameplay screen.
    [[nodiscard]] Node& Scene() const { return *_scene; }

private:
    World _world;
    std::unique_ptr<Application> _application;
    std::unique_ptr<Input> _input;
    Node* _scene = nullptr;
};

}  // namespace tj::testing

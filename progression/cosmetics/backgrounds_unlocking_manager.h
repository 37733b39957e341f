#pragma once

#include "engine/core/signal.h"
#include "engine/routine/task.h"
#include "progression/cosmetics/unlocking_manager.h"

namespace tj {

class AssetManagementSystem;
class BackgroundsDataVariable;
class BackgroundsVariable_Configurable;
class BoolVariable_Configurable;
class SimpleEvent;

/// The backgrounds' unlock table, and the pictures of the selected background: its home picture behind the
/// menus and its gameplay picture behind the board, loaded at start-up and again whenever the selection
/// changes. A load that fails, or that a newer selection has overtaken, leaves the pictures on screen.
///
/// Data: `backgroundsData`, `backgroundsVariableConfigurable`, `levelVariable` (the level the unlocked test
/// compares with), `onGameplaySystemsInitialized`, `assetManagementSystem`, `defaultBackgroundPreview`,
/// `otherBackgroundPreview`, `tutorialSwitchBackgroundConfigurable`, and the shared fields.
class BackgroundsUnlockingManager final : public UnlockingManager {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void Reset() override;

    [[nodiscard]] bool IsUnlocked(const std::string& address) const override;
    [[nodiscard]] bool HasBackgroundAtCurrentLevelUnlocked() const { return HasItemAtCurrentLevelUnlocked(); }
    [[nodiscard]] std::optional<std::string> GetBackgroundAddressForCurrentLevel() const {
        return AddressForCurrentLevel();
    }
    /// Reports false, adding one replacement to the unlocked list, for an address the table lacks.
    bool CheckUnlocked(const std::string& address);
    /// The board colour of the selected background.
    [[nodiscard]] Color BoardColor() const;

    [[nodiscard]] const Sprite* LoadedHomeBackground() const { return _loadedHome; }
    [[nodiscard]] const Sprite* LoadedGameplayBackground() const { return _loadedGameplay; }
    Task<bool> LoadBackgrounds();
    void ReloadBackgrounds();
    /// Loads picture `backgroundName` ("1" gameplay, "2" home) of background `backgroundIndex`; with
    /// `useGameplay` the picture serves both.
    Task<bool> SetBackground(int backgroundIndex, std::string backgroundName, bool useGameplay);
    Signal<> OnLoadedBackgroundsChanged;

private:
    Routine Start();
    void OnSystemsInitialized();
    void InitializeData();
    void GiveNextBackgroundForFree(const std::string& address);
    bool CheckBackgroundUnlockAtIndex(std::size_t index);

    Ref<BackgroundsDataVariable> _backgroundsData;
    Ref<BackgroundsVariable_Configurable> _backgroundsVariableConfigurable;
    Ref<IntVariable> _levelVariable;
    Ref<SimpleEvent> _onGameplaySystemsInitialized;
    Ref<AssetManagementSystem> _assetManagementSystem;
    SpriteRef _defaultBackgroundPreview;
    SpriteRef _otherBackgroundPreview;
    Ref<BoolVariable_Configurable> _tutorialSwitchBackgroundConfigurable;
    const Sprite* _loadedHome = nullptr;
    const Sprite* _loadedGameplay = nullptr;
    int _loadGeneration = 0;
    bool _waitForSystems = false;
    bool _gameplaySystemsInitialized = false;
};

}  // namespace tj

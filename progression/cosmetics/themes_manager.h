#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/routine/task.h"
#include "progression/cosmetics/unlocking_manager.h"

namespace tj {

class IntVariable;
class ListVariable_String;
class StringVariable;

/// One bottle theme in memory: its number and, once loaded, the picture of its outline.
struct Theme {
    int themeId = 0;
    const Sprite* icon = nullptr;
    bool isInitialized = false;
    bool failed = false;
};

/// Keeps the bottle themes whose art is in memory: the selected one from start-up, the unlocked ones after
/// an unlock, and any the collection asks for. A theme is the shipped picture "bottles/" + its number.
/// Asking for a theme that is not in memory, or out of range, gives none, so the board keeps the bottles it
/// has rather than showing another theme's picture with this one's ball places.
///
/// Data: `bottleModelsVariable` (how many themes there are), `unlockedBottleModels`, `selectedBottleModel`,
/// `themePictures` (`{address, preview}` per theme), and the system fields.
class ThemesManager final : public QuorvelSystem {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;

    void TryDownloadUnlockedThemes();
    Task<bool> DownloadTheme(int themeId, std::function<void(float)> onProgressChanged = {});
    [[nodiscard]] bool ThemeDownloaded(int id) const;
    [[nodiscard]] const Theme* GetTheme(int id) const;
    [[nodiscard]] bool IsDownloading() const { return _isDownloading; }

private:
    Routine StartRoutine();
    Routine DownloadUnlocked();
    /// Starts loading a theme into memory; its picture arrives at the next frame.
    std::shared_ptr<Theme> Begin(int themeId);
    [[nodiscard]] const Sprite* PictureOf(int themeId) const;
    /// Drops failed themes; true once every theme left has loaded.
    bool Settle();

    Ref<IntVariable> _bottleModelsVariable;
    Ref<ListVariable_String> _unlockedBottleModels;
    Ref<StringVariable> _selectedBottleModel;
    std::vector<CosmeticPreview> _themePictures;
    std::vector<std::shared_ptr<Theme>> _themes;
    bool _isDownloading = false;
};

}  // namespace tj

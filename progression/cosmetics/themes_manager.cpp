/*
 * Holds a list of bottle themes and fills in their pictures one frame after they are asked for.
 * Start-up, the unlocked-themes pass and `DownloadTheme` follow the same path: `Begin` adds an
 * empty entry, the routine waits a frame, and `Settle` looks up the picture or drops the entry.
 * `GetTheme` hands out entries that have passed `Settle`, while `ThemeDownloaded` also counts
 * those still waiting.
 */
#include "progression/cosmetics/themes_manager.h"

#include <algorithm>

#include "engine/routine/scheduler.h"
#include "framework/variables/variable_kinds.h"
#include "progression/economy/economy_log.h"

namespace tj {

void ThemesManager::Describe(Fields& fields) {
    QuorvelSystem::Describe(fields);
    fields("bottleModelsVariable", _bottleModelsVariable);
    fields("unlockedBottleModels", _unlockedBottleModels);
    fields("selectedBottleModel", _selectedBottleModel);
    fields("themePictures", _themePictures);
}

void ThemesManager::Initialize() {
    QuorvelSystem::Initialize();
    // No handle is kept, so this class cannot stop the routine once it has begun.
    auto start = StartRoutine();
    (void)start;
}

const Sprite* ThemesManager::PictureOf(int themeId) const {
    const std::string address = "bottles/" + std::to_string(themeId);
    for (const auto& picture : _themePictures) {
        if (picture.address == address) {
            return picture.preview.Get();
        }
    }
    return nullptr;
}

// Does not look for an existing entry with the same number; a caller that wants no duplicate
// checks `ThemeDownloaded` first, as `DownloadUnlocked` does.
std::shared_ptr<Theme> ThemesManager::Begin(int themeId) {
    auto theme = std::make_shared<Theme>();
    theme->themeId = themeId;
    _themes.push_back(theme);
    return theme;
}

// Handles every waiting entry, not just the caller's, so overlapping routines may settle each
// other's themes. An empty list gives true.
bool ThemesManager::Settle() {
    for (auto& theme : _themes) {
        if (!theme->isInitialized && !theme->failed) {
            // Shipped art: it is in memory by the frame after the request.
            theme->icon = PictureOf(theme->themeId);
            theme->isInitialized = theme->icon != nullptr;
            if (!theme->isInitialized) {
                InventoryLogger.Log("download theme failed: " + std::to_string(theme->themeId),
                                    LogSeverity::Error);
                theme->failed = true;
            }
        }
    }
    // Dropping the failed entries lets a later request try the same number again, since
    // `ThemeDownloaded` no longer finds it.
    std::erase_if(_themes, [](const auto& theme) { return theme->failed; });
    return std::all_of(_themes.begin(), _themes.end(),
                       [](const auto& theme) { return theme->isInitialized; });
}

Routine ThemesManager::StartRoutine() {
    // A selection without a number stands for the first theme.
    Begin(AddressNumber(_selectedBottleModel ? _selectedBottleModel->Value() : "").value_or(1));
    auto loaded = NextFrame();
    co_await loaded;
    Settle();
    // Reported as Ok whatever `Settle` found; a selected theme without a picture shows up as null
    // from `GetTheme`.
    MarkInitialized(SystemInitializationStatus::Ok);
}

void ThemesManager::TryDownloadUnlockedThemes() {
    if (_isDownloading) {
        return;
    }
    auto download = DownloadUnlocked();
    (void)download;
}

Routine ThemesManager::DownloadUnlocked() {
    // Stays set across the frame wait, so a second `TryDownloadUnlockedThemes` in that time
    // returns without starting another pass.
    _isDownloading = true;
    if (_unlockedBottleModels) {
        for (const auto& address : _unlockedBottleModels->Value()) {
            // Addresses without a number are skipped, as are themes already in the list, loaded or
            // waiting.
            if (auto number = AddressNumber(address); number && !ThemeDownloaded(*number)) {
                Begin(*number);
            }
        }
    }
    auto loaded = NextFrame();
    co_await loaded;
    Settle();
    _isDownloading = false;
}

Task<bool> ThemesManager::DownloadTheme(int themeId, std::function<void(float)> onProgressChanged) {
    // The local shared pointer keeps the theme readable below even when `Settle` has erased it
    // from the list.
    auto theme = Begin(themeId);
    auto loaded = NextFrame();
    co_await loaded;
    Settle();
    if (theme->isInitialized && onProgressChanged) {
        onProgressChanged(1.0f);
    }
    co_return theme->isInitialized;
}

bool ThemesManager::ThemeDownloaded(int id) const {
    return std::any_of(_themes.begin(), _themes.end(),
                       [id](const auto& theme) { return theme->themeId == id; });
}

const Theme* ThemesManager::GetTheme(int id) const {
    // With 10 themes, id 11 gives null even if its entry is loaded. Without the variable there is
    // no upper limit.
    if (_bottleModelsVariable && id > _bottleModelsVariable->Value()) {
        return nullptr;
    }
    for (const auto& theme : _themes) {
        if (theme->themeId == id && theme->isInitialized) {
            return theme.get();
        }
    }
    return nullptr;
}

}  // namespace tj

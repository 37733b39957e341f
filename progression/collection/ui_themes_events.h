#pragma once

#include <string>

#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace tj {

class BackgroundsUnlockingManager;
class BottleUnlockingManager;
class IntVariable;
class StringVariable;
class UIBehaviour;
class UnlockingManager;

/// Where the collection reports a new background or bottle theme when it closes: the game's analytics, which
/// live above the progression and implement this. `themeSet` is "purchase" for an item with a price,
/// "progress_unlock" for one given by the levels.
class CosmeticsEventsReporter : public Asset {
public:
    virtual void BackgroundSet(int level, int id, const std::string& themeSet) = 0;
    virtual void BottleModelSet(int level, int id, const std::string& themeSet) = 0;
};

/// Reports, when the collection closes, a background and a bottle theme that differ from those chosen when
/// it opened, the background first; a change undone before closing reports nothing. Ball sets are not
/// reported here. Without a reporter nothing is sent.
///
/// Data: `levelVariable`, `selectedBackground`, `selectedBottleModel`, `uiBehaviour` (the screen; the nearest
/// one above by default), `eventsManager`, `backgroundsUnlockingManager`, `bottleUnlockingManager`.
class UI_ThemesEvents final : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnOpen();
    void OnClose();

private:
    void Report(const UnlockingManager* manager, const std::string& address, bool background);

    Ref<IntVariable> _levelVariable;
    Ref<StringVariable> _selectedBackground;
    Ref<StringVariable> _selectedBottleModel;
    Ref<UIBehaviour> _uiBehaviour;
    Ref<CosmeticsEventsReporter> _eventsManager;
    Ref<BackgroundsUnlockingManager> _backgroundsUnlockingManager;
    Ref<BottleUnlockingManager> _bottleUnlockingManager;
    std::string _cachedSelectedBackground;
    std::string _cachedSelectedBottleModel;
};

}  // namespace tj

#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace tj {

class IAPSystem;
class IAPSystem_Pack;
class Label;
class LocalizationSystem;
class PurchaseSheetEvent;
class UIStateBase;
class UISystem;

/// A pack's name in the player's language. A name key holding "iap_coins_nr" shows that text with the
/// amount of the pack's first reward, so every coin pack shares one text.
[[nodiscard]] std::string LocalizedPackName(const IAPSystem_Pack& pack, LocalizationSystem& localization);

/// The local store's purchase sheet: it opens its popup state whenever the store asks, names the pack and
/// its price, says that it is a test that charges nothing, and answers "buy" or "cancel". Closing the popup
/// any other way (the back key) cancels, so every question gets exactly one answer.
///
/// Data: `request` (the store's sheet event), `state` (the popup's state), `iapSystem`, `uiSystem`,
/// `localizationSystem`, `packName`, `price` (labels); calls `Buy` and `Cancel`.
class UI_TestPurchaseSheet final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void Buy() { Answer(true); }
    void Cancel() { Answer(false); }

private:
    void Show(const std::string& productId, const std::string& price, std::function<void(bool)> answer);
    void Answer(bool bought);

    Ref<PurchaseSheetEvent> _request;
    Ref<UIStateBase> _state;
    Ref<IAPSystem> _iapSystem;
    Ref<UISystem> _uiSystem;
    Ref<LocalizationSystem> _localizationSystem;
    Ref<Label> _packName;
    Ref<Label> _price;
    std::function<void(bool)> _answer;
};

}  // namespace tj

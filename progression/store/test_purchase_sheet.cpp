/*
 * Shows the test purchase popup and passes the player's choice back to whoever raised the request.
 * While enabled, the component listens to the request event; `Show` keeps the callback that comes
 * with it, fills the labels and opens the popup state. `Buy` and `Cancel` both end in `Answer`,
 * which uses up the kept callback.
 */
#include "progression/store/test_purchase_sheet.h"

#include "engine/ui/label.h"
#include "framework/localization/localization_system.h"
#include "framework/shell/ui_system_field.h"
#include "framework/ui/ui_state.h"
#include "framework/ui/ui_system.h"
#include "progression/store/iap_system.h"
#include "progression/store/local/local_store.h"

namespace tj {

// A coin pack whose first reward is 500 gets the shared text with 500 put in; without rewards the
// number is 0. Other packs are looked up by their own key.
std::string LocalizedPackName(const IAPSystem_Pack& pack, LocalizationSystem& localization) {
    static constexpr const char* kCoinsNumberKey = "iap_coins_nr";
    if (pack.Locale().find(kCoinsNumberKey) != std::string::npos) {
        const int amount = pack.Rewards().empty() ? 0 : pack.Rewards().front().amount;
        return localization.Localize(kCoinsNumberKey, TextCase::AsIs, {amount});
    }
    return localization.Localize(pack.Locale());
}

void UI_TestPurchaseSheet::Describe(Fields& fields) {
    fields("request", _request);
    fields("state", _state);
    fields("iapSystem", _iapSystem);
    UISystemField(fields, _uiSystem);
    fields("localizationSystem", _localizationSystem);
    fields("packName", _packName);
    fields("price", _price);
    fields.Call("Buy", [this] { Buy(); });
    fields.Call("Cancel", [this] { Cancel(); });
}

void UI_TestPurchaseSheet::OnEnable() {
    if (_request) {
        _request->Subscribe(*this,
                            [this](const std::string& productId, const std::string& price,
                                   std::function<void(bool)> answer) { Show(productId, price, answer); });
    }
}

void UI_TestPurchaseSheet::OnDisable() {
    if (_request) {
        _request->Unsubscribe(*this);
    }
}

void UI_TestPurchaseSheet::Show(const std::string& productId, const std::string& price,
                                std::function<void(bool)> answer) {
    if (_answer) {
        _answer(false);  // a question still open is cancelled by the next one
    }
    _answer = std::move(answer);
    // The name falls back in steps: the localized name, the raw key without a localization system,
    // the product id when the pack is unknown or has no key.
    std::string name = productId;
    if (const auto* pack = _iapSystem ? _iapSystem->FindPack(productId) : nullptr;
        pack != nullptr && !pack->Locale().empty()) {
        name = _localizationSystem ? LocalizedPackName(*pack, *_localizationSystem) : pack->Locale();
    }
    if (_packName) {
        _packName->SetRightToLeft(_localizationSystem &&
                                  _localizationSystem->CurrentLanguage() == Language::Arabic);
        _packName->SetText(name);
    }
    if (_price) {
        _price->SetText(price);
    }
    if (_state) {
        _state->Activate();
    }
}

void UI_TestPurchaseSheet::Answer(bool bought) {
    // The callback is taken out before the popup closes, so if closing leads back here through
    // `Cancel`, that call finds nothing to answer and the first choice stands.
    auto answer = std::move(_answer);
    _answer = nullptr;
    // Goes back only while this popup is the current state, so another screen is not closed by
    // mistake. It happens before the callback runs, so a screen opened by the callback is not the
    // one closed.
    if (_uiSystem && _state && _uiSystem->CurrentState() == _state.Get()) {
        _uiSystem->OnBack();
    }
    if (answer) {
        answer(bought);
    }
}

}  // namespace tj

/*
 * Opens the one-button popups of the ads by invoking a popup event with a title, a message and a
 * button that invokes the close event.
 */
#include "services/ads/managers/ads_popups.h"

#include "framework/events/event_assets.h"
#include "framework/shell/back/generic_popup.h"
#include "framework/ui/pause_handler.h"
#include "framework/ui/ui_state.h"
#include "framework/ui/ui_system.h"

namespace tj {

void AdsPopups::Open(PopupEvent* popup, SimpleEvent* close, const std::string& title,
                     const std::string& message) {
    // Without a popup event nothing is opened.
    if (popup == nullptr) {
        return;
    }
    // The button is pressed later, so it keeps a `Ref` and asks it for the event at that moment.
    // Without a close event the press does nothing here.
    Ref<SimpleEvent> closing(close);
    popup->Invoke(title, message, {GenericPopupButton{GenericButtonColor::None, kOk, [closing] {
                                                          if (auto* event = closing.Get()) {
                                                              event->Invoke();
                                                          }
                                                      }}});
}

void AdsPopups::OpenNoInternet(PauseHandler* pause, UISystem* ui, PopupEvent* popup, SimpleEvent* close) {
    // The current state is read and inserted before the popup opens, so it is the one play was in
    // beforehand. Both objects are needed; otherwise the popup opens without this step.
    if (pause != nullptr && ui != nullptr) {
        pause->InsertState(ui->CurrentState());
    }
    Open(popup, close, kNoInternetTitle, kNoInternetMessage);
}

}  // namespace tj

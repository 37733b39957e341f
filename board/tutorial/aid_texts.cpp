/*
 * Sets a label's direction before its text, both for a localised key and for the raw key shown as
 * fallback.
 */
#include "board/tutorial/aid_texts.h"

#include "engine/ui/label.h"
#include "framework/localization/localization_system.h"

namespace tj {

void ShowLocalized(Label& label, LocalizationSystem* localization, const std::string& key, TextCase textCase,
                   const LocArgs& arguments) {
    if (localization == nullptr) {
        // Resets the direction a label may keep from an earlier Arabic text.
        label.SetRightToLeft(false);
        label.SetText(key);
        return;
    }
    label.SetRightToLeft(localization->CurrentLanguage() == Language::Arabic);
    label.SetText(localization->Localize(key, textCase, arguments));
}

}  // namespace tj

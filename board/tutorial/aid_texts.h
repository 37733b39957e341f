#pragma once

#include <string>

#include "framework/localization/localization_formatter.h"
#include "framework/localization/text_case.h"

namespace tj {

class Label;
class LocalizationSystem;

/// Puts a text key's text, in the player's language, on a label the play aids fill at run time, laid out
/// right to left for Arabic. Without a localisation system the key itself shows.
void ShowLocalized(Label& label, LocalizationSystem* localization, const std::string& key,
                   TextCase textCase = TextCase::AsIs, const LocArgs& arguments = {});

}  // namespace tj

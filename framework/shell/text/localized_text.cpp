/*
 * Text reaches a label by one path: OnEnable subscribes the component to its sources, each
 * notification calls the virtual ApplyLocalization, and that builds a string and hands it to Show.
 * The derived kinds change how the string is built and leave the rest of the path alone. Awake has
 * to run before the first apply, because Show does nothing until the label is found. OnDisable
 * ends what OnEnable began, so a hidden text does no work when the language changes.
 */
#include "framework/shell/text/localized_text.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "framework/localization/localization_formatter.h"
#include "framework/localization/localization_system.h"
#include "framework/shell/text/display_value.h"
#include "framework/variables/variable_kinds.h"

namespace tj {

// The strings are the spellings data uses, kept apart from the enumerators: changing one breaks
// the data that holds it. The value displays read their text case through here as well.
void ReadTextCase(Fields& fields, const char* name, TextCase& value) {
    fields.Enum(name, value,
                {{"AsIs", TextCase::AsIs},
                 {"UPPERCASE", TextCase::UPPERCASE},
                 {"lowercase", TextCase::lowercase},
                 {"Capitalized", TextCase::Capitalized},
                 {"TitleCase", TextCase::TitleCase},
                 {"SMART_UPPERCASE", TextCase::SMART_UPPERCASE},
                 {"smart_lowercase", TextCase::smart_lowercase},
                 {"Smart_Capitalized", TextCase::Smart_Capitalized},
                 {"Smart_TitleCase", TextCase::Smart_TitleCase}});
}

// The key is left out because LocalizedText fills the same member from a field with another name.
void LocalizedTextWithKeySelection::DescribeCommon(Fields& fields) {
    fields("localizationSystem", _localizationSystem);
    fields("currentLanguage", _currentLanguage);
    ReadTextCase(fields, "textCase", _textCase);
}

void LocalizedTextWithKeySelection::Describe(Fields& fields) {
    DescribeCommon(fields);
    fields("localizationKey", _localizationKey);
}

void LocalizedTextWithKeySelection::Awake() {
    _label.Reset(GetNode().GetComponentInChildren<Label>(true));
}

void LocalizedTextWithKeySelection::OnEnable() {
    // This comes before the early return, so a component without a localisation system still
    // applies its text on a language change; what it shows then is the bare key.
    if (_currentLanguage) {
        _currentLanguage->Subscribe(*this, [this] { ApplyLocalization(); });
    }
    if (!_localizationSystem) {
        return;
    }
    // A system that is already up may have sent its signal before this component was enabled, so
    // the text is applied directly instead of waiting for it.
    if (_localizationSystem->Initialized()) {
        ApplyLocalization();
    } else {
        _localizationSystem->onSystemInitialized.Connect(*this, [this] { ApplyLocalization(); });
    }
}

// Both subscriptions are dropped by owner, so there is no need to remember which branch OnEnable
// took.
void LocalizedTextWithKeySelection::OnDisable() {
    if (_currentLanguage) {
        _currentLanguage->Unsubscribe(*this);
    }
    if (_localizationSystem) {
        _localizationSystem->onSystemInitialized.DisconnectOwner(*this);
    }
}

// Without a system the key itself is returned, and the text case is not applied to it.
std::string LocalizedTextWithKeySelection::LocalizedText() const {
    return _localizationSystem ? _localizationSystem->Localize(_localizationKey, _textCase)
                               : _localizationKey;
}

// The language comes from the system, not from `_currentLanguage`, so without a system the layout
// is left to right.
bool LocalizedTextWithKeySelection::IsArabic() const {
    return _localizationSystem && _localizationSystem->CurrentLanguage() == Language::Arabic;
}

void LocalizedTextWithKeySelection::Show(const std::string& text, bool rightToLeft) {
    if (_label) {
        // The direction is set on every call, false included, so a label that showed Arabic turns
        // back when another language is chosen.
        _label->SetRightToLeft(rightToLeft);
        _label->SetText(text);
    }
}

void LocalizedTextWithKeySelection::ApplyLocalization() {
    // The label shapes Arabic and orders its letters itself; the text goes to it in reading order.
    Show(LocalizedText(), IsArabic());
}

void LocalizedTextWithKeySelection_Formatted::Describe(Fields& fields) {
    LocalizedTextWithKeySelection::Describe(fields);
    fields("format", _format);
}

void LocalizedTextWithKeySelection_Formatted::ApplyLocalization() {
    // The text case is handed to the lookup, before the argument goes in, so the argument keeps
    // its own case: "Level {0}" in UPPERCASE with the argument "one" gives "LEVEL one".
    Show(LocalizationFormatter::Format(LocalizedText(), {_format}, &GetWorld()), IsArabic());
}

void LocalizedTextWithKeySelection_Parametrized::Describe(Fields& fields) {
    LocalizedTextWithKeySelection::Describe(fields);
    fields("parameter", _parameter);
}

void LocalizedTextWithKeySelection_Parametrized::ApplyLocalization() {
    Show(LocalizationFormatter::Format(LocalizedText(), {_parameter}, &GetWorld()), IsArabic());
}

void LocalizedTextWithKeySelection_Parametrized::SetParameter(std::string parameter) {
    _parameter = std::move(parameter);
    ApplyLocalization();
}

void LocalizedTextWithKeySelection_GenericVariable::Describe(Fields& fields) {
    LocalizedTextWithKeySelection::Describe(fields);
    fields("parameter", _parameter);
    fields("parameterName", _parameterName);
    fields("fallbackKey", _fallbackKey);
}

void LocalizedTextWithKeySelection_GenericVariable::Awake() {
    LocalizedTextWithKeySelection::Awake();
    // A variable set directly wins over a name. The name is looked up only here, so the
    // subscriptions and the fallback all depend on what this finds.
    if (!_parameter && !_parameterName.empty()) {
        _parameter.Reset(GetWorld().Assets().Find(_parameterName));
    }
}

void LocalizedTextWithKeySelection_GenericVariable::OnEnable() {
    if (_parameter) {
        SubscribeDisplay(*_parameter, *this, [this] { ApplyLocalization(); });
    }
    // The base call comes last because it may show the text at once; by then the variable is
    // already watched, so no change is missed in between.
    LocalizedTextWithKeySelection::OnEnable();
}

void LocalizedTextWithKeySelection_GenericVariable::OnDisable() {
    if (_parameter) {
        UnsubscribeDisplay(*_parameter, *this);
    }
    LocalizedTextWithKeySelection::OnDisable();
}

void LocalizedTextWithKeySelection_GenericVariable::ApplyLocalization() {
    if (!_parameter) {
        // Nothing is formatted on this path, so a {0} in the chosen text would stay visible; that
        // is why a separate fallback key is useful. The lookup is written out here because
        // LocalizedText reads only `_localizationKey`.
        const std::string key = _fallbackKey.empty() ? _localizationKey : _fallbackKey;
        Show(_localizationSystem ? _localizationSystem->Localize(key, _textCase) : key, IsArabic());
        return;
    }
    Show(LocalizationFormatter::Format(LocalizedText(), {DisplayValueOf(*_parameter)}, &GetWorld()),
         IsArabic());
}

void LocalizedText::Describe(Fields& fields) {
    DescribeCommon(fields);
    fields("localeKey", _localizationKey);
}

void LocalizedText::Awake() {
    LocalizedTextWithKeySelection::Awake();
    // The base Awake must have found the label first. The label's text is taken as the key now,
    // before OnEnable can overwrite it with a translation.
    if (_localizationKey.empty() && ThisLabel() != nullptr) {
        _localizationKey = ThisLabel()->Text();
    }
}

}  // namespace tj

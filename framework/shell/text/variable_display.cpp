/*
 * Prints variables on labels and keeps them current: OnEnable subscribes and draws once, each
 * later change draws again through UpdateText, and OnDisable ends the subscription. The general
 * display gets its raw string from the virtual ValueText, then sets its case, then puts it into
 * the context pattern, so a derived display replaces only the first step. The time display is a
 * separate component with the same cycle and its own rules for turning seconds into text.
 */
#include "framework/shell/text/variable_display.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "framework/bus/analytics.h"
#include "framework/localization/localization_formatter.h"
#include "framework/localization/localization_system.h"
#include "framework/shell/text/display_value.h"
#include "framework/shell/text/localized_text.h"
#include "framework/variables/variable_kinds.h"

namespace tj {

void UIText_VariableDisplay_Generic::Describe(Fields& fields) {
    fields("variable", _variable);
    fields("variableName", _variableName);
    // The test follows both reads, since the two members are filled by them, and it applies only
    // when data is being bound.
    if (fields.GetMode() == Fields::Mode::Bind && !_variable && _variableName.empty()) {
        throw fields.Error("a value display needs its 'variable' or 'variableName'");
    }
    ReadTextCase(fields, "textCase", _textCase);
    fields("context", _context);
}

void UIText_VariableDisplay_Generic::Awake() {
    _label.Reset(GetNode().GetComponentInChildren<Label>(true));
    if (!_variable) {
        _variable.Reset(GetWorld().Assets().Find(_variableName));
        // Switching the node off hides everything under it too, not just the label.
        if (!_variable) {
            GetNode().SetActive(false);
        }
    }
}

void UIText_VariableDisplay_Generic::OnEnable() {
    if (!_variable) {
        return;
    }
    SubscribeDisplay(*_variable, *this, [this] { UpdateText(); });
    UpdateText();
}

void UIText_VariableDisplay_Generic::OnDisable() {
    if (_variable) {
        UnsubscribeDisplay(*_variable, *this);
    }
}

std::string UIText_VariableDisplay_Generic::ValueText() const {
    return DisplayValueOf(*_variable);
}

void UIText_VariableDisplay_Generic::UpdateText() {
    if (!_label || !_variable) {
        return;
    }
    // This also runs inside the variable's change notification, so the catch keeps a formatting
    // error from reaching the code that changed the value. A throw before SetText leaves the
    // label's earlier text in place.
    try {
        // The case is set before the value enters the pattern, so the pattern keeps its own: "abc"
        // in UPPERCASE with the context "x {0}" gives "x ABC". English casing rules apply whatever
        // the player's language.
        std::string text = ApplyCase(ValueText(), _textCase, Language::English);
        if (!_context.empty()) {
            text = LocalizationFormatter::Format(_context, {text}, &GetWorld());
        }
        _label->SetText(std::move(text));
    } catch (...) {
        CustomAnalyticsShortcuts::LogException(GetWorld(), std::current_exception(), GetNode().Path());
    }
}

void UIText_ConditionalVariableDisplay_Generic::Describe(Fields& fields) {
    UIText_VariableDisplay_Generic::Describe(fields);
    fields("defaultDisplayValue", _defaultDisplayValue);
}

std::string UIText_ConditionalVariableDisplay_Generic::ValueText() const {
    const std::string value = DisplayValueOf(Variable());
    // The two are compared as display text, not as stored values. The replacement still goes
    // through the case and context steps in UpdateText.
    return value == DefaultDisplayValueOf(Variable()) ? _defaultDisplayValue : value;
}

void UIText_VariableDisplayAsTime::Describe(Fields& fields) {
    fields.Required("variable", _variable);
    fields("localizationSystem", _localizationSystem);
    ReadTextCase(fields, "textCase", _textCase);
    // UpdateText can read only these two kinds; another kind would leave its count at zero.
    if (fields.GetMode() == Fields::Mode::Bind && _variable && !dynamic_cast<IntVariable*>(_variable.Get()) &&
        !dynamic_cast<FloatVariable*>(_variable.Get())) {
        throw fields.Error("You can only assign Int or Float variables");
    }
}

void UIText_VariableDisplayAsTime::Awake() {
    // Only this node is searched, unlike the general display, which also looks below it.
    _label.Reset(GetNode().GetComponent<Label>());
}

void UIText_VariableDisplayAsTime::OnEnable() {
    SubscribeDisplay(*_variable, *this, [this] { UpdateText(); });
    UpdateText();
}

void UIText_VariableDisplayAsTime::OnDisable() {
    if (_variable) {
        UnsubscribeDisplay(*_variable, *this);
    }
}

void UIText_VariableDisplayAsTime::UpdateText() {
    long long seconds = 0;
    if (const auto* integer = dynamic_cast<const IntVariable*>(_variable.Get())) {
        seconds = integer->Value();
    } else if (const auto* real = dynamic_cast<const FloatVariable*>(_variable.Get())) {
        // Rounding down means a countdown at 59.9 shows 59 seconds; -0.5 becomes -1, which Format
        // then raises to zero.
        seconds = static_cast<long long>(std::floor(real->Value()));
    }
    if (_label) {
        _label->SetText(Format(seconds));
    }
}

std::string UIText_VariableDisplayAsTime::Format(long long seconds) const {
    constexpr long long kDay = 86400;
    constexpr long long kHour = 3600;
    seconds = std::max(seconds, 0LL);
    if (seconds >= kDay) {
        // The rest of the last day is dropped: 100000 seconds is "1 day", and the plural starts at
        // 172800.
        const std::string key = seconds >= 2 * kDay ? "days" : "day";
        const std::string word = _localizationSystem ? _localizationSystem->Localize(key, _textCase) : key;
        return fmt::format("{0} {1}", seconds / kDay, word);
    }
    if (seconds >= kHour) {
        // 3661 seconds leaves 61 after the hour, giving 01:01:01.
        return fmt::format("{:02}:{:02}:{:02}", seconds / kHour, seconds % kHour / 60, seconds % 60);
    }
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace tj

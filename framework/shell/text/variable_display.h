#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "framework/localization/text_case.h"

namespace tj {

class Asset;
class Label;
class LocalizationSystem;

/// Shows a variable's value on the label at or below its node (a balance, a count), in its text case and,
/// when a `context` pattern is given, put into it as {0}. It shows the value when it is enabled and after
/// every change. A failure while showing is reported to the crash reporter with the label's place in the
/// scene. The variable may be named instead (`variableName`), for one that another part of the game owns;
/// until that part is in the game, the display hides its node.
///
/// Data: `variable` or `variableName`, `textCase`, `context`.
class UIText_VariableDisplay_Generic : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateText();

protected:
    [[nodiscard]] virtual std::string ValueText() const;
    [[nodiscard]] Asset& Variable() const { return *_variable; }

private:
    Ref<Asset> _variable;
    std::string _variableName;
    TextCase _textCase = TextCase::AsIs;
    std::string _context;
    Ref<Label> _label;
};

/// The same, except that while the value is the variable's default it shows `defaultDisplayValue` instead
/// (a dash for a record not set yet).
///
/// Data: the display's fields and `defaultDisplayValue`.
class UIText_ConditionalVariableDisplay_Generic final : public UIText_VariableDisplay_Generic {
public:
    void Describe(Fields& fields) override;

protected:
    [[nodiscard]] std::string ValueText() const override;

private:
    std::string _defaultDisplayValue;
};

/// Shows a number of seconds held by an int or float variable as a duration: whole days with the localised
/// "days" or "day" from a day up, else hh:mm:ss from an hour, else mm:ss.
///
/// Data: `variable`, `localizationSystem`, `textCase` (the day word's case).
class UIText_VariableDisplayAsTime final : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateText();
    /// The text for that many seconds.
    [[nodiscard]] std::string Format(long long seconds) const;

private:
    Ref<Asset> _variable;
    Ref<LocalizationSystem> _localizationSystem;
    TextCase _textCase = TextCase::AsIs;
    Ref<Label> _label;
};

}  // namespace tj

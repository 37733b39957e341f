#pragma once

#include "engine/scene/fields.h"
#include "framework/ui/ui_system.h"

namespace tj {

/// Reads a `uiSystem` field; left out, it binds to the world's one UI system, as screens do.
inline void UISystemField(Fields& fields, Ref<UISystem>& value) {
    fields("uiSystem", value);
    if (fields.GetMode() == Fields::Mode::Bind && !value) {
        value.Reset(UISystem::TheOnly(fields.GetWorld()));
    }
}

}  // namespace tj

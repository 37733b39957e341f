/*
 * Adds the refill offers to their buttons on start, instantiating each entry's named prefab with
 * the button's node.
 */
#include "progression/refill/ui_refills_placer.h"

#include <fmt/format.h>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"

namespace tj {

void UI_RefillsPlacer::Refill::Describe(Fields& fields) {
    fields.Required("button", button);
    fields("prefab", prefab);
    // Checked only while binding, so an unknown prefab name is reported with its field there and
    // not first met in Start.
    if (fields.GetMode() == Fields::Mode::Bind && fields.GetWorld().Assets().Prefab(prefab) == nullptr) {
        throw fields.Error(fmt::format("no prefab '{}'", prefab));
    }
}

void UI_RefillsPlacer::Describe(Fields& fields) {
    fields("refills", _refills);
}

void UI_RefillsPlacer::Start() {
    for (const auto& refill : _refills) {
        if (refill.button) {
            GetWorld().Instantiate(refill.prefab, refill.button->GetNode());
        }
    }
}

}  // namespace tj

/*
 * Ties each UI component class to the text name that scene data uses for it. The strings are part
 * of the data format: a class can be renamed freely, but changing its string breaks scenes that
 * hold the old one.
 */
#include "engine/ui/ui_types.h"

#include "engine/scene/types.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dimmer.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"

namespace tj {

void RegisterUiTypes(Types& types) {
    types.Component<Rect>("Rect");
    types.Component<Canvas>("Canvas");
    types.Component<CanvasGroup>("CanvasGroup");
    types.Component<Image>("Image");
    types.Component<Label>("Label");
    types.Component<Dimmer>("Dimmer");
    types.Component<RectMask>("RectMask");
    // Selectable, the base of Button and Toggle, is abstract and has no entry.
    types.Component<Button>("Button");
    types.Component<Toggle>("Toggle");
    types.Component<ScrollView>("ScrollView");
    types.Component<RowLayout>("RowLayout");
    types.Component<ColumnLayout>("ColumnLayout");
    types.Component<LayoutIgnore>("LayoutIgnore");
}

}  // namespace tj

#pragma once

namespace tj {

class Types;

/// Registers the UI components (Rect, Canvas, CanvasGroup, Image, Label, Dimmer, RectMask, Button, Toggle,
/// ScrollView, RowLayout, ColumnLayout, LayoutIgnore) under the names scenes write.
void RegisterUiTypes(Types& types);

}  // namespace tj

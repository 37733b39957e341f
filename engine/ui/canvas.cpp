/*
 * Lays out and draws a canvas's node tree. Draw checks that the canvas shows, refreshes the
 * layout, gathers what the nodes above pass down, and then walks the tree, handing each graphic a
 * context of alpha, tint and offset. Contexts are copied on the way down, but the draw list with
 * its clip stack is shared, so each level pops as many clips as it pushed. Canvases that are
 * layers are skipped in the walk and drawn through their own Draw call.
 */
#include "engine/ui/canvas.h"

#include <vector>

#include "engine/render/graphics.h"
#include "engine/render/textures.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect.h"

namespace tj {
namespace {

// Corners become an origin and a size: min (10, 20) and max (110, 70) give 10, 20, 100, 50.
ClipRect ToClip(const Bounds& box) {
    return {box.min.x, box.min.y, box.Width(), box.Height(), true};
}

/// Lets row and column layouts size themselves to their children, deepest first.
void FitTree(Node& node) {
    // Children come first because a layout's size depends on theirs, which must be settled before
    // its own Fit.
    for (const auto& child : node.Children()) {
        if (child->ActiveSelf()) {
            FitTree(*child);
        }
    }
    for (const auto& component : node.Components()) {
        if (auto* layout = dynamic_cast<LinearLayout*>(component.get());
            layout != nullptr && layout->Enabled()) {
            layout->Fit();
        }
    }
}

/// Moves each node to its anchors, then lets its layouts place its children, parents first.
void ArrangeTree(Node& node) {
    // The node's own anchors are applied before its layouts run, and both before the descent, so
    // children are placed against a parent that has already settled.
    if (auto* rect = node.GetComponent<Rect>()) {
        rect->ApplyAnchors();
    }
    for (const auto& component : node.Components()) {
        if (auto* layout = dynamic_cast<LinearLayout*>(component.get());
            layout != nullptr && layout->Enabled()) {
            layout->Arrange();
        }
    }
    for (const auto& child : node.Children()) {
        if (child->ActiveSelf()) {
            ArrangeTree(*child);
        }
    }
}

// Draws a node and its subtree in order: its own graphics first, then its children on top. `top`
// marks the canvas that Draw started from, which skips the checks here because Shows has passed
// and because, being a layer itself, it would otherwise be turned away.
void DrawTree(Node& node, const UiDrawContext& outer, bool top) {
    if (!top) {
        if (!node.ActiveSelf()) {
            return;
        }
        if (const auto* canvas = node.GetComponent<Canvas>();
            canvas != nullptr && (!canvas->Enabled() || canvas->IsLayer())) {
            return;
        }
    }
    UiDrawContext context = outer;
    int clips = 0;
    // Effects are gathered in a pass of their own before anything is drawn, so a group, button or
    // mask also affects graphics that precede it among the components, including those on its own
    // node.
    for (const auto& component : node.Components()) {
        if (!component->Enabled()) {
            continue;
        }
        if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
            context.alpha *= group->Alpha();
        } else if (const auto* button = dynamic_cast<const Button*>(component.get())) {
            context.tint = context.tint * button->CurrentTint();
            context.offset += button->CurrentOffset();
        } else if (const auto* mask = dynamic_cast<const RectMask*>(component.get())) {
            context.list.PushClip(ToClip(mask->ClipBounds()));
            ++clips;
        }
    }
    // A fully faded node skips its whole subtree, but the clips pushed above must still come off
    // below.
    if (context.alpha > 0) {
        for (const auto& component : node.Components()) {
            if (auto* graphic = dynamic_cast<Graphic*>(component.get());
                graphic != nullptr && graphic->Enabled()) {
                graphic->DrawUi(context);
            }
        }
        for (const auto& child : node.Children()) {
            DrawTree(*child, context, false);
        }
    }
    for (int i = 0; i < clips; ++i) {
        context.list.PopClip();
    }
}

}  // namespace

void Canvas::Describe(Fields& fields) {
    fields("sortingOrder", _sortingOrder);
    fields("overrideSorting", _overrideSorting);
    fields("takesTaps", _takesTaps);
}

void Canvas::OnEnable() {
    GetWorld().MarkChanged();
}

void Canvas::OnDisable() {
    GetWorld().MarkChanged();
}

Canvas* Canvas::ParentCanvas() const {
    // The search starts at the parent node, so this canvas cannot find itself.
    const Node* parent = GetNode().Parent();
    return parent != nullptr ? parent->GetComponentInParent<Canvas>() : nullptr;
}

Canvas& Canvas::DrawingCanvas() {
    Canvas* canvas = this;
    // Relies on the outermost canvas being a layer: that ends the climb before ParentCanvas can
    // return null.
    while (!canvas->IsLayer()) {
        canvas = canvas->ParentCanvas();
    }
    return *canvas;
}

bool Canvas::DrawnByCanvas() const {
    return !IsLayer();
}

void Canvas::SetOverrideSorting(bool overrideSorting) {
    if (overrideSorting != _overrideSorting) {
        _overrideSorting = overrideSorting;
        GetWorld().MarkChanged();
    }
}

void Canvas::SetOrder(int order) {
    // Setting the same order again, even every frame, does not mark the world as changed.
    if (order != _sortingOrder) {
        _sortingOrder = order;
        GetWorld().MarkChanged();
    }
}

bool Canvas::Shows() const {
    if (!IsActiveAndEnabled()) {
        return false;
    }
    // Disabling a canvas also hides the layers nested inside it, although they are drawn
    // separately, so every canvas above has to be checked.
    for (const Canvas* canvas = ParentCanvas(); canvas != nullptr; canvas = canvas->ParentCanvas()) {
        if (!canvas->Enabled()) {
            return false;
        }
    }
    return true;
}

void Canvas::RefreshLayout() {
    Node& node = GetNode();
    if (IsRoot()) {
        const Rect* rect = node.GetComponent<Rect>();
        const glm::vec2 pivot = rect != nullptr ? rect->Pivot() : glm::vec2(0.5f);
        // Puts the root's pivot at the same fraction of the screen: a pivot of (0.5, 0.5) lands on
        // the centre, (0, 0) on the origin. The position is written only when it differs.
        const glm::vec2 place = kScreenSize * pivot;
        if (node.WorldPosition() != place) {
            node.SetWorldPosition(place);
        }
    }
    if (!node.ActiveInHierarchy()) {
        return;
    }
    // All sizes are fitted before anything is arranged, since placing children needs their final
    // sizes.
    FitTree(node);
    ArrangeTree(node);
}

void Canvas::Draw(DrawContext& context) {
    if (!Shows()) {
        return;
    }
    RefreshLayout();
    World& world = GetWorld();
    UiDrawContext ui{context.list};
    ui.textures = world.Find<Textures>();
    if (const auto* graphics = world.Find<Graphics>()) {
        ui.graphics = graphics;
        ui.pixelsPerUnit = graphics->PixelsPerUnit();
    }
    ui.alpha = context.alpha;
    // A layer inside another canvas still fades, tints and clips with what lies above it.
    int clips = 0;
    // The climb starts at the parent because DrawTree applies this node's own group, button and
    // mask; starting here would count them twice. CanvasGroup::At supplies the alpha from above in
    // one call, so the loop only collects tints, offsets and clips.
    if (const Node* parent = GetNode().Parent(); parent != nullptr && !IsRoot()) {
        ui.alpha *= CanvasGroup::At(*parent).alpha;
        for (const Node* at = parent; at != nullptr; at = at->Parent()) {
            if (const auto* button = at->GetComponent<Button>(); button != nullptr && button->Enabled()) {
                ui.tint = ui.tint * button->CurrentTint();
                ui.offset += button->CurrentOffset();
            }
            if (const auto* mask = at->GetComponent<RectMask>(); mask != nullptr && mask->Enabled()) {
                context.list.PushClip(ToClip(mask->ClipBounds()));
                ++clips;
            }
        }
    }
    DrawTree(GetNode(), ui, true);
    // Takes off just the ancestors' clips; DrawTree has already removed its own.
    for (int i = 0; i < clips; ++i) {
        context.list.PopClip();
    }
}

}  // namespace tj

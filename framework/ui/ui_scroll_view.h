#pragma once

#include <cmath>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "framework/logging/log.h"
#include "framework/ui/ui_behaviour.h"

namespace tj {

/// The base of recycling scroll lists: a few line views (the children of the scroll view's content, each
/// with a component T that has `SetIndex(int)`) stand for many lines. A view that scrolls more than 250
/// units, plus half the lines' height, past an edge moves to the other end and is told its new index. The
/// scroll view runs only while the list's screen is open. A list of fewer than two line views has no line
/// spacing and does not recycle.
///
/// Data: `numberOfItemsPerLine`, `totalNumberOfItems`.
template <typename T>
class UI_ScrollView : public UIBehaviour_Component {
public:
    static constexpr float kThreshold = 250;

    struct Item {
        Rect* rect = nullptr;
        T* scrollComponent = nullptr;
    };

    void Describe(Fields& fields) override {
        fields("numberOfItemsPerLine", numberOfItemsPerLine);
        fields("totalNumberOfItems", totalNumberOfItems);
    }
    void Awake() override {
        _scrollRect = GetNode().template GetComponent<ScrollView>();
        if (_scrollRect != nullptr) {
            _scrollRect->SetEnabled(false);
        }
    }
    void Start() override {
        if (_scrollRect == nullptr) {
            UILogger.Log(GetNode().Path() + " has no ScrollView", LogSeverity::Error);
            return;
        }
        _scrollRect->OnValueChanged.Connect(*this, [this](glm::vec2 value) { OnScroll(value); });
        SetItems();
        if (Rect* content = _scrollRect->Content()) {
            _startPosition = content->AnchoredPosition();
        }
        if (_items.size() < 2) {
            UILogger.Log(GetNode().Path() + " has fewer than two line views and does not recycle",
                         LogSeverity::Warning);
            return;
        }
        _recordOffsetY =
            std::abs(_items[1].rect->AnchoredPosition().y - _items[0].rect->AnchoredPosition().y);
        _disableMarginY = _recordOffsetY * static_cast<float>(_items.size()) * 0.5f;
    }
    void Activated() override {
        if (_scrollRect != nullptr) {
            _scrollRect->SetEnabled(true);
        }
        UIBehaviour_Component::Activated();
    }
    void Deactivated() override {
        if (_scrollRect != nullptr) {
            _scrollRect->SetEnabled(false);
        }
        UIBehaviour_Component::Deactivated();
    }

    /// The line at a position: position over the line spacing, halves to the even neighbour.
    [[nodiscard]] virtual int GetIndex(float position) const {
        return _recordOffsetY > 0 ? static_cast<int>(std::nearbyint(position / _recordOffsetY)) : 0;
    }
    void SetStartIndex() {
        for (auto& item : _items) {
            item.scrollComponent->SetIndex(GetIndex(item.rect->AnchoredPosition().y));
        }
    }

    int numberOfItemsPerLine = 10;
    int totalNumberOfItems = 2000;

protected:
    /// Fills the line views; by default every child of the content that has a T and a Rect.
    virtual void SetItems() {
        _items.clear();
        Rect* content = _scrollRect->Content();
        if (content == nullptr) {
            return;
        }
        for (const auto& child : content->GetNode().Children()) {
            auto* rect = child->GetComponent<Rect>();
            auto* component = child->GetComponent<T>();
            if (rect != nullptr && component != nullptr) {
                _items.push_back({rect, component});
            }
        }
    }

    virtual void OnScroll(glm::vec2) {
        if (!IsActive() || _recordOffsetY <= 0) {
            return;
        }
        const float jump = _recordOffsetY * static_cast<float>(_items.size());
        const float limit = kThreshold + _disableMarginY;
        const Rect* view = _scrollRect->Viewport();
        // A screen that has just opened has not been laid out yet: the lines are measured where their anchors
        // put them now.
        if (Rect* content = _scrollRect->Content()) {
            content->ApplyAnchors();
        }
        for (auto& item : _items) {
            item.rect->ApplyAnchors();
        }
        for (auto& item : _items) {
            // Measured from the middle of the view, whatever the anchors of the content and the lines.
            const float y =
                view != nullptr
                    ? view->ScreenToLocal(item.rect->ScreenCenter()).y - view->LocalBounds().Center().y
                    : GetNode().InverseTransformPoint(item.rect->GetNode().WorldPosition()).y;
            glm::vec2 at = item.rect->AnchoredPosition();
            // A jump of the content by more than the whole set (a fling, a scroll to a far place) moves a
            // line as many sets as it takes to come back inside.
            if (y > limit) {
                at.y -= jump * std::ceil((y - limit) / jump);
            } else if (y < -limit) {
                at.y += jump * std::ceil((-limit - y) / jump);
            } else {
                continue;
            }
            item.rect->SetAnchoredPosition(at);
            item.scrollComponent->SetIndex(GetIndex(at.y));
        }
    }

    std::vector<Item> _items;
    ScrollView* _scrollRect = nullptr;
    glm::vec2 _startPosition{0, 0};
    float _recordOffsetY = 0;
    float _disableMarginY = 0;
};

}  // namespace tj

#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace tj {

class Image;
class Label;
class Rect;
class UI_VisualItem;

/// The download bar of a collection cell: a fill and a percentage while its cosmetic's art is being fetched.
/// Downloads are kept by address, so a cell that the grid hands to another item keeps its own look and shows
/// the bar again when the downloading item scrolls back into it. Which items are downloading is a set of
/// their numbers, whatever the numbers are.
///
/// Data: `content`, `fillImage`, `progressText`.
class UI_ItemLoadingProgress final : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetLoading(int number, bool loading);
    [[nodiscard]] bool IsLoading(int number) const { return _loading.contains(number); }
    void OnProgressChanged(bool show, float progress, const std::string& address);
    void HandleAddressChanged(const std::string& address);
    void HandleLoadingCompleted(const std::string& address);
    [[nodiscard]] bool Shown() const;

private:
    void Hide();
    void Display(float progress);

    Ref<Rect> _content;
    Ref<Image> _fillImage;
    Ref<Label> _progressText;
    Ref<UI_VisualItem> _item;
    std::set<int> _loading;
    std::map<std::string, float> _progresses;
};

/// A progress of 0..1 as the bar's text: whole percent, halves to the even neighbour ("12%" for 0.125).
[[nodiscard]] std::string ProgressText(float progress);

}  // namespace tj

/*
 * Draws or hides a cell's download bar from three signals of the item found above it in the scene.
 * Each accepted report is stored by address, but drawn only when that address is the one on the
 * cell; when the cell changes address, the stored value brings the bar back or its absence hides
 * it. The signals stay connected only while the component is enabled. A report counts only if
 * SetLoading has put the item's number in the set, so that call has to come first.
 */
#include "progression/collection/ui_item_loading_progress.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "progression/collection/ui_visual_item.h"
#include "progression/cosmetics/unlock_records.h"

namespace tj {
namespace {

/// The item number of an address: after the "/" when there is one, else the whole text.
int ItemNumber(const std::string& address) {
    // "Backgrounds/3" gives 3 and "7" gives 7; text that does not parse as a number counts as item
    // 0.
    const auto slash = address.find('/');
    return ParseNumber(slash == std::string::npos ? address : address.substr(slash + 1)).value_or(0);
}

}  // namespace

std::string ProgressText(float progress) {
    // Rounding matters even for whole percents: 0.29f times 100 is just under 29 in double, and a
    // plain cast would print 28%.
    return std::to_string(static_cast<int>(std::nearbyint(static_cast<double>(progress) * 100))) + "%";
}

void UI_ItemLoadingProgress::Describe(Fields& fields) {
    fields("content", _content);
    fields("fillImage", _fillImage);
    fields("progressText", _progressText);
}

void UI_ItemLoadingProgress::Awake() {
    _item.Reset(GetNode().GetComponentInParent<UI_VisualItem>());
}

void UI_ItemLoadingProgress::OnEnable() {
    if (!_item) {
        return;
    }
    _item->OnLoadingProgressChanged.Connect(*this, [this](bool show, float progress, std::string address) {
        OnProgressChanged(show, progress, address);
    });
    _item->OnAddressModified.Connect(*this, [this](std::string address) { HandleAddressChanged(address); });
    _item->OnLoadingCompleted.Connect(*this,
                                      [this](std::string address) { HandleLoadingCompleted(address); });
}

void UI_ItemLoadingProgress::OnDisable() {
    if (_item) {
        _item->OnLoadingProgressChanged.DisconnectOwner(*this);
        _item->OnAddressModified.DisconnectOwner(*this);
        _item->OnLoadingCompleted.DisconnectOwner(*this);
    }
}

void UI_ItemLoadingProgress::SetLoading(int number, bool loading) {
    if (loading) {
        _loading.insert(number);
    } else {
        _loading.erase(number);
    }
}

bool UI_ItemLoadingProgress::Shown() const {
    return _content && _content->GetNode().ActiveSelf();
}

void UI_ItemLoadingProgress::Hide() {
    if (_content) {
        _content->GetNode().SetActive(false);
    }
}

void UI_ItemLoadingProgress::Display(float progress) {
    if (_content) {
        _content->GetNode().SetActive(true);
    }
    if (_fillImage) {
        _fillImage->SetFillAmount(progress);
    }
    if (_progressText) {
        _progressText->SetText(ProgressText(progress));
    }
}

void UI_ItemLoadingProgress::OnProgressChanged(bool show, float progress, const std::string& address) {
    if (!show || !IsLoading(ItemNumber(address))) {
        Hide();
        _progresses.erase(address);
        return;
    }
    // Stored before the address check, so a download whose item has scrolled away stays current:
    // 0.5 for item 3 while the cell shows item 4 is kept undrawn until HandleAddressChanged asks
    // for it.
    _progresses[address] = progress;
    if (_item && _item->Address() != address) {
        return;
    }
    Display(progress);
}

void UI_ItemLoadingProgress::HandleAddressChanged(const std::string& address) {
    if (auto found = _progresses.find(address); found != _progresses.end()) {
        Display(found->second);
    } else {
        Hide();
    }
}

void UI_ItemLoadingProgress::HandleLoadingCompleted(const std::string& address) {
    // Goes through the hiding branch, which also forgets the stored progress; the 0 is not drawn.
    OnProgressChanged(false, 0, address);
}

}  // namespace tj

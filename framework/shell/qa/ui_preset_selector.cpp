/*
 * Lists preset names fetched from the remote configuration system and hands a tapped one back to
 * it. Opening starts a fetch whose answer fills `_names`, while typing and clearing change
 * `_search`. Both paths end in Rebuild, which redraws the search line, status and rows from
 * `_names`, `_search`, `_loading` and `_failed`, so these must be set before it is called. The
 * choice itself is held by the system, not here.
 */
#include "framework/shell/qa/ui_preset_selector.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "framework/remote/remote_config_system.h"
#include "framework/shell/text/localized_text.h"

namespace tj {
namespace {

// Works byte by byte. The lambda takes unsigned char because std::tolower is undefined for the
// negative values a plain char can hold.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

void UI_PresetSelector::Describe(Fields& fields) {
    fields("remoteConfigSystem", _remoteConfigSystem);
    fields("list", _list);
    fields("rowPrefab", _rowPrefab);
    fields("maxRows", _maxRows);
    fields("searchLabel", _searchLabel);
    fields("chosenLabel", _chosenLabel);
    fields("status", _status);
    fields.Call("ClearChoice", [this] { ClearChoice(); });
    fields.Call("ClearSearch", [this] { ClearSearch(); });
    fields.Call("Restart", [this] { Restart(); });
}

void UI_PresetSelector::Activated() {
    UIBehaviour_Component::Activated();
    if (auto* input = GetWorld().Find<Input>()) {
        // Dropping the old connection first keeps a repeated activation from adding a second
        // listener, which would append typed text twice.
        input->OnTextInput.DisconnectOwner(*this);
        input->OnTextInput.Connect(*this, [this](const std::string& text) {
            _search += text;
            Rebuild();
        });
    }
    _names.clear();
    _failed = false;
    // Set before the fetch, so an answer given at once, inside the call, is not overwritten.
    _loading = _remoteConfigSystem.Get() != nullptr;
    _requests = std::make_unique<Trackable>();
    if (_remoteConfigSystem) {
        _remoteConfigSystem->FetchPresetNames(*_requests,
                                              [this](std::optional<std::vector<std::string>> names) {
                                                  _loading = false;
                                                  _failed = !names;
                                                  _names = names.value_or(std::vector<std::string>{});
                                                  Rebuild();
                                              });
    } else {
        _failed = true;
    }
    ShowChoice();
    Rebuild();
}

void UI_PresetSelector::Deactivated() {
    UIBehaviour_Component::Deactivated();
    if (auto* input = GetWorld().Find<Input>()) {
        input->OnTextInput.DisconnectOwner(*this);
    }
}

std::vector<std::string> UI_PresetSelector::Shown() const {
    std::vector<std::string> shown;
    const auto search = Lower(_search);
    for (const auto& name : _names) {
        // An empty search is found at position 0 of any string, so it lets every name through.
        // With search "EV", "Level_B" is compared as "level_b", matches at position 1 and is
        // returned in its own spelling.
        if (Lower(name).find(search) != std::string::npos) {
            shown.push_back(name);
        }
    }
    return shown;
}

void UI_PresetSelector::Choose(const std::string& name) {
    if (_remoteConfigSystem) {
        _remoteConfigSystem->SetConfigsForNextLoad(name);
    }
    ShowChoice();
}

void UI_PresetSelector::ClearChoice() {
    Choose("");
}

void UI_PresetSelector::ClearSearch() {
    _search.clear();
    Rebuild();
}

void UI_PresetSelector::Restart() {
    if (_remoteConfigSystem) {
        _remoteConfigSystem->RestartWithPreset();
    }
}

void UI_PresetSelector::ShowChoice() {
    if (_chosenLabel) {
        // Read back from the system rather than passed in by Choose, so the label shows what the
        // system holds.
        const auto chosen = _remoteConfigSystem ? _remoteConfigSystem->SavedPreset() : std::string();
        _chosenLabel->SetText(chosen.empty() ? "-" : chosen);
    }
}

void UI_PresetSelector::ShowStatus(const char* key) {
    if (!_status) {
        return;
    }
    _status->GetNode().SetActive(key != nullptr);
    if (key != nullptr) {
        _status->SetLocalizationKey(key);
        _status->ApplyLocalization();
    }
}

void UI_PresetSelector::Rebuild() {
    if (_searchLabel) {
        _searchLabel->SetText(_search + "|");
    }
    if (_list) {
        for (const auto& child : _list->GetNode().Children()) {
            child->Destroy();
        }
    }
    const auto shown = Shown();
    // The order counts: `_names` is also empty while loading and after a failure, so testing for
    // an empty list first would report "qa_none" in both cases.
    if (_loading) {
        ShowStatus("qa_loading");
    } else if (_failed) {
        ShowStatus("qa_failed");
    } else if (shown.empty()) {
        ShowStatus("qa_none");
    } else if (static_cast<int>(shown.size()) > _maxRows) {
        ShowStatus("qa_more");
    } else {
        ShowStatus(nullptr);
    }
    if (!_list || _rowPrefab.empty()) {
        return;
    }
    // A negative `_maxRows` becomes 0 before the cast, which would otherwise make it a huge
    // unsigned number. With 9 matches and a limit of 6, six rows are built and the status is
    // "qa_more".
    const auto count = std::min<std::size_t>(shown.size(), static_cast<std::size_t>(std::max(0, _maxRows)));
    for (std::size_t i = 0; i < count; ++i) {
        auto& row = GetWorld().Instantiate(_rowPrefab, _list->GetNode());
        row.SetName(shown[i]);
        if (auto* label = row.Find("Label") != nullptr ? row.Find("Label")->GetComponent<Label>() : nullptr) {
            label->SetText(shown[i]);
        }
        if (auto* button = row.GetComponent<Button>()) {
            // The name is captured by value because `shown` ends with this call, before a tap can
            // come.
            button->OnClick.Connect(*this, [this, name = shown[i]] { Choose(name); });
        }
    }
}

}  // namespace tj

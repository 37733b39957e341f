#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/ui_behaviour.h"

namespace tj {

class Label;
class LocalizedTextWithKeySelection;
class Rect;
class RemoteConfigSystem;

/// The QA preset selector: a developer's screen that lists the remote-configuration presets stored at the
/// developer backend and lets a tester pick the one the next start runs on. Each opening asks the backend
/// afresh; typing filters the list by name (letter case aside), and tapping the search line empties it. A
/// tap on a row chooses that preset, "Clear" drops the choice, and "Restart" forgets the plain preferences
/// but the choice and quits, so the next start is a fresh one on the preset. At most `maxRows` names show;
/// a longer list asks for a narrower search.
///
/// Data: `remoteConfigSystem`, `list` (the rows' parent), `rowPrefab` (a button with a child "Label"),
/// `maxRows`, `searchLabel`, `chosenLabel`, `status` (its key is set to "qa_loading", "qa_failed",
/// "qa_none" or "qa_more").
class UI_PresetSelector final : public UIBehaviour_Component {
public:
    void Describe(Fields& fields) override;
    void Activated() override;
    void Deactivated() override;

    void Choose(const std::string& name);
    void ClearChoice();
    void ClearSearch();
    void Restart();

    /// The names the current search lets through, in the backend's order.
    [[nodiscard]] std::vector<std::string> Shown() const;

private:
    void Rebuild();
    void ShowStatus(const char* key);
    void ShowChoice();

    Ref<RemoteConfigSystem> _remoteConfigSystem;
    Ref<Rect> _list;
    std::string _rowPrefab;
    int _maxRows = 6;
    Ref<Label> _searchLabel;
    Ref<Label> _chosenLabel;
    Ref<LocalizedTextWithKeySelection> _status;

    std::vector<std::string> _names;
    std::string _search;
    bool _loading = false;
    bool _failed = false;
    /// Owns the pending list request; a new opening replaces it, so an older answer is dropped.
    std::unique_ptr<Trackable> _requests;
};

}  // namespace tj

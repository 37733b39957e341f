/*
 * Resolves what data files say about an object into pointers and callable functions. A factory
 * makes a visitor for one mode, the object's Describe runs over it, and the mode decides whether a
 * field is read, bound, captured, applied or passed by. References and actions need the binding
 * visit, because their targets are looked up among objects that must already exist. Actions find
 * their functions by running the target's own Describe in Calls mode, and do so again when a
 * captured action is applied to a copy.
 */
#include "engine/scene/fields.h"

#include <fmt/format.h>

#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/types.h"
#include "engine/scene/world.h"

namespace tj {
namespace {

// Gives the default asset name for a field: `_coinCount` becomes `CoinCount`. Only a first letter
// from a to z is changed, so `HUD` stays as it is.
std::string PascalCase(std::string_view name) {
    while (!name.empty() && name.front() == '_') {
        name.remove_prefix(1);
    }
    std::string out(name);
    if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') {
        out[0] = static_cast<char>(out[0] - 'a' + 'A');
    }
    return out;
}

// Callers test for a missing field before relying on this: a missing field asks for the default
// binding, while an empty or `null` value asks for no target.
bool IsNullText(const DataNode* data) {
    return data == nullptr || data->IsNull() ||
           (data->IsScalar() && (data->Text().empty() || data->Text() == "null"));
}

/// The calls an object lists in its Describe.
Fields::CallTable CallsOf(Trackable& target) {
    // In Calls mode the field visits do nothing and only Call fills the table, so running Describe
    // here leaves the visited fields unchanged. A target that is neither a component nor an asset
    // gives an empty table.
    Fields::CallTable table;
    auto lister = Fields::CallLister(table);
    if (auto* component = dynamic_cast<Component*>(&target)) {
        component->Describe(lister);
    } else if (auto* asset = dynamic_cast<Asset*>(&target)) {
        asset->Describe(lister);
    }
    return table;
}

}  // namespace

void Action::Invoke() const {
    // Copy first: a call may rebuild the screen that holds this action.
    auto calls = _calls;
    for (const auto& call : calls) {
        // Tested right before each run, so a target that goes away during an earlier call in this
        // list is skipped too.
        if (call.alive.Alive()) {
            call.run();
        }
    }
}

void Action::Add(const Trackable& target, std::function<void()> call) {
    // The method name stays empty, which makes ApplyAction pass over this call: a copied action
    // keeps the target and function given here.
    _calls.push_back({OwnerWatch(target), const_cast<Trackable*>(&target), "", "", std::move(call)});
}

// The visitor stores the addresses of its arguments, as the other factories do, so they must
// outlive it.
Fields Fields::Reader(const DataNode& data, World& world, Node* node) {
    Fields fields(Mode::Read);
    fields._data = &data;
    fields._world = &world;
    fields._node = node;
    // Null is let through as well as a map; a list or a plain value is refused before Describe
    // runs.
    if (!data.IsMap() && !data.IsNull()) {
        throw data.Error("expected a map of field names to values");
    }
    return fields;
}

Fields Fields::Binder(const DataNode& data, World& world, Node* node) {
    Fields fields(Mode::Bind);
    fields._data = &data;
    fields._world = &world;
    fields._node = node;
    return fields;
}

// Values are stored by position and without names. Describe must therefore visit the same fields
// in the same order when capturing and applying: the third field visited is read back from index
// 2.
Fields Fields::Capturer(std::vector<std::any>& values) {
    Fields fields(Mode::Capture);
    fields._values = &values;
    return fields;
}

// Each applier starts at index 0 and copies values out of the list, so one capture can serve
// several copies.
Fields Fields::Applier(std::vector<std::any>& values, const ResolveMap& remap, World& world) {
    Fields fields(Mode::Apply);
    fields._values = &values;
    fields._remap = &remap;
    fields._world = &world;
    return fields;
}

Fields Fields::CallLister(CallTable& table) {
    Fields fields(Mode::Calls);
    fields._calls = &table;
    return fields;
}

void Fields::Call(const char* name, std::function<void()> call) {
    // Wrapped to fit the table's one-argument form; the text is dropped, so `Shop.Open(now)` runs
    // the same function as `Shop.Open`. In the other modes the call is ignored.
    if (_mode == Mode::Calls) {
        (*_calls)[name] = [call = std::move(call)](const std::string&) { call(); };
    }
}

void Fields::Call(const char* name, std::function<void(const std::string&)> call) {
    if (_mode == Mode::Calls) {
        (*_calls)[name] = std::move(call);
    }
}

void Fields::Consume(const char* name) {
    _consumed.emplace_back(name);
}

void Fields::CheckConsumed(const std::string& typeName) const {
    if (_mode != Mode::Read || _data == nullptr || !_data->IsMap()) {
        return;
    }
    for (const auto& [key, value] : _data->Entries()) {
        // These keys describe the entry itself and are accepted even if Describe does not visit
        // them.
        if (key == "type" || key == "name" || key == "enabled") {
            continue;
        }
        if (std::find(_consumed.begin(), _consumed.end(), key) == _consumed.end()) {
            throw value.Error(fmt::format("{} has no field '{}'", typeName, key));
        }
    }
}

// Visitors without data, such as those that capture or apply, give an error with an empty
// position.
DataError Fields::Error(const std::string& message) const {
    return DataError(_data != nullptr ? _data->Mark() : DataMark{}, message);
}

Trackable* Fields::FindComponentTarget(const DataNode* data, const char* name, bool required,
                                       const std::function<Trackable*(Node&)>& onNode,
                                       const std::function<void(Node&, std::vector<Trackable*>&)>& collect) {
    // Data that names a node is binding: a wrong path or a node without the component throws even
    // for an optional field. The search further down runs only when the field is missing from the
    // data.
    if (data != nullptr) {
        if (IsNullText(data)) {
            if (required) {
                throw data->Error(fmt::format("'{}' must point at something", name));
            }
            return nullptr;
        }
        const auto& path = data->Text();
        Node* target = nullptr;
        if (!path.empty() && path[0] == '/') {
            Node& root = _node != nullptr ? _node->Root() : *_world->Scenes().front();
            // The leading slash is cut off, so `/Shop/Buy` looks up `Shop/Buy` from the root.
            // Other paths start at the visitor's own node and find nothing if it has none.
            target = root.Find(std::string_view(path).substr(1));
        } else if (_node != nullptr) {
            target = _node->Find(path);
        }
        if (target == nullptr) {
            throw data->Error(fmt::format("no node '{}' for '{}'", path, name));
        }
        Trackable* found = onNode(*target);
        if (found == nullptr) {
            throw data->Error(fmt::format("node '{}' has no component of the type '{}' needs", path, name));
        }
        return found;
    }
    std::vector<Trackable*> candidates;
    if (_node != nullptr) {
        collect(_node->Root(), candidates);
    }
    // The search widens only when the node's own tree has no match. Two matches there stay
    // ambiguous even if another scene holds exactly one.
    if (candidates.empty()) {
        for (Node* scene : _world->Scenes()) {
            collect(*scene, candidates);
        }
    }
    // A single candidate is the only case that binds. With none or several, a required reference
    // throws and an optional one stays empty, so adding a second component of a type can unbind an
    // optional field.
    if (candidates.size() == 1) {
        return candidates.front();
    }
    if (required) {
        throw Error(fmt::format("'{}' found {} candidates; name one", name, candidates.size()));
    }
    return nullptr;
}

Trackable* Fields::FindAssetTarget(const DataNode* data, const char* name, bool required,
                                   const std::function<bool(Trackable*)>& fits) {
    if (data != nullptr && IsNullText(data)) {
        if (required) {
            throw data->Error(fmt::format("'{}' must name an asset", name));
        }
        return nullptr;
    }
    // A missing field `_coinCount` looks for the asset `CoinCount`.
    const std::string assetName = data != nullptr ? data->Text() : PascalCase(name);
    Asset* asset = _world->Assets().Find(assetName);
    if (asset != nullptr && !fits(asset)) {
        const auto message =
            fmt::format("asset '{}' is a {}, not what '{}' needs", assetName, asset->TypeName(), name);
        // A mismatch is an error if the data named the asset or the field is required. An optional
        // field that only met an unrelated asset through its default name stays empty.
        if (data != nullptr || required) {
            throw data != nullptr ? data->Error(message) : Error(message);
        }
        return nullptr;
    }
    if (asset == nullptr && (data != nullptr || required)) {
        const auto message = fmt::format("no asset '{}' for '{}'", assetName, name);
        throw data != nullptr ? data->Error(message) : Error(message);
    }
    return asset;
}

void Fields::BindAction(const DataNode* data, Action& action) {
    // Cleared first, so binding replaces earlier calls instead of adding to them, and a missing
    // field leaves the action empty.
    action._calls.clear();
    if (data == nullptr || data->IsNull()) {
        return;
    }
    std::vector<const DataNode*> specs;
    if (data->IsList()) {
        for (const auto& item : data->Items()) {
            specs.push_back(&item);
        }
    } else {
        // A single call may be written without a list.
        specs.push_back(data);
    }
    for (const DataNode* spec : specs) {
        std::string text = spec->Text();
        std::string argument;
        if (const auto open = text.find('('); open != std::string::npos) {
            if (text.back() != ')') {
                throw spec->Error(fmt::format("'{}' lacks its closing parenthesis", text));
            }
            // For `Audio.Play(coin)` the parenthesis is at 10 and the length is 16, so this takes
            // 4 characters from 11, `coin`, and leaves `Audio.Play`. Cutting the argument off
            // first keeps a dot inside it from being taken for the one before the call.
            argument = text.substr(open + 1, text.size() - open - 2);
            text = text.substr(0, open);
        }
        // The last dot splits target from call, so `../Panel.SetActive` gives `../Panel` and
        // `SetActive`. The check below refuses an empty half, which also makes reading target[0]
        // valid.
        const auto dot = text.rfind('.');
        if (dot == std::string::npos || dot == 0 || dot + 1 == text.size()) {
            throw spec->Error(fmt::format("'{}' is not Target.Call", spec->Text()));
        }
        const std::string target = text.substr(0, dot);
        const std::string method = text.substr(dot + 1);

        Trackable* object = nullptr;
        // A slash, a colon or a leading dot marks a node path; a bare word is an asset name.
        // `Panel.SetActive` therefore looks for an asset called `Panel`, not a child node.
        if (target.find('/') != std::string::npos || target.find(':') != std::string::npos ||
            target[0] == '.') {
            auto colon = target.find(':');
            // `Shop/Buy:Button` gives the path `Shop/Buy` and the type `Button`. Without a colon
            // the count is npos, so the whole target is the path.
            const std::string path = target.substr(0, colon);
            const std::string typeName = colon == std::string::npos ? "" : target.substr(colon + 1);
            Node* node = nullptr;
            if (!path.empty() && path[0] == '/') {
                node = _node != nullptr ? _node->Root().Find(std::string_view(path).substr(1)) : nullptr;
            } else if (_node != nullptr) {
                node = _node->Find(path);
            }
            // Both lookups above need a node, so an action described by an asset ends here if it
            // uses a node path.
            if (node == nullptr) {
                throw spec->Error(fmt::format("no node '{}'", path));
            }
            // SetActive acts on the node itself and is handled before any component is asked. Only
            // the exact argument `false` switches the node off; no argument switches it on.
            if (typeName.empty() && method == "SetActive") {
                const bool active = argument != "false";
                action._calls.push_back(
                    {OwnerWatch(*node), node, method, argument, [node, active] { node->SetActive(active); }});
                continue;
            }
            for (const auto& component : node->Components()) {
                // Without a type, the first component that lists the call is taken. With one, the
                // first component of that type is taken, and whether it has the call is checked
                // further down.
                if (typeName.empty() ? CallsOf(*component).contains(method)
                                     : component->TypeName() == typeName) {
                    object = component.get();
                    break;
                }
            }
            if (object == nullptr) {
                throw spec->Error(fmt::format("node '{}' has no component {}", path,
                                              typeName.empty() ? "with " + method : typeName));
            }
        } else {
            object = _world->Assets().Find(target);
            if (object == nullptr) {
                throw spec->Error(fmt::format("no asset '{}'", target));
            }
        }
        auto calls = CallsOf(*object);
        auto found = calls.find(method);
        if (found == calls.end()) {
            throw spec->Error(fmt::format("'{}' has no call '{}'", target, method));
        }
        // Copied because the table is local to this turn of the loop, while the action keeps the
        // function.
        auto run = found->second;
        // Target, method and argument are kept beside the function so that ApplyAction can build
        // the call again for a copied object.
        action._calls.push_back(
            {OwnerWatch(*object), object, method, argument, [run, argument] { run(argument); }});
    }
}

void Fields::ApplyAction(Action& action) {
    for (auto& call : action._calls) {
        // Targets outside the remap table, such as an object that was not copied along, keep their
        // existing call.
        Trackable* mapped = Remap(call.target);
        if (mapped == nullptr || call.method.empty()) {
            continue;
        }
        if (auto* node = dynamic_cast<Node*>(mapped); node != nullptr && call.method == "SetActive") {
            const bool active = call.argument != "false";
            // The stored function captured the original node's pointer, so changing the target
            // alone would still switch the original; the whole call is rebuilt.
            call = {OwnerWatch(*node), node, call.method, call.argument,
                    [node, active] { node->SetActive(active); }};
            continue;
        }
        // Asks the mapped object for its own table, since the functions in the old call came from
        // the original object's Describe.
        auto calls = CallsOf(*mapped);
        if (auto found = calls.find(call.method); found != calls.end()) {
            auto run = found->second;
            auto argument = call.argument;
            call = {OwnerWatch(*mapped), mapped, call.method, argument, [run, argument] { run(argument); }};
        }
    }
}

// Null means there is no replacement, and callers then keep the pointer they have.
Trackable* Fields::Remap(const Trackable* from) const {
    if (_remap == nullptr || from == nullptr) {
        return nullptr;
    }
    auto found = _remap->find(from);
    return found == _remap->end() ? nullptr : found->second;
}

void FieldCodec<glm::vec2>::Read(const DataNode& data, glm::vec2& value, Fields&) {
    if (data.IsScalar()) {
        // One number fills both axes: `3` gives (3, 3).
        value = glm::vec2(static_cast<float>(data.Double()));
        return;
    }
    const auto& items = data.Items();
    if (items.size() != 2) {
        throw data.Error("expected [x, y]");
    }
    value = {static_cast<float>(items[0].Double()), static_cast<float>(items[1].Double())};
}

void FieldCodec<glm::vec3>::Read(const DataNode& data, glm::vec3& value, Fields&) {
    // A single number is not spread over the axes here, as it is for vec2.
    const auto& items = data.Items();
    if (items.size() != 3) {
        throw data.Error("expected [x, y, z]");
    }
    value = {static_cast<float>(items[0].Double()), static_cast<float>(items[1].Double()),
             static_cast<float>(items[2].Double())};
}

void FieldCodec<Color>::Read(const DataNode& data, Color& value, Fields&) {
    // Text goes through the colour parser, while a list gives the channels as numbers.
    if (data.IsScalar()) {
        auto parsed = Color::Parse(data.Text());
        if (!parsed) {
            throw data.Error(fmt::format("'{}' is not a colour like #RRGGBB or #RRGGBBAA", data.Text()));
        }
        value = *parsed;
        return;
    }
    const auto& items = data.Items();
    if (items.size() != 3 && items.size() != 4) {
        throw data.Error("expected [r, g, b] or [r, g, b, a] in 0..1");
    }
    // Alpha defaults to 1, so `[1, 0.5, 0]` is read as (1, 0.5, 0, 1).
    value = {static_cast<float>(items[0].Double()), static_cast<float>(items[1].Double()),
             static_cast<float>(items[2].Double()),
             items.size() == 4 ? static_cast<float>(items[3].Double()) : 1.0f};
}

}  // namespace tj

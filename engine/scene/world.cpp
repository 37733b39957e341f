/*
 * Builds node trees from data, takes their components through their life cycle and drives the
 * frame. Data passes through ExpandPrefabs, CreateNodes and ReadBindAndEnable while `_building`
 * holds back callbacks; AwakeAndEnable then wakes the finished tree. Refresh switches a component
 * between live and not live, and StartPending calls Start before UpdateTree first updates it.
 * Destroy requests wait in queues until FlushDestroyed runs, between the late and the draw steps.
 * Callbacks may add to the lists being worked through, so those are moved out, copied or walked by
 * index.
 */
#include "engine/scene/world.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/scene/fields.h"

namespace tj {
namespace {

// CreateNodes rejects any key outside this list, so a misspelt key fails the load. A new node key
// has to be added here as well as read there.
const std::vector<std::string> kNodeKeys = {"name",     "active",     "position", "rotation", "scale",
                                            "children", "components", "prefab",   "override"};

// The counterpart of Node::Find for data that isn't built yet. An empty path gives the node
// itself, the first child of a matching name wins, and ".." has no special meaning here.
DataNode* FindChildData(DataNode& node, std::string_view path) {
    DataNode* current = &node;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const auto part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty() || part == ".") {
            continue;
        }
        DataNode* children = current->Find("children");
        if (children == nullptr || !children->IsList()) {
            return nullptr;
        }
        DataNode* next = nullptr;
        for (auto& child : children->Items()) {
            if (const auto* name = child.Find("name"); name != nullptr && name->Text() == part) {
                next = &child;
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        current = next;
    }
    return current;
}

// Gives the first component of the type, so with two of one type in a node only the first can be
// reached for merging.
DataNode* FindComponentData(DataNode& node, std::string_view type) {
    DataNode* components = node.Find("components");
    if (components == nullptr || !components->IsList()) {
        return nullptr;
    }
    for (auto& component : components->Items()) {
        if (const auto* found = component.Find("type"); found != nullptr && found->Text() == type) {
            return &component;
        }
    }
    return nullptr;
}

}  // namespace

// The tween callback captures this world and `_clock` may point at its own `_systemClock`, so a
// world has to stay at one address.
World::World(WorldOptions options)
    : _options(std::move(options)),
      _clock(_options.clock != nullptr ? _options.clock : &_systemClock),
      _random(_options.seed),
      _tweens([this] { return _random.Unit(); }),
      _assets(*this),
      _scope(std::make_unique<Scheduler::Scope>(_scheduler)) {}

World::~World() {
    // Scenes go first, newest first, with their OnDisable and OnDestroy; then every asset hears OnDisable
    // while the modules it may ask for still stand; then the members go and the scheduler joins its workers.
    Shutdown();
    _steps.clear();
}

void World::Shutdown() {
    UnloadAllScenes();
    Scheduler::Scope scope(_scheduler);
    _assets.DisableAll();
}

void World::UnloadAllScenes() {
    Scheduler::Scope scope(_scheduler);
    // DestroyNow takes a root out of `_scenes`, which is what brings this loop to its end. Scenes
    // added by callbacks on the way are unloaded too.
    while (!_scenes.empty()) {
        DestroyNow(*_scenes.back());
    }
    _loads.clear();
}

// Roots are tried in order, so a file in an earlier root hides one of the same relative path in a
// later root. An empty path means that no root has it.
std::filesystem::path World::FindFile(const std::filesystem::path& relative) const {
    for (const auto& root : _options.assetRoots) {
        auto candidate = root / relative;
        // With an error code, a root that can't be read counts as not having the file instead of
        // throwing.
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) {
            return candidate;
        }
    }
    return {};
}

void World::LoadAssets() {
    _assets.Load(_options.assetRoots);
}

// ---- building nodes from data ----

DataNode World::ExpandPrefabs(const DataNode& data) const {
    DataNode result;
    if (const auto* prefab = data.Find("prefab")) {
        const DataNode* tree = _assets.Prefab(prefab->Text());
        if (tree == nullptr) {
            throw prefab->Error(fmt::format("no prefab '{}'", prefab->Text()));
        }
        // The prefab is expanded first, so prefabs built on other prefabs are already flat when
        // this node's changes go on top.
        result = ExpandPrefabs(*tree);
        for (const auto& [key, value] : data.Entries()) {
            // These four keys are not plain replacements: components merge by type, children are
            // appended, and the override entries are applied last.
            if (key == "prefab" || key == "override" || key == "components" || key == "children") {
                continue;
            }
            result.Set(key, value);
        }
        if (const auto* components = data.Find("components")) {
            for (const auto& component : components->Items()) {
                const auto& type = component.At("type").Text();
                // A component of a type the prefab already has is merged into it instead of being
                // added beside it.
                if (auto* existing = FindComponentData(result, type)) {
                    existing->MergeFrom(component);
                } else {
                    auto* list = result.Find("components");
                    if (list == nullptr) {
                        result.Set("components", DataNode::List(component.Mark()));
                        list = result.Find("components");
                    }
                    list->Push(component);
                }
            }
        }
        if (const auto* children = data.Find("children")) {
            auto* list = result.Find("children");
            if (list == nullptr) {
                result.Set("children", DataNode::List(children->Mark()));
                list = result.Find("children");
            }
            for (const auto& child : children->Items()) {
                list->Push(ExpandPrefabs(child));
            }
        }
        // Runs after the children were added, so an override can also reach a child that this same
        // node brings along.
        if (const auto* overrides = data.Find("override")) {
            for (const auto& [target, fields] : overrides->Entries()) {
                const auto colon = target.find(':');
                // "body/head:Light" splits into the path "body/head" and the type "Light".
                // ":Light" has an empty path and means the prefab's top node, while a target
                // without a colon changes the node's own keys.
                const auto path = target.substr(0, colon);
                DataNode* node = FindChildData(result, path);
                if (node == nullptr) {
                    throw fields.Error(fmt::format("prefab '{}' has no node '{}'", prefab->Text(), path));
                }
                if (colon == std::string::npos) {
                    node->MergeFrom(fields);
                    continue;
                }
                DataNode* component = FindComponentData(*node, target.substr(colon + 1));
                if (component == nullptr) {
                    throw fields.Error(fmt::format("node '{}' of prefab '{}' has no {}", path, prefab->Text(),
                                                   target.substr(colon + 1)));
                }
                component->MergeFrom(fields);
            }
        }
        return result;
    }
    // A node without a prefab is copied as it is, but its children may still name prefabs.
    result = data;
    if (auto* children = result.Find("children"); children != nullptr && children->IsList()) {
        for (auto& child : children->Items()) {
            child = ExpandPrefabs(child);
        }
    }
    return result;
}

// Makes the nodes and bare components, parents before children, and lists each component with its
// data in `made`. The components read their fields later, once the whole tree stands.
Node& World::CreateNodes(const DataNode& data, Node& parent, Made& made) {
    if (!data.IsMap()) {
        throw data.Error("expected a node (a map with a name)");
    }
    for (const auto& [key, value] : data.Entries()) {
        if (std::find(kNodeKeys.begin(), kNodeKeys.end(), key) == kNodeKeys.end()) {
            throw value.Error(fmt::format("a node has no key '{}'", key));
        }
    }
    const auto* name = data.Find("name");
    Node& node = parent.AddChild(name != nullptr ? name->Text() : "Node");
    // Holds no data of its own; it is only the context that the vector codec asks for.
    Fields reader = Fields::Reader(DataNode::Map(), *this, &node);
    if (const auto* active = data.Find("active")) {
        // Set directly, since no component is attached yet that could need to hear of it.
        node._active = active->Bool();
    }
    if (const auto* position = data.Find("position")) {
        glm::vec2 value{};
        FieldCodec<glm::vec2>::Read(*position, value, reader);
        node.SetLocalPosition(value);
    }
    if (const auto* rotation = data.Find("rotation")) {
        node.SetLocalRotation(static_cast<float>(rotation->Double()));
    }
    if (const auto* scale = data.Find("scale")) {
        glm::vec2 value{};
        FieldCodec<glm::vec2>::Read(*scale, value, reader);
        node.SetLocalScale(value);
    }
    if (const auto* components = data.Find("components")) {
        for (const auto& componentData : components->Items()) {
            const auto& type = componentData.At("type");
            auto component = Types::Global().MakeComponent(type.Text());
            if (!component) {
                throw type.Error(fmt::format("unknown component type '{}'", type.Text()));
            }
            if (const auto* enabled = componentData.Find("enabled")) {
                component->_enabled = enabled->Bool();
            }
            // Keeps a pointer into `data`, so the expanded tree must stay alive and unmoved until
            // ReadBindAndEnable is done.
            made.emplace_back(&node.Attach(std::move(component)), &componentData);
        }
    }
    if (const auto* children = data.Find("children")) {
        for (const auto& child : children->Items()) {
            CreateNodes(child, node, made);
        }
    }
    return node;
}

// Describes every component twice, in two full passes. Nothing is enabled here; that is left to
// AwakeAndEnable.
void World::ReadBindAndEnable(Made& made) {
    for (auto& [component, data] : made) {
        auto reader = Fields::Reader(*data, *this, &component->GetNode());
        component->Describe(reader);
        // Runs after Describe, as only then is it known which keys the component asked for.
        reader.CheckConsumed(data->At("type").Text());
    }
    // Starts only when every component has read its own values, so binding never meets a neighbour
    // that is still unread.
    for (auto& [component, data] : made) {
        auto binder = Fields::Binder(*data, *this, &component->GetNode());
        component->Describe(binder);
    }
}

void World::AwakeAndEnable(Node& top) {
    // Collected up front, so nodes and components added by an Awake don't disturb the loops.
    // Inactive nodes are included, which means their components awake as well.
    std::vector<Component*> all;
    top.GetComponentsInChildren(all, true);
    for (auto* component : all) {
        if (!component->_awoken) {
            component->_awoken = true;
            component->Awake();
        }
    }
    // A second loop, so every component in the list has had its Awake before the first OnEnable of
    // this pass.
    for (auto* component : all) {
        Refresh(*component);
    }
}

Node& World::LoadScene(const std::string& name) {
    const auto path = FindFile(std::filesystem::path("scenes") / (name + ".yaml"));
    if (path.empty()) {
        throw DataError({}, fmt::format("no scene '{}'", name));
    }
    return LoadScene(ReadDataFile(path), name);
}

Node& World::LoadScene(const DataNode& document, const std::string& name) {
    auto scene = std::make_unique<Node>(*this, name);
    Node& root = *scene;
    // The scene joins the list before it is built, and the failure path relies on it still being
    // the last entry.
    _scenes.push_back(std::move(scene));
    ++_building;
    try {
        // Expanded on a copy, as the caller's document is const. The result has to outlive `made`,
        // which points into it.
        const DataNode expanded = [&] {
            DataNode copy = document;
            if (auto* nodes = copy.Find("nodes"); nodes != nullptr && nodes->IsList()) {
                for (auto& node : nodes->Items()) {
                    node = ExpandPrefabs(node);
                }
            }
            return copy;
        }();
        Made made;
        if (const auto* nodes = expanded.Find("nodes")) {
            for (const auto& node : nodes->Items()) {
                CreateNodes(node, root, made);
            }
        }
        ReadBindAndEnable(made);
    } catch (...) {
        --_building;
        // No component of this scene has awoken yet, so it can be dropped without OnDisable or
        // OnDestroy.
        _scenes.pop_back();
        throw;
    }
    --_building;
    // Comes after the counter is lowered, so that a component added from inside an Awake gets its
    // own Awake at once.
    AwakeAndEnable(root);
    MarkChanged();
    return root;
}

// Only queues the request. StepLoads reads the file in one update and builds the scene in a later
// one, on the thread that calls Update.
std::shared_ptr<SceneLoad> World::LoadSceneAsync(const std::string& name, bool allowActivation) {
    auto load = std::make_shared<SceneLoad>();
    load->_name = name;
    load->_allowActivation = allowActivation;
    _loads.push_back(load);
    return load;
}

void World::StepLoads() {
    // Works on a copy, because building a scene runs callbacks that may ask for further loads and
    // grow `_loads`.
    auto loads = _loads;
    for (auto& load : loads) {
        switch (load->_step) {
            case 0: {
                const auto path = FindFile(std::filesystem::path("scenes") / (load->_name + ".yaml"));
                if (path.empty()) {
                    throw DataError({}, fmt::format("no scene '{}'", load->_name));
                }
                load->_document = ReadDataFile(path);
                load->_progress = 0.5f;
                load->_step = 1;
                break;
            }
            case 1:
                load->_progress = 0.9f;
                // Without permission the load stays in this step at 0.9 and is looked at again in
                // each update.
                if (load->_allowActivation) {
                    load->_root.Reset(&LoadScene(load->_document, load->_name));
                    // The caller may keep the handle for long, so the data is let go once the
                    // scene is built.
                    load->_document = DataNode();
                    load->_progress = 1;
                    load->_done = true;
                    load->_step = 2;
                }
                break;
            default:
                break;
        }
    }
    std::erase_if(_loads, [](const auto& load) { return load->_done; });
}

// The scene stands until the next flush, but Scenes and FindScene leave it out from now on.
void World::UnloadScene(Node& scene) {
    QueueDestroy(scene);
}

std::vector<Node*> World::Scenes() const {
    std::vector<Node*> scenes;
    for (const auto& scene : _scenes) {
        if (!scene->_destroying) {
            scenes.push_back(scene.get());
        }
    }
    return scenes;
}

Node* World::FindScene(const std::string& name) const {
    for (const auto& scene : _scenes) {
        if (scene->Name() == name && !scene->_destroying) {
            return scene.get();
        }
    }
    return nullptr;
}

// Wraps the name in a small node, such as {prefab: lamp}, and merges the overrides into it. They
// therefore follow the same rules as a prefab instance written in a scene file.
Node& World::Instantiate(const std::string& prefab, Node& parent, const DataNode* overrides) {
    auto data = DataNode::Map();
    data.Set("prefab", DataNode::Scalar(prefab));
    if (overrides != nullptr) {
        data.MergeFrom(*overrides);
    }
    return Build(data, parent);
}

Node& World::Build(const DataNode& nodeData, Node& parent) {
    ++_building;
    Node* built = nullptr;
    try {
        const DataNode expanded = ExpandPrefabs(nodeData);
        Made made;
        built = &CreateNodes(expanded, parent, made);
        ReadBindAndEnable(made);
    } catch (...) {
        --_building;
        // Set once CreateNodes has returned, so this covers a failure while the components read or
        // bind. The finished subtree is then taken out of its parent again.
        if (built != nullptr) {
            DestroyNow(*built);
        }
        throw;
    }
    --_building;
    AwakeAndEnable(*built);
    return *built;
}

// Works in two stages: first the whole tree is copied with bare components, then the field values
// are carried over. `remap` leads from each original node and component to its copy.
Node& World::Clone(const Node& original, Node& parent) {
    Fields::ResolveMap remap;
    std::vector<std::pair<const Component*, Component*>> pairs;
    ++_building;
    // A lambda can't call itself by name, so it receives itself as `self`.
    auto copyTree = [&](auto& self, const Node& from, Node& under) -> Node& {
        Node& to = under.AddChild(from.Name());
        to._active = from._active;
        to._position = from._position;
        to._rotation = from._rotation;
        to._scale = from._scale;
        // The fields were written directly, so one call here stands in for the marking that the
        // three setters would do.
        to.MarkTransformDirty();
        remap[&from] = &to;
        for (const auto& component : from.Components()) {
            if (component->_destroying) {
                continue;
            }
            auto copy = Types::Global().MakeComponent(component->TypeName());
            if (!copy) {
                throw std::logic_error("cannot clone unregistered component " + component->TypeName());
            }
            copy->_enabled = component->_enabled;
            Component& attached = to.Attach(std::move(copy));
            remap[component.get()] = &attached;
            pairs.emplace_back(component.get(), &attached);
        }
        for (const auto& child : from.Children()) {
            if (!child->_destroying) {
                self(self, *child, to);
            }
        }
        return to;
    };
    Node& top = copyTree(copyTree, original, parent);
    // Waits for the full tree, because a component may refer to one that comes later and the map
    // must know its copy by then.
    for (auto& [from, to] : pairs) {
        std::vector<std::any> values;
        auto capturer = Fields::Capturer(values);
        const_cast<Component*>(from)->Describe(capturer);
        auto applier = Fields::Applier(values, remap, *this);
        to->Describe(applier);
    }
    --_building;
    AwakeAndEnable(top);
    return top;
}

// ---- life cycle ----

void World::OnComponentAttached(Component& component) {
    // The tree is still being built and the component has no field values yet; AwakeAndEnable
    // catches up on it afterwards.
    if (_building > 0) {
        return;
    }
    component._awoken = true;
    component.Awake();
    Refresh(component);
}

// Brings `_live` in line with whether the component should be running, and calls OnEnable or
// OnDisable only on a real change. It can be called at any time; before Awake it does nothing.
void World::Refresh(Component& component) {
    if (!component._awoken) {
        return;
    }
    const bool shouldLive = component.IsActiveAndEnabled();
    if (shouldLive && !component._live) {
        // Set before the callback, so an OnEnable that switches its own component off again finds
        // the state up to date and gets a matching OnDisable.
        component._live = true;
        component.OnEnable();
        // Switching off and on before the first Start queues the component twice; StartPending
        // skips the second entry.
        if (!component._started) {
            _pendingStart.emplace_back(&component);
        }
        MarkChanged();
    } else if (!shouldLive && component._live) {
        component._live = false;
        component.OnDisable();
        MarkChanged();
    }
}

// Takes in the whole subtree. Components below a node that is itself inactive are still not due to
// run, and Refresh leaves them as they are.
void World::OnActiveChanged(Node& node, bool) {
    std::vector<Component*> all;
    node.GetComponentsInChildren(all, true);
    for (auto* component : all) {
        Refresh(*component);
    }
    MarkChanged();
}

void World::QueueDestroy(Node& node) {
    if (node._destroying) {
        return;
    }
    // The flag keeps a node from being queued twice and hides it at once from lookups such as Find
    // and FindScene.
    node._destroying = true;
    _destroyNodes.emplace_back(&node);
    MarkChanged();
}

void World::QueueDestroy(Component& component) {
    if (component._destroying) {
        return;
    }
    component._destroying = true;
    _destroyComponents.emplace_back(&component);
    MarkChanged();
}

// Ends a node and its subtree at once, and `node` is gone when this returns. Code running inside a
// component's callback should use QueueDestroy, as this would delete the caller too.
void World::DestroyNow(Node& node) {
    std::vector<Component*> all;
    node.GetComponentsInChildren(all, true);
    // GetComponentsInChildren passes over components already marked for destruction, so the node's
    // own are added here to get their callbacks too.
    for (const auto& component : node.Components()) {
        if (component->_destroying && std::find(all.begin(), all.end(), component.get()) == all.end()) {
            all.push_back(component.get());
        }
    }
    // Every OnDisable runs before the first OnDestroy, and nothing is freed until both loops are
    // done, so callbacks can still reach their neighbours.
    for (auto* component : all) {
        if (component->_live) {
            component->_live = false;
            component->OnDisable();
        }
    }
    for (auto* component : all) {
        // A component that never awoke has nothing to undo and hears no OnDestroy.
        if (component->_awoken) {
            component->OnDestroy();
        }
    }
    if (node._parent != nullptr) {
        // The subtree is freed when `self` leaves this block.
        auto self = node.Detach();
    } else {
        std::erase_if(_scenes, [&](const auto& scene) { return scene.get() == &node; });
    }
}

void World::FlushDestroyed() {
    // OnDisable and OnDestroy may queue more, so this repeats until both queues are empty.
    while (!_destroyComponents.empty() || !_destroyNodes.empty()) {
        // Moved out, so that requests made by the callbacks go to the emptied queue and not into
        // the list being walked.
        auto components = std::move(_destroyComponents);
        _destroyComponents.clear();
        for (auto& ref : components) {
            Component* component = ref.Get();
            // The component may have gone since it was queued, for example together with its node.
            if (component == nullptr) {
                continue;
            }
            if (component->_live) {
                component->_live = false;
                component->OnDisable();
            }
            if (component->_awoken) {
                component->OnDestroy();
            }
            auto& list = component->_node->_components;
            std::erase_if(list, [component](const auto& owned) { return owned.get() == component; });
        }
        auto nodes = std::move(_destroyNodes);
        _destroyNodes.clear();
        for (auto& ref : nodes) {
            if (Node* node = ref.Get()) {
                DestroyNow(*node);
            }
        }
    }
}

void World::StartPending() {
    // A Start may enable further components, which get their turn in the next round. The limit of
    // 64 rounds keeps an endless chain from freezing the frame; what is left waits for the next
    // call.
    for (int guard = 0; guard < 64 && !_pendingStart.empty(); ++guard) {
        auto pending = std::move(_pendingStart);
        _pendingStart.clear();
        for (auto& ref : pending) {
            Component* component = ref.Get();
            // A component switched off since it was queued is dropped here; Refresh queues it
            // again when it comes back.
            if (component != nullptr && component->_live && !component->_started) {
                component->_started = true;
                component->Start();
            }
        }
    }
}

void World::UpdateTree(Node& node, float delta) {
    // Returning here leaves out the whole subtree, as everything below an inactive node is
    // inactive too.
    if (!node._active || node._destroying) {
        return;
    }
    // By index, and with the size read anew each time, since an Update may add components or
    // children and move the storage.
    for (std::size_t i = 0; i < node._components.size(); ++i) {
        Component* component = node._components[i].get();
        // A component added during this walk has not had its Start, so its first Update comes in a
        // later frame.
        if (component->_live && component->_started) {
            component->Update(delta);
        }
    }
    for (std::size_t i = 0; i < node._children.size(); ++i) {
        UpdateTree(*node._children[i], delta);
    }
}

void World::AddBusyProbe(const Trackable& owner, std::function<bool()> busy) {
    _busyProbes.emplace_back(OwnerWatch(owner), std::move(busy));
}

bool World::IsBusy() const {
    // A load held back at 0.9 counts as well, so the world stays busy until it is allowed to
    // activate.
    if (!_loads.empty()) {
        return true;
    }
    for (const auto& [owner, busy] : _busyProbes) {
        // The owner is checked first, because the probe may use an object that no longer exists.
        if (owner.Alive() && busy()) {
            return true;
        }
    }
    return false;
}

// A step needs no removal by hand: it stops running when its owner dies, and RunSteps then erases
// it.
void World::AddStep(const Trackable& owner, Phase phase, std::function<void(double, double)> step) {
    _steps.push_back({OwnerWatch(owner), phase, std::move(step)});
}

void World::RunSteps(Phase phase, double gameDelta, double realDelta) {
    for (std::size_t i = 0; i < _steps.size(); ++i) {
        if (_steps[i].phase == phase && _steps[i].owner.Alive()) {
            // Copied, since a step that adds another may move `_steps` and with it the function
            // being run.
            auto run = _steps[i].run;
            run(gameDelta, realDelta);
        }
    }
    // Done after the loop, so erasing can't shift entries that are still to be visited.
    std::erase_if(_steps, [](const Step& step) { return !step.owner.Alive(); });
}

// The order is part of the contract. Loads and early steps come first, so what they create can
// start and update in the same frame. Coroutines and tweens follow the components, and late steps
// see the results of all of them.
void World::Update(double deltaSeconds, double realDeltaSeconds) {
    Scheduler::Scope scope(_scheduler);
    // The time scale touches game time only: at 0.5, a frame of 0.02 seconds gives 0.01 of game
    // time, while real time stays as passed in.
    const double gameDelta = deltaSeconds * _timeScale;
    _queue.Drain();
    StepLoads();
    RunSteps(Phase::Early, gameDelta, realDeltaSeconds);
    StartPending();
    // By index, as an Update may load a scene and grow the list.
    for (std::size_t i = 0; i < _scenes.size(); ++i) {
        UpdateTree(*_scenes[i], static_cast<float>(gameDelta));
    }
    _scheduler.Step(gameDelta, realDeltaSeconds);
    _tweens.Update(static_cast<float>(gameDelta), static_cast<float>(realDeltaSeconds));
    if (_tweens.AnyPlaying()) {
        MarkChanged();
    }
    RunSteps(Phase::Late, gameDelta, realDeltaSeconds);
    // Gives components enabled since the first call their Start in this frame. Their first Update
    // follows in the next one.
    StartPending();
    FlushDestroyed();
    // Drawing comes after the flush, so nodes destroyed in this frame are no longer in the tree.
    RunSteps(Phase::Draw, gameDelta, realDeltaSeconds);
}

}  // namespace tj

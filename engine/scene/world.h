#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/main_queue.h"
#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/asset_database.h"
#include "engine/scene/node.h"
#include "engine/scene/types.h"
#include "engine/tween/tweens.h"

namespace tj {

/// A scene being loaded in the background. Its progress rises to 0.9 and holds there until activation is
/// allowed; then the scene enables, starts with the next update and the load reports done.
class SceneLoad {
public:
    [[nodiscard]] float Progress() const { return _progress; }
    [[nodiscard]] bool IsDone() const { return _done; }
    void AllowActivation() { _allowActivation = true; }
    [[nodiscard]] Node* Scene() const { return _root.Get(); }

private:
    friend class World;
    std::string _name;
    int _step = 0;
    float _progress = 0;
    bool _allowActivation = true;
    bool _done = false;
    DataNode _document;
    Ref<Node> _root;
};

struct WorldOptions {
    /// Where data, scenes, prefabs and generated art and sound are found; the first root that has a file
    /// wins.
    std::vector<std::filesystem::path> assetRoots;
    Clock* clock = nullptr;  // the date; a SystemClock when none is given
    std::uint64_t seed = 1;
};

/// Everything of one running game: the data assets, the loaded scenes, the scheduler and the per-frame
/// modules (input, drawing, tweens, audio). One update is: drain the main-thread queue, run the modules'
/// early steps, start what was enabled since the last update, update components in tree order, resume
/// routines and due calls, advance tweens, run the late steps, then destroy what was destroyed during the
/// frame.
class World final : public Trackable {
public:
    explicit World(WorldOptions options);
    ~World() override;
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    void Update(double deltaSeconds, double realDeltaSeconds);
    void Update(double deltaSeconds) { Update(deltaSeconds, deltaSeconds); }

    /// Loads the data assets of every asset root (see AssetDatabase::Load).
    void LoadAssets();
    [[nodiscard]] AssetDatabase& Assets() { return _assets; }
    [[nodiscard]] const std::vector<std::filesystem::path>& AssetRoots() const { return _options.assetRoots; }
    /// The full path of an asset file, searched in the roots; empty when none has it.
    [[nodiscard]] std::filesystem::path FindFile(const std::filesystem::path& relative) const;

    /// Loads `scenes/<name>.yaml` now: created, bound and enabled at once; it starts with the next update.
    Node& LoadScene(const std::string& name);
    /// Builds a scene from a document (tests, code-built scenes).
    Node& LoadScene(const DataNode& document, const std::string& name);
    /// Loads a scene over the next updates; see SceneLoad.
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name, bool allowActivation = true);
    void UnloadScene(Node& scene);
    /// Destroys every scene now, newest first (the end of a game, before its modules go).
    void UnloadAllScenes();
    /// Ends the game while its modules and services still stand: every scene goes, then every asset hears
    /// OnDisable (where the saves write their last state).
    void Shutdown();
    [[nodiscard]] std::vector<Node*> Scenes() const;
    [[nodiscard]] Node* FindScene(const std::string& name) const;

    /// Builds a prefab's tree under `parent` (enabled if the parent is active); `overrides` merge into its
    /// data.
    Node& Instantiate(const std::string& prefab, Node& parent, const DataNode* overrides = nullptr);
    /// Builds nodes from a node document under `parent`.
    Node& Build(const DataNode& nodeData, Node& parent);
    /// Copies `original` and everything below it under `parent`; references inside the copy point inside it.
    Node& Clone(const Node& original, Node& parent);

    /// Every component of type T in all scenes, in tree order.
    template <typename T>
    [[nodiscard]] std::vector<T*> FindAll(bool includeInactive = true) const {
        std::vector<T*> out;
        for (const auto& scene : _scenes) {
            scene->GetComponentsInChildren(out, includeInactive);
        }
        return out;
    }
    template <typename T>
    [[nodiscard]] T* FindFirst(bool includeInactive = true) const {
        auto all = FindAll<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    // Modules: services of the engine and of the game, looked up by type.
    template <typename T>
    void Provide(T& module) {
        _modules[std::type_index(typeid(T))] = &module;
    }
    template <typename T>
    void Withdraw() {
        _modules.erase(std::type_index(typeid(T)));
    }
    template <typename T>
    [[nodiscard]] T* Find() const {
        auto found = _modules.find(std::type_index(typeid(T)));
        return found == _modules.end() ? nullptr : static_cast<T*>(found->second);
    }
    template <typename T>
    [[nodiscard]] T& Get() const {
        if (auto* found = Find<T>()) {
            return *found;
        }
        throw std::logic_error(std::string("no module ") + typeid(T).name());
    }

    enum class Phase { Early, Late, Draw };
    /// A per-frame step of a module, run in the given phase, in the order added.
    void AddStep(const Trackable& owner, Phase phase,
                 std::function<void(double gameDelta, double realDelta)> step);

    [[nodiscard]] Scheduler& GetScheduler() { return _scheduler; }
    [[nodiscard]] Tweens& GetTweens() { return _tweens; }
    [[nodiscard]] MainQueue& Queue() { return _queue; }
    [[nodiscard]] Random& GetRandom() { return _random; }
    [[nodiscard]] const Clock& GetClock() const { return *_clock; }
    [[nodiscard]] Types& GetTypes() { return Types::Global(); }

    /// Game time runs at `TimeScale` times real time (0 pauses game time, not real time).
    [[nodiscard]] float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }
    [[nodiscard]] double Time() const { return _scheduler.Time(); }
    [[nodiscard]] double RealTime() const { return _scheduler.RealTime(); }
    [[nodiscard]] std::uint64_t Frame() const { return _scheduler.Frame(); }

    /// Something that keeps the game busy (a pour, a solve, a screen transition) reports it here; the
    /// playtest's `settle` waits until no probe reports busy.
    void AddBusyProbe(const Trackable& owner, std::function<bool()> busy);
    [[nodiscard]] bool IsBusy() const;

    /// Raised when anything changed that should be redrawn; drawing skips frames in which nothing did.
    void MarkChanged() { _changed = true; }
    [[nodiscard]] bool TakeChanged() {
        bool changed = _changed;
        _changed = false;
        return changed;
    }

    // Life cycle plumbing used by Node and Component.
    void QueueDestroy(Node& node);
    void QueueDestroy(Component& component);
    void OnComponentAttached(Component& component);
    void OnActiveChanged(Node& node, bool nowActive);
    /// Delivers OnEnable or OnDisable when a component's effective activity changed.
    void Refresh(Component& component);

private:
    struct Step {
        OwnerWatch owner;
        Phase phase;
        std::function<void(double, double)> run;
    };
    using Made = std::vector<std::pair<Component*, const DataNode*>>;
    Node& CreateNodes(const DataNode& data, Node& parent, Made& made);
    void ReadBindAndEnable(Made& made);
    void AwakeAndEnable(Node& top);
    void DestroyNow(Node& node);
    void RunSteps(Phase phase, double gameDelta, double realDelta);
    void StepLoads();
    void StartPending();
    void UpdateTree(Node& node, float delta);
    void FlushDestroyed();
    [[nodiscard]] DataNode ExpandPrefabs(const DataNode& data) const;
    std::vector<DataNode> _documents;  // kept while a build binds

    WorldOptions _options;
    SystemClock _systemClock;
    const Clock* _clock;
    Random _random;
    Scheduler _scheduler;
    Tweens _tweens;
    MainQueue _queue;
    AssetDatabase _assets;
    std::vector<std::unique_ptr<Node>> _scenes;
    std::vector<std::shared_ptr<SceneLoad>> _loads;
    std::vector<Ref<Component>> _pendingStart;
    std::vector<Ref<Node>> _destroyNodes;
    std::vector<Ref<Component>> _destroyComponents;
    std::vector<Step> _steps;
    std::vector<std::pair<OwnerWatch, std::function<bool()>>> _busyProbes;
    std::map<std::type_index, void*> _modules;
    float _timeScale = 1;
    bool _changed = true;
    int _building = 0;
    std::unique_ptr<Scheduler::Scope> _scope;  // this world's scheduler is current on its thread
};

}  // namespace tj

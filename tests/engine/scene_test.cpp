/*
 * Follows nodes, components and assets from YAML text through loading, updating, cloning and
 * destruction. Probe writes its lifecycle events and the actions called on it to a shared journal,
 * so a test can compare the exact order in which things happened. The fixture empties the journal
 * before each test, and a test clears it again when the events of loading would get in the way.
 * Describe ties the names used in the YAML to members and callable actions.
 */
#include <gtest/gtest.h>

#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace tj {
namespace {

std::vector<std::string> journal;

class Probe final : public Component {
public:
    // The names given here are the keys a scene may set and the actions it may call. The updates
    // counter is left out, so it changes only when frames run.
    void Describe(Fields& fields) override {
        fields("label", _label);
        fields("count", _count);
        fields("peer", _peer);
        fields("onPoke", _onPoke);
        fields.Call("Poke", [this] { journal.push_back(_label + ".poked"); });
        fields.Call("Say", [this](const std::string& text) { journal.push_back(_label + ".say " + text); });
    }
    // The label already holds its loaded value here, as the fields are filled in before Awake; the
    // journal entries depend on that.
    void Awake() override { journal.push_back(_label + ".awake"); }
    void OnEnable() override { journal.push_back(_label + ".enable"); }
    void Start() override { journal.push_back(_label + ".start"); }
    void Update(float) override { ++updates; }
    void OnDisable() override { journal.push_back(_label + ".disable"); }
    void OnDestroy() override { journal.push_back(_label + ".destroy"); }

    std::string _label;
    int _count = 0;
    Ref<Probe> _peer;
    Action _onPoke;
    int updates = 0;
};

class Counter final : public Asset {
public:
    void Describe(Fields& fields) override {
        fields("start", value);
        fields.Call("Add", [this] { ++value; });
    }
    int value = 0;
};

class Holder final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("counter", _counter);
        fields("probe", _probe);
    }
    Ref<Counter> _counter;
    Ref<Probe> _probe;
};

// The static object registers the types before main runs. The unnamed namespace keeps this struct
// apart from one of the same name in another test file.
struct Registered {
    Registered() {
        Types::Global().Component<Probe>("Probe");
        Types::Global().Component<Holder>("Holder");
        Types::Global().Asset<Counter>("Counter");
    }
} registered;

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    World world{WorldOptions{}};

    Node& Load(const std::string& yaml) { return world.LoadScene(ReadDataText(yaml, "scene.yaml"), "Test"); }
};

TEST_F(SceneTest, AWholeSceneIsCreatedAndEnabledBeforeAnyOfItStarts) {
    Load(R"y(
nodes:
  - name: A
    components: [{type: Probe, label: a}]
    children:
      - name: B
        components: [{type: Probe, label: b}]
  - name: C
    active: false
    components: [{type: Probe, label: c}]
)y");
    // Awake reaches c although its node is inactive, but OnEnable does not. Start waits for the
    // first update and skips c as well.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.awake", "b.awake", "c.awake", "a.enable", "b.enable"}));
    journal.clear();
    world.Update(0.1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.start", "b.start"}));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndRefsThenReadEmpty) {
    Node& scene = Load("nodes: [{name: A, components: [{type: Probe, label: a}]}]");
    Node* a = scene.Find("A");
    Ref<Probe> probe(a->GetComponent<Probe>());
    world.Update(0.1);
    journal.clear();
    // Destroy only marks the node: the component still lives and has logged nothing until the
    // update ends. Afterwards the Ref reads empty by itself, while the raw pointer a gives no such
    // sign and must not be used.
    a->Destroy();
    EXPECT_TRUE(probe);
    EXPECT_TRUE(journal.empty());
    world.Update(0.1);
    EXPECT_FALSE(probe);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.disable", "a.destroy"}));
}

TEST_F(SceneTest, DeactivatingAParentDisablesTheSubtreeAndStopsItsUpdates) {
    Node& scene = Load("nodes: [{name: A, children: [{name: B, components: [{type: Probe, label: b}]}]}]");
    auto* b = scene.Find("A/B")->GetComponent<Probe>();
    world.Update(0.1);
    world.Update(0.1);
    // Two updates give a count of 2, so Update already runs in the same frame as Start.
    EXPECT_EQ(b->updates, 2);
    journal.clear();
    scene.Find("A")->SetActive(false);
    world.Update(0.1);
    EXPECT_EQ(b->updates, 2);
    scene.Find("A")->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"b.disable", "b.enable"}));
}

TEST_F(SceneTest, ReferencesBindByPathByDefaultAndToAssetsByName) {
    world.Assets().LoadDocument(ReadDataText("[{type: Counter, name: Counter, start: 4}]", "assets.yaml"));
    Node& scene = Load(R"y(
nodes:
  - name: A
    components:
      - {type: Probe, label: a, peer: ../B}
      - {type: Holder}
  - name: B
    components: [{type: Probe, label: b, peer: /A}]
)y");
    auto* a = scene.Find("A")->GetComponent<Probe>();
    auto* b = scene.Find("B")->GetComponent<Probe>();
    // A refers to B, which stands later in the text, so references can be bound only after the
    // nodes of the scene exist. The path ../B starts from the node itself, /A from the scene's
    // root.
    EXPECT_EQ(a->_peer.Get(), b);
    EXPECT_EQ(b->_peer.Get(), a);
    auto* holder = scene.Find("A")->GetComponent<Holder>();
    // The data gives Holder no keys at all, so the counter was bound by default, to the loaded
    // asset.
    ASSERT_TRUE(holder->_counter);
    EXPECT_EQ(holder->_counter->value, 4);
    EXPECT_FALSE(holder->_probe) << "two probes in the scene: no default binding";
}

TEST_F(SceneTest, ActionsCallComponentsAndAssetsWithArguments) {
    world.Assets().LoadDocument(ReadDataText("[{type: Counter, name: Hits}]", "assets.yaml"));
    Node& scene = Load(R"y(
nodes:
  - name: A
    components:
      - type: Probe
        label: a
        onPoke: [Hits.Add, "../B:Probe.Say(hello)", "../B.Poke", "../B.SetActive(false)"]
  - name: B
    components: [{type: Probe, label: b}]
)y");
    journal.clear();
    // The four calls run in the order listed. The first goes to an asset; the second names the
    // component after a colon, the third leaves it out, and the fourth calls the node itself. B is
    // switched off last, so b.disable closes the journal and is logged at once, without an update.
    scene.Find("A")->GetComponent<Probe>()->_onPoke.Invoke();
    EXPECT_EQ(world.Assets().Get<Counter>("Hits").value, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"b.say hello", "b.poked", "b.disable"}));
}

TEST_F(SceneTest, BadDataNamesTheFileAndLine) {
    struct Case {
        const char* yaml;
        const char* message;
    };
    const Case cases[] = {
        {"nodes:\n  - name: A\n    components: [{type: Nope}]",
         "scene.yaml:3: unknown component type 'Nope'"},
        {"nodes:\n  - name: A\n    components:\n      - {type: Probe, colour: 3}",
         "scene.yaml:4: Probe has no field 'colour'"},
        {"nodes:\n  - name: A\n    colour: red", "scene.yaml:3: a node has no key 'colour'"},
        {"nodes:\n  - name: A\n    components:\n      - {type: Probe, count: many}",
         "scene.yaml:4: 'many' is not a whole number"},
        {"nodes:\n  - name: A\n    components:\n      - {type: Probe, peer: Missing}",
         "scene.yaml:4: no node 'Missing'"},
        {"nodes:\n  - name: A\n    prefab: nothing", "scene.yaml:3: no prefab 'nothing'"},
    };
    for (const auto& test : cases) {
        try {
            Load(test.yaml);
            ADD_FAILURE() << "loaded: " << test.yaml;
        } catch (const DataError& error) {
            EXPECT_NE(std::string(error.what()).find(test.message), std::string::npos) << error.what();
        }
    }
    // The cases share one world, so a scene left half built by any of them would still show up
    // here.
    EXPECT_TRUE(world.Scenes().empty()) << "a failed load leaves nothing behind";
}

TEST_F(SceneTest, PrefabsMergeOverridesAndClonesPointInsideThemselves) {
    world.Assets().AddPrefab("pair", ReadDataText(R"y(
name: Pair
components: [{type: Probe, label: outer, peer: Inner}]
children:
  - name: Inner
    components: [{type: Probe, label: inner, count: 1}]
)y",
                                                  "pair.yaml"));
    Node& scene = Load(R"y(
nodes:
  - name: First
    prefab: pair
    position: [5, 6]
    override:
      "Inner:Probe": {count: 7}
)y");
    Node* first = scene.Find("First");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->LocalPosition(), glm::vec2(5, 6));
    // The override replaces the prefab's count of 1 with 7 on the child named by its path, Inner,
    // and the component type.
    EXPECT_EQ(first->Find("Inner")->GetComponent<Probe>()->_count, 7);

    Node& copy = world.Clone(*first, scene);
    auto* outer = copy.GetComponent<Probe>();
    // The copied reference has to lead to the copy's own Inner. If it still pointed at the
    // original's, a change to one pair would reach into the other.
    EXPECT_EQ(outer->_peer.Get(), copy.Find("Inner")->GetComponent<Probe>());
    EXPECT_EQ(copy.Find("Inner")->GetComponent<Probe>()->_count, 7);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPosition) {
    Node& scene =
        Load("nodes: [{name: A, position: [10, 0], rotation: 90, scale: 2}, {name: B, position: [3, 4]}]");
    Node* b = scene.Find("B");
    // Keeping the world position means computing a new local one: (3, 4) minus A's (10, 0) is (-7,
    // 4), turned back by 90 degrees (4, 7), and divided by the scale of 2 (2, 3.5).
    b->SetParent(*scene.Find("A"));
    EXPECT_NEAR(b->WorldPosition().x, 3, 1e-4);
    EXPECT_NEAR(b->WorldPosition().y, 4, 1e-4);
    EXPECT_EQ(scene.Find("A/B"), b);
    // B comes back as the last child, after A, and not in the place it had before.
    b->SetParent(scene, false);
    EXPECT_EQ(b->SiblingIndex(), 1);
    b->SetSiblingIndex(0);
    EXPECT_EQ(&scene.Child(0), b);
}

}  // namespace
}  // namespace tj

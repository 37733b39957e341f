/*
 * Tests a scrolling list that reuses its lines: one that has scrolled too far out is moved to the
 * other end and told its new index. The fixture builds ten lines spaced 200 apart, and the test
 * moves the content by hand and reads what the first line's probe recorded.
 */
#include "framework/ui/ui_scroll_view.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "framework_fixture.h"

namespace tj {
namespace {

class LineProbe final : public Component {
public:
    void SetIndex(int index) { indexes.push_back(index); }
    std::vector<int> indexes;
};

// Derives from the template to make it a concrete component that can be registered, and to let the
// test read the inherited spacing and margin.
class LineList final : public UI_ScrollView<LineProbe> {
public:
    [[nodiscard]] float Offset() const { return _recordOffsetY; }
    [[nodiscard]] float Margin() const { return _disableMarginY; }
};

class ScrollListTest : public FrameworkTest {
protected:
    ScrollListTest() {
        // The type registry is global while the fixture is built anew for each test. The static
        // makes registration happen once per process.
        static const bool registered = [] {
            Types::Global().Component<LineProbe>("LineProbe");
            Types::Global().Component<LineList>("LineList");
            return true;
        }();
        (void)registered;
        std::string lines;
        for (int i = 0; i < 10; ++i) {
            // The leading spaces must match the depth of the children list in the YAML below,
            // since these lines are appended to it. Positions run from 0 for L0 down to -1800 for
            // L9.
            lines += "          - {name: L" + std::to_string(i) + ", position: [0, " +
                     std::to_string(-200 * i) + "], components: [{type: Rect}, {type: LineProbe}]}\n";
        }
        scene = &world.LoadScene(ReadDataText(R"y(
nodes:
  - name: List
    components:
      - {type: Rect}
      - {type: ScrollView, content: Content, movement: unrestricted}
      - {type: LineList}
    children:
      - name: Content
        components: [{type: Rect}]
        children:
)y" + lines,
                                              "list.yaml"),
                                 "List");
        Step();
        list = scene->Find("List")->GetComponent<LineList>();
    }
    Node* scene = nullptr;
    LineList* list = nullptr;
};

TEST_F(ScrollListTest, ALineThatLeavesByMoreThanTheMarginMovesToTheOtherEnd) {
    EXPECT_FLOAT_EQ(list->Offset(), 200);
    // The expected margin equals half the list's length: 10 lines times 200, divided by 2.
    EXPECT_FLOAT_EQ(list->Margin(), 1000);
    EXPECT_EQ(list->GetIndex(500), 2);  // 2.5 lines: to the even neighbour
    EXPECT_EQ(list->GetIndex(700), 4);  // 3.5 lines
    auto* scroll = scene->Find("List")->GetComponent<ScrollView>();
    auto* content = scene->Find("List/Content")->GetComponent<Rect>();
    // The emitted value is the same zero each time, so the list has to work from the content's
    // position. That is why the position is set before the event is emitted.
    auto scrollTo = [&](float y) {
        content->SetAnchoredPosition({0, y});
        scroll->OnValueChanged.Emit({0, 0});
    };
    auto* first = scene->Find("List/Content/L0")->GetComponent<LineProbe>();
    scrollTo(1300);  // closed screen: nothing recycles
    EXPECT_TRUE(first->indexes.empty());
    list->Activated();
    scrollTo(1200);
    EXPECT_TRUE(first->indexes.empty());  // 1200 is inside 1250
    scrollTo(1300);
    ASSERT_EQ(first->indexes.size(), 1u);
    // L0 moves from 0 to -2000, which is ten lines of 200 further down and just below L9 at -1800.
    // Its new index is -2000 / 200 = -10.
    EXPECT_FLOAT_EQ(scene->Find("List/Content/L0")->GetComponent<Rect>()->AnchoredPosition().y, -2000);
    EXPECT_EQ(first->indexes[0], -10);
}

}  // namespace
}  // namespace tj

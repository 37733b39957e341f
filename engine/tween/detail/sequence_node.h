#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/detail/node.h"

namespace tj::tween_detail {

/// A node that only runs a callback: it takes no time and fires once each time play passes it.
class CallbackNode final : public Node {
public:
    CallbackNode(OwnerWatch owner, std::function<void()> callback);

protected:
    void Render(Loop, float, bool) override {}
};

/// A timeline of child nodes, each placed at a start time. Its length is where its last child or interval
/// ends. Play moves the children in start order, and back in reverse order on a yoyo's way back, so that
/// when two children animate one property the later one wins going forward and the earlier one going back.
/// A child first renders when play reaches it, which is when it captures its start value. The sequence's
/// ease bends its own time before the children see it; it defaults to linear, so children keep their pace.
/// Children are added only while the sequence has not played and is not itself inside a sequence.
class SequenceNode final : public Node {
public:
    explicit SequenceNode(const Trackable& owner);

    [[nodiscard]] bool Accepts(const Node& child) const;
    void NotifyKilled() override;
    void Append(std::shared_ptr<Node> child);
    void Join(std::shared_ptr<Node> child);
    void Prepend(std::shared_ptr<Node> child);
    void Insert(float time, std::shared_ptr<Node> child);
    void AppendInterval(float seconds);
    void PrependInterval(float seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(float time, std::function<void()> callback);

protected:
    void Render(Loop loop, float progress, bool fire) override;
    void RenderStart() override;
    void BeginLoop(Loop loop) override;

private:
    struct Entry {
        std::shared_ptr<Node> node;
        float start;
        float span;
        float end;
    };

    float Adopt(Node& child);
    void Place(std::shared_ptr<Node> child, float start);
    void Shift(float seconds);
    void SetLength(float length);
    void MoveChildren(float to, bool fire);

    std::vector<Entry> _entries;
    float _cursor = 0;
    float _lastStart = 0;
};

}  // namespace tj::tween_detail

#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace tj {

class Button;
class Image;
class Label;
class LocalizationSystem;
struct HouseAdCreative;

/// The drawing of one house ad, banner or full-screen card: the creative's title, message and pictures in
/// the player's language, under a badge that marks it as an ad. A card also has its close button and, when
/// rewarded, a countdown in real time (a paused game still counts) that tells when the reward is earned.
/// Closing before then earns nothing. Each ending is told once.
///
/// Data: `title`, `message`, `badge`, `pictures` (labels and images of its tree), `countdown` and `close`
/// (a card's), `localizationSystem`.
class HouseAdView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Update(float deltaSeconds) override;

    void Present(const HouseAdCreative& creative);
    /// Starts a card: `rewardSeconds` 0 for one that pays nothing.
    void StartCard(double rewardSeconds, std::function<void()> onRewardEarned,
                   std::function<void()> onClosed);
    /// What the close button does.
    void Close();

    [[nodiscard]] bool RewardEarned() const { return _earned; }

private:
    [[nodiscard]] std::string Text(const std::string& key, long long argument = -1) const;
    /// Puts the text of `key` on `label` in the player's language, right to left where it reads so.
    void Write(Label* label, const std::string& key, long long argument = -1) const;
    void ShowCountdown();

    Ref<Label> _title;
    Ref<Label> _message;
    Ref<Label> _badge;
    std::vector<Ref<Image>> _pictures;
    Ref<Label> _countdown;
    Ref<Button> _close;
    Ref<LocalizationSystem> _localizationSystem;

    double _rewardSeconds = 0;
    double _shownAt = 0;
    bool _counting = false;
    bool _earned = false;
    bool _closed = false;
    int _shownSecond = -1;
    std::function<void()> _onRewardEarned;
    std::function<void()> _onClosed;
};

}  // namespace tj

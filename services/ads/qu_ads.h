#pragma once

#include <functional>
#include <string>

#include "services/ads/qu_ad_base.h"

namespace tj {

/// A banner (or medium rectangle): it stays on screen until hidden, and stays loaded while it shows. Its own
/// rules are tested at every show: the banner conditions, the start level, the sessions and the time played.
class QU_BannerAd final : public QU_AdBase {
public:
    using QU_AdBase::QU_AdBase;

    /// Whether it went on screen; a refusal is only logged.
    bool Show();
    void Hide();
};

/// An interstitial. It is used up by its show; exactly one of its two endings runs for each show: `onClose`
/// when the player closed it, `onNotShown` when it was gone at show time or failed to display.
class QU_InterstitialAd final : public QU_AdBase {
public:
    using QU_AdBase::QU_AdBase;

    /// `asReward`: it stands in for a rewarded ad.
    void Show(std::function<void()> onClose, std::function<void()> onNotShown, bool asReward = false);
    [[nodiscard]] bool AsReward() const override { return _asReward; }

    void HandleDisplayFailed(const AdInfo& info, const AdError& error) override;
    void HandleHidden(const AdInfo& info) override;

private:
    void End(bool shown);

    std::function<void()> _onClose;
    std::function<void()> _onNotShown;
    bool _asReward = false;
};

/// A rewarded ad. Exactly one ending runs for each show: `onNotLoaded` when it was gone at show time,
/// `onNotRewarded` when it failed to display or was closed before its reward was earned, `onRewarded` when
/// it was closed after.
class QU_RewardedAd final : public QU_AdBase {
public:
    using QU_AdBase::QU_AdBase;

    void Show(std::function<void()> onRewarded, std::function<void()> onNotRewarded,
              std::function<void()> onNotLoaded);

    void HandleDisplayFailed(const AdInfo& info, const AdError& error) override;
    void HandleHidden(const AdInfo& info) override;
    void HandleRewardEarned(const AdInfo& info) override;

private:
    void End(bool rewarded);

    std::function<void()> _onRewarded;
    std::function<void()> _onNotRewarded;
    bool _rewardEarned = false;
};

}  // namespace tj

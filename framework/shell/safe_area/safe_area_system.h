#pragma once

#include <glm/vec2.hpp>
#include <memory>

#include "engine/core/signal.h"
#include "engine/routine/scheduler.h"
#include "framework/bus/subsystem.h"
#include "framework/logging/log.h"
#include "framework/systems/quorvel_system.h"
#include "platform/device/safe_area.h"

namespace tj {

class BannerSource;

inline constexpr ChannelLogger SafeAreaLogger{"SafeArea"};

/// The part of the screen where controls and text must stay: the screen less the device's insets (notch,
/// rounded corners, system bars; on a desktop the `device.safeArea*` settings) and, while a banner ad shows,
/// less the banner at the bottom. The screen here is the game's 1080 x 1920 design area at its current
/// pixel scale, so a window resize or a turn of the device re-reads it. Every change is told once, by
/// `onSafeAreaChanged` and on the bus (`SafeAreaEvents.SafeAreaChanged`); watchers on the slow update
/// notice a new size, a new orientation and a new inset.
class SafeAreaSystem final : public QuorvelSystem, public SubsystemCreator {
public:
    static constexpr double kWatchInterval = 0.25;

    void Initialize() override;
    void Reset() override;
    void OnDisable() override;
    std::unique_ptr<Subsystem> CreateSubsystem() override;

    /// The safe area in screen pixels, from the bottom left.
    [[nodiscard]] const ScreenRect& GetSafeArea() const { return _safeArea; }
    /// The screen the safe area lies in, in pixels.
    [[nodiscard]] glm::vec2 ScreenSize() const;
    /// The platform's safe area now, without the banner.
    [[nodiscard]] ScreenRect PlatformSafeArea() const;
    /// Pixels per design unit of the screen.
    [[nodiscard]] float PixelsPerUnit() const;
    [[nodiscard]] bool IsBannerShown() const { return _isBannerShown; }

    void ForceUpdateSafeArea();
    void OnBannerVisibilityChanged(bool shown);

    Signal<> onSafeAreaChanged;

private:
    void VerifyOrientation();
    void VerifySafeAreaChange();
    void Notify();
    void WatchBanner();

    ScreenRect _safeArea;
    ScreenRect _cachedScreenSafeArea;
    bool _lastPortrait = true;
    bool _isBannerShown = false;
    BannerSource* _watchedBanner = nullptr;
    TimerHandle _checkOrientationRoutine;
    TimerHandle _checkSafeAreaChangeRoutine;
};

/// Answers `SafeAreaCommands.GetSafeArea`; the group's other commands are refused.
class SafeAreaSubsystem final : public Subsystem {
public:
    explicit SafeAreaSubsystem(SafeAreaSystem& system) : _system(system) {}
    void AddSupportedCommandGroups() override;
    std::any ExecuteCommand(const Command& command, const std::any& parameters) override;

private:
    Ref<SafeAreaSystem> _system;
};

}  // namespace tj

/*
 * Computes the safe area from the device insets and the banner, and tells listeners when it
 * changes. Two rectangles are kept: `_cachedScreenSafeArea` is the platform's area alone, and
 * `_safeArea` is the one handed out, which may also lose the banner's strip. Timers, the banner's
 * signal and the bus's screen size event lead to a fresh computation, and Notify follows once the
 * fields are set. The subsystem answers bus requests with the same `_safeArea`.
 */
#include "framework/shell/safe_area/safe_area_system.h"

#include <cmath>

#include "engine/render/graphics.h"
#include "engine/scene/world.h"
#include "framework/bus/facade.h"
#include "framework/contracts/service_commands.h"
#include "framework/shell/safe_area/banner_source.h"
#include "framework/shell/safe_area/safe_area_commands.h"
#include "platform/settings/settings.h"

namespace tj {
namespace {

SafeAreaInsets InsetsFrom(const Settings* settings) {
    // `device.safeAreaTop` stands for the whole group: without it the other three are not read and
    // all insets keep their defaults. The values below are positional: left, right, top, bottom.
    if (settings == nullptr || !settings->Has("device.safeAreaTop")) {
        return {};
    }
    return {settings->Int("device.safeAreaLeft"), settings->Int("device.safeAreaRight"),
            settings->Int("device.safeAreaTop"), settings->Int("device.safeAreaBottom")};
}

}  // namespace

void SafeAreaSystem::Initialize() {
    QuorvelSystem::Initialize();
    _safeArea = _cachedScreenSafeArea = PlatformSafeArea();
    const glm::vec2 screen = ScreenSize();
    _lastPortrait = screen.y >= screen.x;
    WatchBanner();
    Notify();
    // Old timers are stopped first, so a repeated Initialize does not leave two pairs running.
    _checkOrientationRoutine.Stop();
    _checkSafeAreaChangeRoutine.Stop();
    auto& scheduler = GetWorld().GetScheduler();
    _checkOrientationRoutine = scheduler.Every(
        *this, kWatchInterval, [this] { VerifyOrientation(); }, true);
    _checkSafeAreaChangeRoutine = scheduler.Every(
        *this, kWatchInterval, [this] { VerifySafeAreaChange(); }, true);
    if (auto* bus = Facade::Instance(GetWorld())) {
        // Replays the last known banner state, which reads the platform area again and takes the
        // banner off it if one is shown.
        bus->AddSubscriber(
            ResolutionControlEvents::ScreenSizeChanged, [this] { OnBannerVisibilityChanged(_isBannerShown); },
            *this);
    }
    // Comes after the area is computed, so whoever waits for initialization can read it at once.
    MarkInitialized(SystemInitializationStatus::Ok);
    SafeAreaLogger.Log("System initialized", LogSeverity::Info);
}

void SafeAreaSystem::Reset() {
    QuorvelSystem::Reset();
    _checkOrientationRoutine.Stop();
    _checkSafeAreaChangeRoutine.Stop();
}

void SafeAreaSystem::OnDisable() {
    // The banner's signal drops this system's listener by itself once the system is gone; the banner may be
    // gone already, so it is not touched here.
    _watchedBanner = nullptr;
}

std::unique_ptr<Subsystem> SafeAreaSystem::CreateSubsystem() {
    return std::make_unique<SafeAreaSubsystem>(*this);
}

float SafeAreaSystem::PixelsPerUnit() const {
    const auto* graphics = GetWorld().Find<Graphics>();
    // Falls back to 1, so the result is always positive and callers may divide by it.
    return graphics != nullptr && graphics->PixelsPerUnit() > 0 ? graphics->PixelsPerUnit() : 1.0f;
}

glm::vec2 SafeAreaSystem::ScreenSize() const {
    return Graphics::kDesignSize * PixelsPerUnit();
}

ScreenRect SafeAreaSystem::PlatformSafeArea() const {
    const glm::vec2 screen = ScreenSize();
    // Rounded rather than cut off: a float product such as 1919.9999 has to count as 1920 pixels.
    return SafeArea(InsetsFrom(GetWorld().Find<Settings>()))
        .For(static_cast<int>(std::lround(screen.x)), static_cast<int>(std::lround(screen.y)));
}

void SafeAreaSystem::ForceUpdateSafeArea() {
    const auto* banner = GetWorld().Find<BannerSource>();
    OnBannerVisibilityChanged(banner != nullptr && banner->IsShowing());
}

void SafeAreaSystem::OnBannerVisibilityChanged(bool shown) {
    SafeAreaLogger.Log(std::string("OnBannerVisibilityChanged: ") + (shown ? "True" : "False"));
    // Starts from the platform's area each time, so repeated calls with `shown` true do not take
    // the banner off twice.
    _safeArea = _cachedScreenSafeArea = PlatformSafeArea();
    _isBannerShown = shown;
    if (shown) {
        if (const auto* banner = GetWorld().Find<BannerSource>()) {
            SafeAreaLogger.Log("Adding Banner to unsafe area");
            const float height = banner->GetBannerHeight(ScreenSize().y);
            // Raising y and shrinking the height by the same amount keeps the top edge in place.
            // From y 0 and height 1920, a banner of 150 gives y 150 and height 1770, and the top
            // stays at 1920.
            _safeArea.y += height;
            _safeArea.height -= height;
        }
    }
    Notify();
}

void SafeAreaSystem::VerifyOrientation() {
    const glm::vec2 screen = ScreenSize();
    // A square screen counts as portrait, as in Initialize; the two tests must agree.
    const bool portrait = screen.y >= screen.x;
    if (portrait == _lastPortrait) {
        return;
    }
    _lastPortrait = portrait;
    _safeArea = _cachedScreenSafeArea = PlatformSafeArea();
    Notify();
}

void SafeAreaSystem::VerifySafeAreaChange() {
    WatchBanner();
    // Followed with or without a banner: on a desktop, resizing the window changes the screen's pixels.
    if (!(PlatformSafeArea() == _cachedScreenSafeArea)) {
        ForceUpdateSafeArea();
    }
}

void SafeAreaSystem::WatchBanner() {
    auto* banner = GetWorld().Find<BannerSource>();
    // Connects once per banner, although the timer calls this every quarter of a second. A banner
    // provided late is picked up on the next tick, and when one goes the pointer becomes null, so
    // a later one is connected anew.
    if (banner == _watchedBanner) {
        return;
    }
    _watchedBanner = banner;
    if (banner != nullptr) {
        banner->OnBannerVisibilityChanged.Connect(*this,
                                                  [this](bool shown) { OnBannerVisibilityChanged(shown); });
    }
}

void SafeAreaSystem::Notify() {
    SafeAreaLogger.Log("Nofity safe area changed");
    onSafeAreaChanged.Emit();
    if (auto* bus = Facade::Instance(GetWorld())) {
        bus->Notify(SafeAreaEvents::SafeAreaChanged);
    }
}

void SafeAreaSubsystem::AddSupportedCommandGroups() {
    SupportCommands<SafeAreaCommands>();
}

std::any SafeAreaSubsystem::ExecuteCommand(const Command& command, const std::any&) {
    if (_system && command == SafeAreaCommands::GetSafeArea) {
        // The std::any holds a copy, so the caller's rectangle does not follow later changes.
        return _system->GetSafeArea();
    }
    throw CommandNotSupported(command);
}

}  // namespace tj

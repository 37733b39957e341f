#pragma once

#include <chrono>

namespace tj {

/// The date and time of day, as seconds since 1970. A game reads the date only through the clock handed to
/// it, so a test or a playtest can set and move it.
class Clock {
public:
    virtual ~Clock() = default;
    [[nodiscard]] virtual double UnixSeconds() const = 0;
};

class SystemClock final : public Clock {
public:
    [[nodiscard]] double UnixSeconds() const override {
        using namespace std::chrono;
        return duration<double>(system_clock::now().time_since_epoch()).count();
    }
};

/// A clock that moves only when told to; the world moves it along with game updates when `follow` is set.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double unixSeconds) : _now(unixSeconds) {}
    [[nodiscard]] double UnixSeconds() const override { return _now; }
    void Set(double unixSeconds) { _now = unixSeconds; }
    void Advance(double seconds) { _now += seconds; }

private:
    double _now;
};

}  // namespace tj

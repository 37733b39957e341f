#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/trackable.h"
#include "engine/scene/asset.h"

namespace tj {

/// A reminder for a player who is away: shown `delaySeconds` after the game goes to the background.
struct ManagedLocalNotification {
    std::string title;
    std::string message;
    double delaySeconds = 0;
    std::string data;
};

/// What the game's parts need of the local notifications: a source that is asked for its reminder whenever
/// the game goes to the background (and answers none when it has nothing to remind of). The notifications
/// come later; until a data asset of this kind exists, a part that would remind simply does not.
class LocalNotifications : public Asset {
public:
    using Source = std::function<std::optional<ManagedLocalNotification>()>;
    virtual void AddManagedNotification(const Trackable& owner, Source source) = 0;
};

}  // namespace tj

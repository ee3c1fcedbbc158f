#pragma once

#include "engine/Lifetime.h"

#include <functional>
#include <optional>
#include <string>

namespace platform {

/// Stands in for a games-services platform, whose one account belongs to this device.
class GamesServices {
public:
    /// Gets the server authorization code, or nothing when the player is not signed in.
    using SignedIn = std::function<void(const std::optional<std::string>& authCode)>;

    static GamesServices& Current();

    /// Nobody can sign in before this.
    void Activate() { active = true; }
    /// Answers in a later frame.
    void Authenticate(engine::Owner owner, SignedIn answered) const;

    /// Makes signing in fail, as when the player declines.
    bool declines = false;

private:
    bool active = false;
};

} // namespace platform

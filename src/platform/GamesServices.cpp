/*
 * Answers a sign-in with a code made from the device's identifier, or with nothing.
 */
#include "platform/GamesServices.h"

#include "engine/World.h"
#include "platform/Device.h"
#include "platform/Services.h"

namespace platform {

GamesServices& GamesServices::Current() {
    return engine::Shared<GamesServices>();
}

void GamesServices::Authenticate(engine::Owner owner, SignedIn answered) const {
    std::optional<std::string> authCode;
    // Decided at the call, so a later change of `active` or `declines` does not alter this answer.
    if (active && !declines) {
        authCode = "local:" + ThisDevice().Identifier();
    }
    engine::Defer(std::move(owner),
                  [answered = std::move(answered), authCode] { answered(authCode); });
}

} // namespace platform

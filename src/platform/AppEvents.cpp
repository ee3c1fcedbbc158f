/*
 * Hands callers the record that `engine::Shared` keeps for this type.
 */
#include "platform/AppEvents.h"

#include "engine/World.h"

namespace platform {

AppEvents& AppEvents::Current() {
    return engine::Shared<AppEvents>();
}

} // namespace platform

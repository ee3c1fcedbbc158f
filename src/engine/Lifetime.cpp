#include "engine/Lifetime.h"

#include <stdexcept>
#include <string>

namespace engine {

Owner Owner::Forever() {
    // Named once, so that the flag is made within the static's thread-safe start.
    static const Lifetime life;
    static const Owner forever(life);
    return forever;
}

void ThrowDeadHandle(const std::type_info& type) {
    throw std::logic_error(std::string("use of an empty or dead handle: ") + type.name());
}

} // namespace engine

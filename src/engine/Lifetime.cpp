#include "engine/Lifetime.h"

#include <stdexcept>
#include <string>

namespace engine {

Owner Owner::Forever() {
    static const Lifetime forever;
    return forever;
}

void ThrowDeadHandle(const std::type_info& type) {
    throw std::logic_error(std::string("use of an empty or dead handle: ") + type.name());
}

} // namespace engine

#pragma once

#include <string>

namespace game {

/// Names one grant. The server makes it once, however often it is asked under that name.
std::string NewReceiptId();

} // namespace game

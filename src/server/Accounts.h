#pragma once

#include "server/storage/Storage.h"

namespace server {

class Content;

std::optional<PlayerKey> FindAccount(Storage& storage, const std::string& deviceId);

/// A new account for the device: the starting goods, and no save, which the client builds.
PlayerKey CreateAccount(Storage& storage, const Content& content, const std::string& deviceId,
                        engine::DateTime now);

} // namespace server

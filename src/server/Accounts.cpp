/*
 * Ties devices to players through a hash of the device id; looking up and linking must hash it the
 * same way, or a device would not find its account again.
 */
#include "server/Accounts.h"

#include "server/Content.h"
#include "server/Player.h"
#include "server/Secrets.h"

namespace server {

std::optional<PlayerKey> FindAccount(Storage& storage, const std::string& deviceId) {
    return storage.PlayerOfDevice(HashSecret(deviceId));
}

PlayerKey CreateAccount(Storage& storage, const Content& content, const std::string& deviceId,
                        engine::DateTime now) {
    const PlayerKey key = storage.AddPlayer(now);
    storage.LinkDevice(key, HashSecret(deviceId));
    // Throws if the content has no `StartingGoods` table.
    Player(storage, content, key, now)
        .GrantBundle(engine::FromJson<platform::Bundle>(content.Table("StartingGoods")));
    return key;
}

} // namespace server

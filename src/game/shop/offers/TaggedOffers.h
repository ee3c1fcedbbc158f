#pragma once

#include "engine/Node.h"
#include "platform/backend/BackendRecords.h"

namespace game {

/// The offers of the older shop layout: catalog items tagged with a level, a tier and "special".
/// No control leads to them at present.
class TaggedOffers : public engine::Node {
public:
    /// Gives each offer of the player's level a card in the shop, or a last chance if its time is
    /// over. An item that cannot be built is reported and ends the pass.
    void LoadSpecials();

    /// The offers that wait for the older last-chance screen.
    std::vector<platform::CatalogItem> lastChanceList;

private:
    void Load(const platform::CatalogItem& item);
};

/// The item's custom data as texts; empty when it has none. Throws a JsonError.
std::map<std::string, std::string> CustomTexts(const platform::CatalogItem& item);

} // namespace game

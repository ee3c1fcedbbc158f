#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/Window.h"

namespace platform {
struct CatalogItem;
}

namespace game {

/// The multi-purpose purchase window: a list of reward tiles that closes once all are taken.
class RewardList : public ui::Window {
public:
    RewardList() : Window("core/RewardList", ui::Layer::Popup) {}

    /// Lists the currencies, chests and time travels of the item's bundle.
    void DisplayRewardsFromCatalog(const platform::CatalogItem& item);

    ui::Text& multiPurposeDescriptionText = Add<ui::Text>("descriptionText");
    engine::Node& multiPurposeContent = Add("content");
    /// Set by whoever has filled the list.
    bool purchasesHaveLoaded = false;

protected:
    void Update() override;

private:
    void AddTile(const std::string& type, int quantity, const char* rarity);
};

} // namespace game

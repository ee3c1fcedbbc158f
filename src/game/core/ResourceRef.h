#pragma once

#include "engine/Record.h"

#include <span>

namespace game {

/// Something that the game shows with a name and a picture.
struct ResourceInfo {
    int ID = 0;
    std::string DataName;
    std::string DisplayName;
    std::string CatalogId;
    /// The number for `<sprite=N>` in the default sprite sheet; -1 for none.
    int InLineID = -1;
    /// A sprite name.
    std::string Icon;

    ENGINE_RECORD(ResourceInfo, ID, DataName, DisplayName, CatalogId, InLineID, Icon);
};

struct ResourceList {
    std::vector<ResourceInfo> Resources;
    /// The inclusive range of the group's IDs; without one the group is not searched by range.
    int IDStartNumber = 0;
    int IDEndNumber = 0;

    ENGINE_RECORD(ResourceList, Resources, IDStartNumber, IDEndNumber);
};

struct CommonUISprite {
    std::string Name;
    std::string Sprite;

    ENGINE_RECORD(CommonUISprite, Name, Sprite);
};

/// The registry of names and pictures, read once from content/registry.json. Look-ups give the
/// first match, or null; entries stay valid for as long as the world. Look-ups by name are kept,
/// so a world that replaces the registry does so before its first look-up.
struct ResourceRef {
    static ResourceRef& Instance();
    /// Begins reading the registry on a thread of its own, for the first game that asks for it.
    static void ReadAhead();

    /// Ignores case. Group by group, display names win over data names; among the `Resources`,
    /// searched last, catalog ids win over data names and those over display names.
    static const ResourceInfo* FindBusinessResourceInfo(std::string_view name);
    /// Minds case.
    static const ResourceInfo* FindBusinessResourceInfoByCatalog(std::string_view catalogId);
    /// Does not search the investment cards.
    static const ResourceInfo* FindBusinessResourceInfo(int id);
    /// Searches the first of the three buildings whose range holds the ID.
    static const ResourceInfo* FindResouceInfo(int id);
    /// Ignores case; empty when there is none.
    static std::string FindUISprite(std::string_view name);

    /// The picture for a name or a catalog id; empty when there is none.
    static std::string IconOf(std::string_view name);

    ResourceList GreenHouseRef;
    ResourceList LaboratoryRef;
    ResourceList BakeryRef;
    ResourceList Investments;
    ResourceList Cards;
    ResourceList ProductionUpgradeCards;
    ResourceList InvestmentCards;
    ResourceList EpicLegendaryCards;
    /// Currencies, resources, goods, chests and other items.
    std::vector<ResourceInfo> Resources;
    std::vector<CommonUISprite> UISprites;

    ENGINE_RECORD(ResourceRef, GreenHouseRef, LaboratoryRef, BakeryRef, Investments, Cards,
                  ProductionUpgradeCards, InvestmentCards, EpicLegendaryCards, Resources,
                  UISprites);
};

} // namespace game

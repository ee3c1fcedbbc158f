/*
 * Loads the registry of names and pictures and answers look-ups in it. The one copy in use sits in
 * a LoadedRegistry held by `engine::Shared`, filled either from a read that ReadAhead began on
 * another thread or by reading the file on the spot. Look-ups by name ignore case and keep their
 * answers; those by ID or catalog id scan the lists anew each time. The pointers handed out lead
 * into the registry's own vectors, so growing or replacing one of those after a look-up would
 * leave them dangling.
 */
#include "game/core/ResourceRef.h"

#include "engine/Json.h"
#include "engine/Paths.h"
#include "engine/World.h"
#include "game/core/TextCase.h"

#include <future>
#include <map>

namespace game {
namespace {

using Entries = std::vector<ResourceInfo>;

ResourceRef ReadRegistry() {
    return engine::FromJson<ResourceRef>(
        engine::ReadJsonFile(engine::ContentDirectory() / "registry.json"));
}

/// The registry being read ahead, until a game takes it.
std::future<ResourceRef>& Ahead() {
    static std::future<ResourceRef> ahead;
    return ahead;
}

ResourceRef TakeRegistry() {
    // `get` waits for a read still under way, rethrows what the read threw, and leaves the future
    // invalid. The read ahead thus serves one taker; a registry made later reads the file again.
    return Ahead().valid() ? Ahead().get() : ReadRegistry();
}

// The pointers in `byName` lead into `registry`, so the two are kept and dropped together.
struct LoadedRegistry {
    ResourceRef registry = TakeRegistry();
    /// What each name asked for was found as: the registry does not change once read, and a
    /// top bar asks for its resources' sprites at every change of their amounts.
    std::map<std::string, const ResourceInfo*, std::less<>> byName;
};

// Compares with `==`, so text must match in case. Groups are searched in the order given, and the
// earlier one wins where a value occurs twice.
template <class Value, class Field>
const ResourceInfo* FindExactly(std::initializer_list<const Entries*> groups, Field field,
                                Value value) {
    for (const Entries* entries : groups) {
        if (const auto found = std::ranges::find(*entries, value, field); found != entries->end()) {
            return &*found;
        }
    }
    return nullptr;
}

// The fields are the outer loop, so a match on an earlier field wins wherever its entry stands.
// With display names first, a fifth entry displayed as "Gold" beats a first entry whose data name
// is "Gold".
const ResourceInfo* FindNamed(const Entries& entries,
                              std::initializer_list<std::string ResourceInfo::*> fields,
                              std::string_view name) {
    for (const auto field : fields) {
        for (const ResourceInfo& entry : entries) {
            if (EqualsIgnoringCase(entry.*field, name)) {
                return &entry;
            }
        }
    }
    return nullptr;
}

} // namespace

void ResourceRef::ReadAhead() {
    // Assigning over an earlier read that was not taken waits until that one has finished.
    Ahead() = std::async(std::launch::async, ReadRegistry);
}

ResourceRef& ResourceRef::Instance() {
    return engine::Shared<LoadedRegistry>().registry;
}

namespace {

const ResourceInfo* SearchByName(std::string_view name) {
    const ResourceRef& all = ResourceRef::Instance();
    for (const ResourceList* group :
         {&all.GreenHouseRef, &all.LaboratoryRef, &all.BakeryRef, &all.Investments, &all.Cards,
          &all.ProductionUpgradeCards, &all.EpicLegendaryCards, &all.InvestmentCards}) {
        if (const auto* entry = FindNamed(
                group->Resources, {&ResourceInfo::DisplayName, &ResourceInfo::DataName}, name)) {
            // Returning here makes a data name in an early group win over a display name in a
            // later one.
            return entry;
        }
    }
    return FindNamed(
        all.Resources,
        {&ResourceInfo::CatalogId, &ResourceInfo::DataName, &ResourceInfo::DisplayName}, name);
}

} // namespace

const ResourceInfo* ResourceRef::FindBusinessResourceInfo(std::string_view name) {
    auto& known = engine::Shared<LoadedRegistry>().byName;
    if (const auto found = known.find(name); found != known.end()) {
        return found->second;
    }
    const ResourceInfo* info = SearchByName(name);
    // A miss is kept too, as null, so an unknown name costs one full search. The key is the
    // spelling asked for: "Gold" and "gold" are two entries with the same answer.
    known.emplace(name, info);
    return info;
}

const ResourceInfo* ResourceRef::FindBusinessResourceInfoByCatalog(std::string_view catalogId) {
    const ResourceRef& all = Instance();
    return FindExactly({&all.GreenHouseRef.Resources, &all.LaboratoryRef.Resources,
                        &all.BakeryRef.Resources, &all.Investments.Resources, &all.Cards.Resources,
                        &all.ProductionUpgradeCards.Resources, &all.InvestmentCards.Resources,
                        &all.EpicLegendaryCards.Resources, &all.Resources},
                       &ResourceInfo::CatalogId, catalogId);
}

const ResourceInfo* ResourceRef::FindBusinessResourceInfo(int id) {
    const ResourceRef& all = Instance();
    return FindExactly({&all.GreenHouseRef.Resources, &all.LaboratoryRef.Resources,
                        &all.BakeryRef.Resources, &all.Investments.Resources, &all.Cards.Resources,
                        &all.ProductionUpgradeCards.Resources, &all.EpicLegendaryCards.Resources,
                        &all.Resources},
                       &ResourceInfo::ID, id);
}

const ResourceInfo* ResourceRef::FindResouceInfo(int id) {
    const ResourceRef& all = Instance();
    for (const ResourceList* group : {&all.GreenHouseRef, &all.LaboratoryRef, &all.BakeryRef}) {
        // A start of 0 or less marks a group without a range. Both ends count: 100 to 199 holds
        // 100 and 199.
        if (group->IDStartNumber > 0 && group->IDStartNumber <= id && id <= group->IDEndNumber) {
            // Once a range holds the ID, the answer is final: null if that group lacks the entry,
            // even if a later range overlaps.
            return FindExactly({&group->Resources}, &ResourceInfo::ID, id);
        }
    }
    return nullptr;
}

std::string ResourceRef::FindUISprite(std::string_view name) {
    for (const CommonUISprite& sprite : Instance().UISprites) {
        if (EqualsIgnoringCase(sprite.Name, name)) {
            return sprite.Sprite;
        }
    }
    return "";
}

std::string ResourceRef::IconOf(std::string_view name) {
    const ResourceInfo* entry = FindBusinessResourceInfo(name);
    if (!entry) {
        // The search by name looks at catalog ids in `Resources` alone; this second one finds
        // those of the grouped entries, in exact case.
        entry = FindBusinessResourceInfoByCatalog(name);
    }
    return entry ? entry->Icon : "";
}

} // namespace game

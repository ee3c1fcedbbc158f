#pragma once

#include "engine/ui/Window.h"
#include "game/core/BusinessState.h"

#include <array>

namespace game {

class Business;

/// Builds the production lines from the title data in its start step and gives each its saved
/// state. Neither lines nor states move or go before the scene ends.
class BusinessHandler : public engine::Component {
public:
    /// In the order of the title data; a line that the save has no state for is left out.
    std::vector<Business*> Businesses;
    /// What is saved as "BusinessStates".
    std::vector<MagnorClasses::BusinessState> BusinessStates;
    bool businessesLoaded = false;

    /// Line 1 of each building.
    engine::Handle<Business> resourceA1;
    engine::Handle<Business> resourceB1;
    engine::Handle<Business> resourceC1;

    /// Null when there is no such line.
    Business* FindLine(std::string_view name) const;
    Business* FindLine(std::string_view type, int id) const;

    /// The unlocked lines of the building with that index, as last counted.
    int LoadedBusinesses(int building) const { return loadedBusinesses.at(building); }
    /// Every 2 seconds.
    engine::Event BusinessesCounted;

    /// Holds the lines that stand by.
    ui::Canvas& standbyPanel = Add<ui::Canvas>("standbyPanel");

protected:
    void Start() override;

private:
    void LoadBusinessStates();
    void LoadBusinesses();
    void AssignReferences();
    void CountLoadedBusinesses();

    std::array<int, 3> loadedBusinesses{};
};

} // namespace game

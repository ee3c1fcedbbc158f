#pragma once

#include "game/cards/CardBook.h"
#include "game/core/UpgradeFamily.h"

namespace game {

/// A building or global card as the player stands with it now, in the economy of `book`.
class ChainCard {
public:
    /// Throws std::invalid_argument for any other id.
    explicit ChainCard(std::string_view catalogId, const CardBook& book = MainCardBook());

    const CardInfo& info;

    int Level() const;
    int Held() const;
    /// The price lists, by current level.
    const std::vector<int>& Breaks() const;
    const std::vector<int>& Costs() const;
    /// The level at which the chain ends, whatever the lists hold.
    int LevelLimit() const;
    bool IsAtEnd() const;
    /// The cards for another level are there; the cash may not be.
    bool CheckUpgrade() const;

    /// Held, but its window has never been opened.
    bool IsNew() const;
    void MarkSeen() const;

    const CardBook& book;

private:
    const UpgradeFamily& family;
};

/// The economy tables of the title data.
const MagnorClasses::GlobalVariables& CardTables();

} // namespace game

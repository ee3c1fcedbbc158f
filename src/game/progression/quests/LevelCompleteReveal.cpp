/*
 * Plays the level-complete window's entrance and fills its rows in sequence: new upgrade cards,
 * then features open now or soon, then the chest. One routine awaits the next, so each stage
 * starts after the one before has finished. Everything is worked out for the saved level plus one,
 * because the level is raised only after the chest has been collected. Past the last feature
 * level, the "soon" row announces an investment of the next net-worth rank instead.
 */
#include "game/backend/Documents.h"
#include "game/backend/PlayFabController.h"
#include "game/core/Cards.h"
#include "game/core/GameHandler.h"
#include "game/core/InvestmentRecords.h"
#include "game/core/ResourceRef.h"
#include "game/progression/quests/LevelComplete.h"
#include "game/rewards/RewardLook.h"
#include "game/shell/ScriptLocalization.h"

namespace game {
namespace {

constexpr float dropHeight = 1000;
constexpr double rewardDelay = 1;

/// A part of the game that a level-up announces, one level ahead and again when it opens.
struct Feature {
    // Serves as the tile's node name and as the key of its translated title.
    std::string_view term;
    std::string_view picture;
    // Compared with the level being reached, not with the one still in the save.
    int opensAtLevel;
};

// Reaching level 4 announces the Bakery and the Research Lab as coming soon; reaching level 5
// lists them as available now.
constexpr Feature features[] = {
    {"Laboratory", "buildings/laboratory", 3}, {"Investments", "icons/investments", 4},
    {"Bakery", "buildings/bakery", 5},         {"Research Lab", "icons/research", 5},
    {"Factory", "buildings/factory", 7},       {"Train Depot", "buildings/depot", 7},
};
// Must equal the highest opensAtLevel in the table: a lower value would mix investments in with
// the features, a higher one would leave levels with neither.
constexpr int lastFeatureLevel = 7;

// Indexed by an investment's Category, so the order matters.
constexpr std::string_view investmentCategories[] = {"Residential", "Commercial", "Industrial"};

/// A picture with a caption, in one of the window's rows.
ui::Text& AddTile(engine::Node& row, std::string_view name, std::string_view title,
                  std::string_view picture) {
    ui::Text& tile = row.Add<ui::Text>(std::string(name), std::string(title));
    tile.SetTrait("picture", std::string(picture));
    return tile;
}

void AddUpgradeCard(engine::Node& row, const std::string& id) {
    // An id without a card is treated like a production upgrade: it gets that title and the
    // "common" rarity.
    const CardInfo* card = FindCard(id);
    const bool isGlobal = card && card->kind == CardKind::Global;
    // Building cards with a building number above 3 fall through to the production title and
    // rarity.
    const bool isBuilding = card && card->kind == CardKind::Building && card->building <= 3;
    const std::string& title = isGlobal     ? ScriptLocalization::global_upgrade()
                               : isBuilding ? ScriptLocalization::building_upgrade()
                                            : ScriptLocalization::production_upgrade();
    ui::Text& tile = AddTile(row, id, title, ResourceRef::IconOf(id));
    tile.SetTrait("rarity", std::string(isGlobal ? "legendary" : isBuilding ? "epic" : "common"));
    tile.SetTrait("badge", EffectBadge(id));
}

} // namespace

engine::Routine LevelComplete::Reveal() {
    // The window is reused and its last reveal may have been stopped halfway, so each part is put
    // back to its starting state before anything is shown.
    productionCardUnlockPanel.DestroyChildren();
    productionCardUnlcokGroup.SetActive(false);
    newCardsDescriptionText.SetActive(false);
    cardGroup.SetActive(false);
    rewardGroup.SetActive(false);

    mainLevelCompleteWindow.SetOffset({0, -dropHeight});
    iconGroup.SetOffset({0, -dropHeight});
    newLevelText.SetAlpha(0);
    engine::Tween entrance = Animate();
    entrance.Append(engine::MoveTo(mainLevelCompleteWindow, {}, 0.3F))
        .Append(engine::MoveTo(iconGroup, {}, 0.5F))
        .Append(engine::FadeTo(newLevelText, 1, 0.7F));
    // Taking the length from the tween keeps this wait right when the time of a step changes.
    co_await engine::Seconds{entrance.Duration() + 0.5};

    // Awaited rather than started on its own, so the rows below wait for the last upgrade card.
    co_await SpawnUnlockedCards();
    co_await engine::Seconds{1};
    SetAvailableCards();
    co_await engine::Seconds{rewardDelay};
    rewardGroup.SetActive(true);
}

engine::Routine LevelComplete::SpawnUnlockedCards() {
    const int newLevel = GameHandler::GH->PlayerSave->PlayerLevel + 1;
    // A copy, because the title data may be read again meanwhile.
    const auto availability = PlayFabController::PFC->Globals->ItemAvailability;
    for (const auto& [id, level] : availability) {
        if (level == newLevel) {
            // Switched on by the first match, so the group stays hidden when the new level opens
            // no upgrade.
            productionCardUnlcokGroup.SetActive(true);
            AddUpgradeCard(productionCardUnlockPanel, id);
            co_await engine::Seconds{0.2};
        }
    }
    newCardsDescriptionText.SetActive(true);
}

void LevelComplete::SetAvailableCards() {
    availableNowGroup.DestroyChildren();
    availableSoonGroup.DestroyChildren();
    const MagnorClasses::PlayerSave& save = *GameHandler::GH->PlayerSave;
    const int newLevel = save.PlayerLevel + 1;
    for (const Feature& feature : features) {
        const bool now = feature.opensAtLevel == newLevel;
        // The first net-worth rank opens the investments by itself.
        const bool alreadyOpen = feature.term == "Investments" && save.NetworthLevel > 0;
        // With a new level of 4, Investments goes into the "now" row unless the player already
        // holds a net-worth rank, while the level 5 features go into the "soon" row.
        if ((now && !alreadyOpen) || feature.opensAtLevel == newLevel + 1) {
            AddTile(now ? availableNowGroup : availableSoonGroup, feature.term,
                    platform::Translate(feature.term), feature.picture);
        }
    }
    // First true at new level 8. At 7 the last features are in the "now" row and nothing follows
    // them.
    if (newLevel > lastFeatureLevel) {
        ShowNextInvestment();
    }
    // Each row shows only if it received a tile.
    availableNowGroup.SetActive(availableNowGroup.ChildCount() > 0);
    availableSoonGroup.SetActive(availableSoonGroup.ChildCount() > 0);
    cardGroup.SetActive(true);
}

void LevelComplete::ShowNextInvestment() {
    const int nextRank = GameHandler::GH->PlayerSave->NetworthLevel + 1;
    std::vector<MagnorClasses::InvestmentData> investments;
    ReadKey(PlayFabController::PFC->TitleDataResult, "Investments", investments);
    // Points into the local vector, which must not change while the pointer is in use.
    const MagnorClasses::InvestmentData* next = nullptr;
    for (const auto& investment : investments) {
        if (investment.UnlockLevel == nextRank) {
            // The search runs on after a match, so the last investment of that rank wins.
            next = &investment;
        }
    }
    // Without an investment for the next rank, no tile is added and the "soon" row stays hidden.
    if (!next) {
        return;
    }
    ui::Text& tile =
        AddTile(availableSoonGroup, next->DisplayName, platform::Translate(next->DisplayName),
                ResourceRef::IconOf(next->DisplayName));
    // A category outside the table leaves the trait unset; the tile itself is still shown.
    if (next->Category >= 0 && next->Category < std::ssize(investmentCategories)) {
        tile.SetTrait("category", std::string(investmentCategories[next->Category]));
    }
}

} // namespace game

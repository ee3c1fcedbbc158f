#pragma once

#include "game/core/SuperManagerModels.h"

#include <array>

/// How super managers are drawn, timed and priced.
namespace game::ManagerRules {

using Manager = std::shared_ptr<SuperManagerModel>;

/// As the keys of the settings spell them, from the commonest.
inline constexpr std::array<std::string_view, 3> rarities{"Uncommon", "Epic", "Legendary"};
inline constexpr int mergeCount = 3;
inline constexpr int mergePrice = 1'000'000;
/// The price stops rising after so many purchases.
inline constexpr int lastPriceStep = 14;

/// The place in `rarities` of such a word, capitalised or in lower case.
std::optional<int> RarityIndex(std::string_view word);
/// Each key that a draw or a sale needs and the settings lack: "Chances/Epic".
std::vector<std::string> MissingKeys(const SuperManagerSettings& settings);

// --- Drawing; the settings must be complete ---
/// For a roll from 1 to the sum of the chances.
std::string RarityOfRoll(const SuperManagerSettings& settings, int roll);
/// For a roll from 1 to 99.
std::string TypeOfRoll(int roll);
std::string NameGenerator();
/// `rarity` is a rarity word.
SuperManagerModel Draw(const SuperManagerSettings& settings, std::string_view rarity,
                       const std::string& type);
/// Half the sum of the sources' times and multipliers, rounded up.
SuperManagerModel Merged(const std::vector<Manager>& sources, const std::string& type);

// --- The clock, which runs only during play ---
enum class State { Active, Cooldown, Ready };
engine::DateTime Clock(const SuperManagerModel& manager);
State StateOf(const SuperManagerModel& manager);
int CooldownMinutes(const SuperManagerSettings& settings, const SuperManagerModel& manager);
/// In diamonds.
int SkipPrice(double secondsLeft);

/// New managers first, then the others from the rarest, and those who rest last; in each group the
/// latest first.
std::vector<Manager> DisplayOrder(const std::vector<Manager>& roster);

} // namespace game::ManagerRules

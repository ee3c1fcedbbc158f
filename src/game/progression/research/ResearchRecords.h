#pragma once

#include "engine/Record.h"

#include <algorithm>
#include <optional>

namespace game {

enum class ResearchStatus { Locked = 101, Unlocked, Researching, Enabled };

/// One research, as the title data defines it.
struct ResearchBaseInfo {
    int ID = 0;
    /// For a player who has no saved record of it.
    ResearchStatus Status = ResearchStatus::Locked;
    /// Both are terms; "{0}" in the description stands for the bonus.
    std::string Name;
    std::string Description;
    /// Before the research-speed bonus.
    int ResearchTimeInSec = 0;
    /// Its number among the researches of the same name.
    int UpgradeLv = 0;
    std::vector<int> Prerequisites;
    int Row = 0;
    int Col = 0;
    /// The lines to the next column: 2 a row up, 3 straight on, 4 a row down. 1 leads straight up
    /// and 5 straight down.
    std::vector<int> LinesFromThisTalent;
    int TargetCategory = 0;
    /// A fraction for a percentage category, a plain number for a flat one.
    float TargetPercentage = 0;

    ENGINE_RECORD(ResearchBaseInfo, ID, Status, Name, Description, ResearchTimeInSec, UpgradeLv,
                  Prerequisites, Row, Col, LinesFromThisTalent, TargetCategory, TargetPercentage);
};

struct VerdonaResearches {
    std::vector<ResearchBaseInfo> Researches;
    ENGINE_RECORD(VerdonaResearches, Researches);
};

/// What a category of bonus is.
struct ResearchTarget_Info {
    int TargetCategory = 0;
    bool IsPercentage = false;
    std::string Description;
    ENGINE_RECORD(ResearchTarget_Info, TargetCategory, IsPercentage, Description);
};

struct VerdonaResearchSettings {
    float LatestVersion = 0;
    bool IsDebug = false;
    int MaxRows = 0;
    int CellSizeX = 0;
    int CellSizeY = 0;
    int SpacingX = 0;
    int SpacingY = 0;
    int PaddingLeft = 0;
    int PaddingTop = 0;
    /// The seconds that one unit of research currency buys.
    int CurrencyToResearchTime = 0;
    /// The category whose total divides research times.
    int SpeedBonusCategory = 0;
    /// From this level the balance leads to the shop.
    int CurrencyAvailableLv = 0;
    std::vector<ResearchTarget_Info> Target_Info;

    /// Null for a category that has no row.
    const ResearchTarget_Info* Category(int number) const {
        const auto row =
            std::ranges::find(Target_Info, number, &ResearchTarget_Info::TargetCategory);
        return row == Target_Info.end() ? nullptr : &*row;
    }

    ENGINE_RECORD(VerdonaResearchSettings, LatestVersion, IsDebug, MaxRows, CellSizeX, CellSizeY,
                  SpacingX, SpacingY, PaddingLeft, PaddingTop, CurrencyToResearchTime,
                  SpeedBonusCategory, CurrencyAvailableLv, Target_Info);
};

/// The running total of one category.
struct ResearchTargetInfo {
    int TargetCategory = 0;
    std::string Description;
    bool IsPercentage = false;
    /// A factor for a percentage category, a sum for a flat one.
    float Amount = 0;
    ENGINE_RECORD(ResearchTargetInfo, TargetCategory, Description, IsPercentage, Amount);
};

struct ResearchSaveData {
    int ID = 0;
    ResearchStatus Status = ResearchStatus::Locked;
    /// The server time at which a running research began.
    std::optional<std::string> ResearchingTimeStamp;
    /// Seconds credited to it by time travel and research currency.
    int TotalTimeAdvanced = 0;
    ENGINE_RECORD(ResearchSaveData, ID, Status, ResearchingTimeStamp, TotalTimeAdvanced);
};

/// The document "ResearchSaveData". Only the researches are read back.
struct VerdonaReseachSaveData {
    float ver = 0;
    std::vector<ResearchTargetInfo> AllTargetInfo;
    std::vector<ResearchSaveData> Researches;
    ENGINE_RECORD(VerdonaReseachSaveData, ver, AllTargetInfo, Researches);
};

} // namespace game

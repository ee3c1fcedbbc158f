/*
 * Plays a scenario for a base save, rewrites its stored business lines, and only then launches the
 * game on the result.
 */
#include "LateGame.h"

#include "tools/rig/Script.h"

#include <iostream>

namespace bench {

void StoreLateGame(drive::Rig& rig) {
    constexpr int linesPerBuilding = 12;
    drive::Hands hands;
    drive::Script(rig, hands, std::cout).PlayFile(VERDONA_SCENARIOS "/parts/busy-buildings.txt");
    engine::Json lines = rig.Stored("BusinessStates");
    for (size_t i = 0; i < lines.size(); ++i) {
        const int place = static_cast<int>(i) % linesPerBuilding;
        // Place 0 gets 1e36 units at tier 8, place 11 gets 1e3; from place 7 on the tier stays 1.
        lines[i]["CurrentUnits"] = std::pow(10.0, 3 * (linesPerBuilding - place));
        lines[i]["SpeedTier"] = std::max(1, 8 - place);
        lines[i]["IsHidden"] = false;
    }
    // The loop changed only a local copy, which this puts back.
    rig.WithPlayer([&lines](server::Player& player) {
        player.Write(server::Scope::Player, "BusinessStates", lines);
    });
}

void StartLateGame(drive::Rig& rig) {
    StoreLateGame(rig);
    rig.Launch();
    if (!rig.WaitUntil([&rig] { return rig.IsPlaying(); })) {
        throw drive::Failure("the game did not start");
    }
    rig.Wait(5);
}

} // namespace bench

/*
 * Turns each game sound into a static call, so features need neither an instance nor the effect's
 * string. The functions pass a fixed name to the private `Play` or `Stop`, which go straight to
 * the platform's sound service without touching `AH`.
 */
#pragma once

#include "engine/Component.h"

#include <string_view>

namespace game {

/// The game's sound effects, by the names of their recipes in content/sound. Playing one that is
/// still sounding starts it over.
class AudioPlayer : public engine::Component {
public:
    // Holds the newest player: `OnCreate` destroys the one it finds here before storing itself.
    static inline engine::Instance<AudioPlayer> AH;

    // Interface
    static void standardClickFX() { Play("standardClick"); }
    static void menuOpenFX() { Play("menuOpen"); }
    static void menuCloseFX() { Play("menuClose"); }
    static void UISwapFX() { Play("uiSwap"); }
    static void BubbleTapFX() { Play("bubbleTap"); }
    static void FTUEFX() { Play("ftueSound"); }
    static void NewsIntroFX() { Play("newsIntro"); }
    static void FreezeFrameFX() { Play("freezeFrame"); }

    // Purchases and upgrades
    static void CashRegisterFX() { Play("purchaseCashRegister"); }
    // Shares its effect with `CashRegisterFX`, so calling both in quick succession gives one sound
    // that starts over, not two.
    static void PurchaseFX() { Play("purchaseCashRegister"); }
    static void PowerUpgradeFX() { Play("powerUpgrade"); }
    static void SpeedUpgradeFX() { Play("speedUpgrade"); }
    static void MagicUpgradeFX() { Play("magicUpgrade"); }
    static void UpgradeExtraFX() { Play("upgradeExtra"); }
    static void ConstructionFX() { Play("construction"); }
    static void Construction2FX() { Play("construction2"); }
    static void ProductionBoostFX() { Play("productionBoost"); }
    static void WarpFX() { Play("warp"); }

    // Rewards
    static void questCompleteFX() { Play("questComplete"); }
    static void LevelCompleteFX() { Play("levelComplete"); }
    static void ChestOpenFX() { Play("chestOpen"); }
    static void CollectAllFX() { Play("collectAll"); }
    static void RandomCardFX() { Play("card"); }
    static void CashFlyFX() { Play("cashFly"); }
    static void HolyFX() { Play("holy"); }

    // The super-manager draw
    static void IconLoopFX() { Play("iconLoop"); }
    // Has to name exactly what `IconLoopFX` plays; if only one of the two strings were changed,
    // the stop would no longer reach that sound.
    static void StopIconLoopFX() { Stop("iconLoop"); }
    static void SlotLoopFX() { Play("slotLoop"); }
    static void StopSlotLoopFX() { Stop("slotLoop"); }
    // Plays an ending of its own and does not stop `slotLoop`; that takes `StopSlotLoopFX`.
    static void SlotLoopEnd() { Play("slotEnd"); }

    // Characters and trains
    static void HelloThereFX() { Play("helloThere"); }
    static void BooyahFX() { Play("booyah"); }
    static void GnomeFX() { Play("gnomeLaugh"); }
    static void VuvadFX() { Play("vuvadLaugh"); }
    static void DragonRoar() { Play("dragonRoar"); }
    static void TrainArrivalFX() { Play("trainArrival"); }
    static void StopTrainArrivalFX() { Stop("trainArrival"); }

protected:
    void OnCreate() override;

private:
    static void Play(std::string_view effect);
    static void Stop(std::string_view effect);
};

} // namespace game

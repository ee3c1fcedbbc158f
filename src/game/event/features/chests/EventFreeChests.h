#pragma once

#include "engine/ui/Window.h"

namespace game {

class EventLootChest;

/// The live event's timed free chests. A queue of times in the event save says when each becomes
/// ready: one is queued two hours after the last, and at most two wait (four with the pass). The
/// player opens a ready chest with the button on the event's screen; the server opens it through
/// the chest service, and once it is granted the counter moves on. Times are the device's clock.
class EventFreeChests : public engine::Component {
public:
    EventFreeChests();

    void ClientOnFreeChestClick();
    /// The picture of the next chest.
    std::string GetChestImageName() const;
    /// The chest id of a progress number, by the table "FreeChestsEvents": common for a number it
    /// lacks, none for a word it does not know.
    static std::string ChestIdOfNumber(int number);
    /// Tops the queue up.
    void SetChests();
    /// Raised after a free chest has been granted.
    engine::Event FreeChestCollected;

    int chestsReady = 0;
    /// Clear it to have the time to the next chest measured afresh, as after time away.
    bool nextChestTsSet = false;
    bool collectingChest = false;

    ui::Window& window =
        Add<ui::Window>("eFreeChests", "event/chests/EventFreeChest", ui::Layer::Floating);

protected:
    void Start() override;
    void OnApplicationFocus(bool focused) override;

private:
    engine::Routine Init();
    void EntireChestLoop();
    void ChestsLoop();
    void ClientSetFreeChests();
    void SetCTA();
    void OnFreeChestCollected();
    int Slots() const;

    double timeLeft = 0;
    engine::Handle<EventLootChest> lootChest;

    ui::Button& freeChestButton = window.Add<ui::Button>("freeChestButton");
    ui::Image& freeChestIcon = freeChestButton.Add<ui::Image>("freeChestIcon");
    ui::Text& freeChestQuantityText = freeChestButton.Add<ui::Text>("freeChestQuantityText");
    ui::Text& nextChestTimeText = window.Add<ui::Text>("nextChestTimeText");
    ui::Widget& maxText = window.Add<ui::Widget>("maxText");
    engine::Node& freeChestPopUp = window.Add("freeChestPopUp");
    ui::Image& freeChestCTAIcon = freeChestPopUp.Add<ui::Image>("freeChestCTAIcon");
};

} // namespace game

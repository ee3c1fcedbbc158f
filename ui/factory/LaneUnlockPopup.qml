import QtQuick
import Verdona
import "../controls"

GamePopup {
    id: popup
    title: Theme.termWith("Lane Number", "number", node.traits.number ?? 1)
    tone: Theme.Diamond
    frameWidth: 440

    DiamondPurse { anchors.right: parent.right; node: popup.node.child("DiamondDisplayBtn") }
    Sprite { anchors.horizontalCenter: parent.horizontalCenter; width: 150; height: 150; name: "buildings/factory" }
    GameText { width: popup.innerWidth; size: 20; wrap: true; text: Theme.term("One more lane makes one more good at a time.") }
    GameText { width: popup.innerWidth; baseColor: Theme.red; text: Theme.term("Not enough diamonds"); node: popup.node.child("NotEnoughDiamonds") }
    PriceButton { anchors.horizontalCenter: parent.horizontalCenter; height: 72; size: 20; node: popup.node.child("ConfirmBtn") }
}

import QtQuick
import Verdona
import "../controls"

NodeItem {
    id: listing

    implicitWidth: 500
    implicitHeight: 170

    Panel { anchors.fill: parent; radius: 22; glossy: true; color: Theme.purple }
    Sprite { x: -4; y: -2; width: 170; height: 170; name: "effects/glow" }
    Sprite { x: 18; y: 20; width: 126; height: 126; rotation: -8; name: "icons/pass" }
    GameText { x: 160; y: 12; width: 280; height: 42; role: Theme.Title; baseColor: Theme.gold; text: Theme.term("Verdona Pass") }
    GameText { x: 160; y: 56; width: 320; height: 34; role: Theme.Label; text: Theme.term("Unlock Exclusive Benefits") }
    InfoButton { x: 448; y: 12; node: listing.node.child("infoButton") }
    GameButton { x: 220; y: 98; height: 54; size: 26; tone: Theme.Gold; node: listing.node.child("buyButton") }
    GameText { x: 160; y: 104; width: 320; height: 36; role: Theme.Label; size: 22; baseColor: Theme.gain; node: listing.node.child("expiryText") }
}

import QtQuick
import Verdona
import "../controls"

NodeItem {
    id: tile
    readonly property NodeProxy check: node.child("purchasedCheck")

    width: 119
    height: 166

    Panel { anchors.fill: parent; glossy: true; color: tile.check.visible ? Theme.grey : Qt.lighter(Theme.rarity(tile.node.traits.rarity), 1.2) }
    GameImage { x: 18; y: 18; width: 83; height: 83; node: tile.node.child("icon"); opacity: tile.check.visible ? 0.5 : 1 }
    Sprite { x: 78; y: 8; width: 34; height: 34; name: tile.node.traits.badge ?? "" }
    GameText { x: 6; y: 62; width: 107; height: 22; role: Theme.Label; size: 17; node: tile.node.child("nameText") }
    GameText { x: 6; y: 82; width: 107; height: 26; role: Theme.Label; size: 21; node: tile.node.child("quantityText") }
    GameButton { x: 7; y: 110; width: 105; height: 44; size: 20; tone: tile.node.traits.free ? Theme.Green : Theme.Diamond; node: tile.node.child("buyButton") }
    GameImage { x: 35; y: 106; width: 48; height: 48; node: tile.check }
    Badge { x: -4; y: -6; rotation: -8; node: tile.node.child("discountText") }
    Badge { id: call; x: -4; y: -6; node: tile.node.child("CTA"); Pulse on scale { running: call.visible } }
    Spinner { x: 35; y: 36; width: 48; height: 48; node: tile.node.child("loading") }
}

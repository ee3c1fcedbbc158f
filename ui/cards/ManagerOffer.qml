import QtQuick
import "../controls"

// A super manager of one rarity, for sale.
Panel {
    id: offer

    readonly property string rarity: node.traits.rarity ?? "Uncommon"

    width: 160
    height: 220
    color: Theme.rarity(rarity)
    glossy: true

    GameText { x: 8; y: 8; width: 144; height: 28; role: Theme.Label; text: Theme.term(offer.rarity) }
    GameImage { x: 22; y: 36; width: 116; height: 116; node: offer.node.child("icon") }
    GameButton { x: 10; y: 154; width: 140; height: 52; tone: Theme.Diamond; node: offer.node.child("buyButton") }
    Spinner { x: 52; y: 66; width: 56; height: 56; node: offer.node.child("loading") }
}

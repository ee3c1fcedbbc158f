import QtQuick
import "../controls"

// One card of the chain window.
NodeItem {
    id: tile

    readonly property bool available: node.child("availableGroup").visible

    width: 140
    height: 204

    TapArea {
        anchors.fill: parent
        node: tile.node.child("mainButton")

        EffectCard {
            id: card

            x: 10
            y: 8
            width: 120
            node: tile.node.child("icon")
            rarity: tile.node.traits.rarity ?? "epic"
            effect: tile.node.traits.effect ?? ""
            dimmed: !tile.available
            // Keeps room for the name.
            caption: " "

            GameText {
                x: 6
                y: card.height * 0.745
                width: card.width - 12
                height: card.height * 0.2
                node: tile.node.child("nameText")
                role: Theme.Label
                wrap: true
            }
            GameImage { x: 36; y: 40; width: 48; height: 48; visible: !tile.available; name: "icons/lock" }
            PriceTag {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 92
                height: 27
                node: tile.node.child("levelText")
            }
            Badge { x: card.width - width + 10; y: -8; height: 24; node: tile.node.child("newBanner"); text: node.text || Theme.term("New!") }
        }
        CardProgress { x: 6; y: 172; width: 128; node: tile.node.child("progress") }
        // Narrow, so that the level's number never stands on a line of its own.
        GameText { x: (parent.width - width) / 2; y: 170; width: 108; height: 34; node: tile.node.child("unavailableText"); role: Theme.Small; wrap: true }
    }
}

import QtQuick
import "../controls"

GamePopup {
    id: popup

    readonly property string rarity: node.traits.rarity ?? "epic"

    frameWidth: 460
    title: node.child("mainTitle").text
    tone: rarity === "epic" ? Theme.Purple : rarity === "legendary" ? Theme.Gold : Theme.Green

    GameText { width: popup.innerWidth; height: 34; node: popup.node.child("cardName"); size: 27 }
    Item {
        width: popup.innerWidth
        height: 212

        EffectCard {
            x: 10
            y: 6
            width: 150
            node: popup.node.child("icon")
            rarity: popup.rarity
            effect: popup.node.traits.effect ?? ""

            PriceTag {
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - 42
                node: popup.node.child("levelText")
                visible: text !== ""
            }
        }
        GameText { x: 178; width: parent.width - x; height: 156; node: popup.node.child("cardDescription"); wrap: true }
        CardProgress { x: 182; y: 166; width: parent.width - x - 8; height: 34; node: popup.node.child("progress") }
    }
    Well {
        width: popup.innerWidth
        height: 68
        color: Theme.night

        GameText { anchors { fill: parent; margins: 10 } node: popup.node.child("effectText"); role: Theme.Title }
        GameText { anchors { fill: parent; margins: 10 } node: popup.node.child("maxEffectText"); role: Theme.Title; baseColor: Theme.gold }
    }
    GameButton {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 300
        height: 66
        size: 26
        node: popup.node.child("purchaseButton")
    }
}

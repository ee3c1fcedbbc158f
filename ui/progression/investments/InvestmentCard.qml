import QtQuick
import Verdona
import "../../controls"
import "../../cards"

// One investment: its picture and upgrade cards on the left, what it is doing on the right.
NodeItem {
    id: card

    readonly property bool locked: node.child("lockedGroup").visible
    readonly property bool special: node.traits.special ?? false
    readonly property color accent: special ? Theme.purple : Theme.investmentCategories[node.traits.category ?? 0]

    width: 516
    height: 172

    Panel {
        anchors.fill: parent
        color: card.locked ? "#ddd6e4" : Theme.paper
    }
    TapArea {
        id: picture
        node: card.node.child("upgradeCardButton")
        x: 10
        y: 10
        width: 140
        height: 146

        Plate {
            anchors.fill: parent
            color: Qt.tint(Theme.white, Qt.alpha(card.locked ? Theme.grey : card.accent, 0.5))
            radius: 12
            outline: 2.5
        }
        Sprite {
            anchors.horizontalCenter: parent.horizontalCenter
            y: card.special ? 9 : 3
            width: card.special ? 128 : 114
            height: width
            name: picture.node.sprite
            tint: card.locked ? Qt.alpha(Theme.night, 0.55) : "transparent"
        }
        GameText { node: card.node.child("levelText"); x: 8; y: 3; role: Theme.Label; size: 15 }
        CardProgress { node: card.node.child("cardProgress"); x: 7; y: 116; width: 126; height: 23 }
        Badge { node: card.node.child("newBanner"); anchors.right: parent.right; y: -6; height: 24; text: Theme.term("New!") }
    }
    Item {
        id: side
        x: 162
        y: 42
        width: 342
        height: 116

        GameText {
            node: card.node.child("nameText")
            y: -35
            width: side.width - (remaining.visible ? 122 : 16)
            height: 32
            size: 23
            align: Text.AlignLeft
        }
        Well {
            node: card.node.child("lockedGroup")
            anchors { fill: parent; topMargin: 4; bottomMargin: 4 }
            color: "#c3b9d0"

            Sprite { x: 12; anchors.verticalCenter: parent.verticalCenter; width: 60; height: 60; name: card.special ? "icons/pass" : "icons/lock" }
            GameText { node: card.node.child("unlockText"); x: 82; y: pass.visible ? 4 : 8; width: 250; height: pass.visible ? 44 : 92; wrap: true }
            GameButton { id: pass; node: card.node.child("passButton"); x: 92; y: 50; width: 230; height: 50; size: 20; tone: Theme.Purple; text: Theme.term("Verdona Pass") }
        }
        NodeItem {
            node: card.node.child("prePurchaseGroup")

            InvestmentYield { node: card.node.child("offerText"); width: side.width; height: 48 }
            InvestmentAction { node: card.node.child("purchaseButton"); width: side.width; tone: card.special ? Theme.Purple : Theme.Green }
        }
        NodeItem {
            node: card.node.child("postProductionGroup")

            InvestmentYield { node: card.node.child("perTickText"); width: side.width }
            GameProgressBar {
                node: card.node.child("tickBar")
                y: 36
                width: side.width
                height: 24
                color: full.visible ? Theme.gold : card.accent

                GameText { node: card.node.child("timerText"); anchors.fill: parent; role: Theme.Label; size: 15 }
                GameImage { id: full; node: card.node.child("fullMark"); x: 6; y: -2; width: 28; height: 28; name: "icons/star" }
            }
            InvestmentAction { node: card.node.child("passiveCollectButton"); width: side.width; tone: full.visible ? Theme.Gold : Theme.Green }
            GameText { id: remaining; node: card.node.child("remainingText"); x: side.width - 118; y: -37; width: 104; height: 35; role: Theme.Small; size: 13 }
            GameButton {
                id: notify
                node: card.node.child("notificationToggle")
                visible: node.visible && !drop.visible
                y: 64
                width: side.width
                height: 50
                size: 19
                tone: node.traits.checked ? Theme.Teal : Theme.Grey
                icon: node.traits.checked ? "icons/check" : "icons/close"
                text: Theme.term("Notify Me")
            }
            Well {
                id: drop
                node: card.node.child("cardFactoryPanel")
                y: -2
                width: side.width
                height: side.height + 2

                Row {
                    x: 12
                    y: 4
                    scale: 0.73
                    transformOrigin: Item.TopLeft
                    NodeRepeater { node: card.node.child("cardFactoryContent") }
                }
                GameButton { node: card.node.child("cardCollectButton"); x: 118; y: 28; width: 208; tone: Theme.Gold; text: Theme.term("Collect") }
            }
        }
        NodeItem {
            node: card.node.child("postActiveGroup")

            InvestmentYield { node: card.node.child("bonusText"); width: side.width }
            GameProgressBar { node: card.node.child("activeBar"); y: 39; width: side.width; height: 18; color: card.accent }
            InvestmentAction { node: card.node.child("activateButton"); width: side.width; tone: Theme.Diamond }
        }
    }
    Badge { id: mark; node: card.node.child("ctaMark"); x: parent.width - 22; y: -7; Pulse on scale { running: mark.visible } }
    GameParticles { node: card.node.child("cashBurst"); x: 330; y: 130 }
    GameParticles { node: card.node.child("diamondBurst"); x: 330; y: 130 }
    Plate {
        node: card.node.child("purchasingObj")
        visible: node.visible
        anchors.fill: parent
        color: Qt.alpha(Theme.ink, 0.45)
        radius: Theme.radius
        outline: 0

        Spinner { anchors.centerIn: parent; visible: parent.visible; width: 64; height: 64 }
    }
}

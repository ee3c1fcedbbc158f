import QtQuick
import Verdona
import "../controls"

// The new level, the cards and features that come with it, and the level's chest.
NodeItem {
    id: window

    Rectangle { anchors.fill: parent; color: Theme.veil }
    NodeItem {
        width: Theme.width
        height: Theme.height
        node: window.node.child("mainLevelCompleteWindow")

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.darker(Theme.purple, 1.25) }
                GradientStop { position: 1; color: Theme.ink }
            }
        }
    }
    NodeItem {
        width: Theme.width
        height: 250
        node: window.node.child("iconGroup")

        Rays { anchors.centerIn: cup; width: 330 }
        Sprite { id: cup; x: 195; y: 22; width: 150; height: 150; name: "icons/trophy" }
        Ribbon { id: ribbon; x: 110; y: 166; width: 320; height: 66; color: Theme.gold }
        GameText {
            anchors { fill: ribbon; bottomMargin: 6 }
            role: Theme.Title
            size: 38
            node: window.node.child("newLevelText")
        }
    }
    Column {
        y: cards.count > 5 ? 262 : 310
        width: Theme.width
        spacing: 16

        Column {
            width: parent.width
            spacing: 8
            visible: window.node.child("productionCardUnlcokGroup").visible

            Grid {
                id: grid
                anchors.horizontalCenter: parent.horizontalCenter
                columns: cards.count > 5 ? Math.ceil(cards.count / 2) : 5
                spacing: 12

                NodeRepeater {
                    id: cards
                    node: window.node.child("productionCardUnlockPanel")
                    delegate: GameCard {
                        required node
                        width: Math.min(90, 524 / grid.columns - 12)
                        picture: node.traits.picture ?? ""
                        rarity: node.traits.rarity ?? "common"
                        badge: node.traits.badge ?? ""
                        // A card too small for its caption is told by its frame and badge.
                        caption: width < 90 ? "" : node.text

                        PopIn on scale {}
                    }
                }
            }
            GameText { x: 20; width: parent.width - 40; role: Theme.Label; node: window.node.child("newCardsDescriptionText") }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12

            FeatureGroup { node: window.node.child("availableNowGroup"); title: Theme.term("Available Now"); accent: Theme.green }
            FeatureGroup { node: window.node.child("availableSoonGroup"); title: Theme.term("available soon"); accent: Theme.orange }
        }
    }
    Panel {
        x: 40
        y: 780
        width: 460
        height: 150
        radius: 26
        node: window.node.child("rewardGroup")

        GameImage { x: 22; y: 4; width: 136; height: 136; node: window.node.child("chestImage") }
        GameText { x: 180; y: 18; width: 250; size: 22; text: Theme.term("Rewards") }
        GameButton {
            id: collect
            x: 180
            y: 58
            width: 250
            height: 66
            node: window.node.child("collectButton")
            text: Theme.term("COLLECT")

            Pulse on scale { running: collect.visible }
        }
    }
}

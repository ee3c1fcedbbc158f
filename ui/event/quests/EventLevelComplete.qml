import QtQuick
import Verdona
import "../../controls"
import "../../progression"

// The event's level-up: the new level on its ribbon, the upgrade cards it makes available, and
// the button that goes on playing. It has no chest, unlike the main game's.
NodeItem {
    id: window

    Rectangle { anchors.fill: parent; color: Theme.veil }
    NodeItem {
        width: Theme.width
        height: Theme.height
        node: window.node.child("levelCompleteWindow")

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: "#f77fb8" }
                GradientStop { position: 1; color: "#5a2a5e" }
            }
        }
        Rays { anchors.centerIn: cup; width: 360; tint: Theme.gold }
        Sprite {
            id: cup
            x: 185
            y: 120
            width: 170
            height: 170
            name: "icons/star"

            SequentialAnimation on scale {
                loops: Animation.Infinite
                NumberAnimation { from: 1; to: 1.12; duration: 900; easing.type: Easing.InOutQuad }
                NumberAnimation { to: 1; duration: 900; easing.type: Easing.InOutQuad }
            }
        }
        GameText {
            x: 20
            y: 40
            width: parent.width - 40
            role: Theme.Title
            size: 44
            text: Theme.term("Level Up!")
        }
        Ribbon { id: ribbon; x: 110; y: 300; width: 320; height: 70; color: Theme.gold }
        GameText {
            anchors { fill: ribbon; bottomMargin: 6 }
            role: Theme.Title
            size: 38
            node: window.node.child("levelUpRankText")

            PopIn on scale {}
        }
    }
    Column {
        y: 410
        width: Theme.width
        spacing: 14
        visible: window.node.child("productionCardGroup").visible

        Grid {
            id: grid
            anchors.horizontalCenter: parent.horizontalCenter
            // Many cards come at once early in the event: smaller cards, more to a row.
            columns: cards.count <= 4 ? Math.max(cards.count, 1) : cards.count <= 8 ? 4 : cards.count <= 18 ? 6 : 8
            spacing: 10

            NodeRepeater {
                id: cards
                node: window.node.child("unlockedCardsContentPanel")
                delegate: GameCard {
                    required node
                    width: Math.min(110, 500 / grid.columns - 10)
                    picture: node.traits.picture ?? ""
                    rarity: node.traits.rarity ?? "common"
                    badge: node.traits.badge ?? ""
                    // A card too small for its caption is told by its frame.
                    caption: width < 90 ? "" : node.text

                    PopIn on scale {}
                }
            }
        }
        GameText { x: 20; width: parent.width - 40; role: Theme.Label; wrap: true; node: window.node.child("newCardsText") }
    }
    GameText {
        x: 30
        y: 700
        width: parent.width - 60
        role: Theme.Heading
        wrap: true
        node: window.node.child("congratsTextObject")
    }
    GameButton {
        id: go
        anchors.horizontalCenter: parent.horizontalCenter
        y: 820
        width: 300
        node: window.node.child("levelUpButton")
        text: Theme.term("Event Level Up Continue")

        Pulse on scale { running: go.visible }
    }
}

import QtQuick
import Verdona
import "../controls"

// A chest's opening. Once it is open the chest makes way for its cards.
NodeItem {
    id: screen
    readonly property NodeProxy title: node.child("title")
    readonly property NodeProxy lootPanel: node.child("LootPanel")
    readonly property real aside: title.state === "shown" ? 1 - Math.pow(1 - title.value, 3) : 0
    readonly property int cardCount: lootPanel.traits.cards ?? 0
    readonly property color light: ({
        uncommon_chest: Theme.rarity("uncommon"),
        epic_chest: Theme.rarity("epic"),
        legendary_chest: Theme.rarity("legendary"),
        blueprints_chest: Theme.blue,
        diamond_chest: Theme.teal
    })[node.traits.chest] ?? Theme.orange

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.ink }
            GradientStop { position: 0.45; color: Qt.tint(Theme.night, Qt.alpha(screen.light, 0.3)) }
            GradientStop { position: 1; color: Theme.ink }
        }
    }
    OpeningChest {
        x: (screen.width - width) / 2
        y: 360 - 225 * screen.aside
        scale: 1 - 0.42 * screen.aside
        node: screen.node.child("chest")
        light: screen.light

        GameParticles {
            anchors.centerIn: parent
            node: screen.node.child("IdleSpark")
            reach: 200
        }
        GameParticles {
            anchors { centerIn: parent; verticalCenterOffset: -80 }
            node: screen.node.child("BurstEffect")
            size: 52
            reach: 280
        }
    }
    NodeItem {
        x: 90
        y: 130 - 96 * screen.aside
        width: 360
        height: 64
        node: screen.title

        Ribbon {
            anchors.fill: parent
            color: screen.light
        }
        GameText {
            anchors { fill: parent; margins: 6; bottomMargin: 11 }
            role: Theme.Title
            node: screen.node.child("TitleText")
        }
        GameParticles {
            anchors { centerIn: parent; verticalCenterOffset: 120 }
            node: screen.node.child("FireworkEffect")
            size: 56
            reach: 280
        }
    }
    NodeItem {
        anchors.fill: parent
        node: screen.lootPanel

        NodeRepeater {
            node: screen.lootPanel
            delegate: LootCard {
                id: card
                required node
                required property int index
                // Four cards lie two by two; a last row that is not full is centred.
                readonly property int columns: screen.cardCount === 4 ? 2 : 3
                readonly property int row: index / columns
                readonly property int inRow: Math.min(columns, screen.cardCount - row * columns)
                readonly property real homeX: (screen.width - width) / 2 + (index % columns - (inRow - 1) / 2) * 170
                readonly property real homeY: screen.cardCount > columns ? 350 + row * 236 : 440
                property real dealt: screen.lootPanel.visible ? 1 : 0

                // A rare card's glow stays behind its neighbours.
                z: rare ? -1 : 0
                x: 195 + (homeX - 195) * dealt
                y: 160 + (homeY - 160) * dealt

                Behavior on dealt {
                    NumberAnimation { duration: 240 + 40 * card.index; easing.type: Easing.OutCubic }
                }
            }
        }
    }
    Spinner {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 680
        node: screen.node.child("LoadingObj")
    }
    GameButton {
        x: 140
        y: 720
        width: 260
        height: 78
        size: 32
        tone: Theme.Gold
        node: screen.node.child("OpenBtn")
        text: Theme.term("OPEN CHEST")
    }
    GameButton {
        x: 140
        y: 846
        width: 260
        height: 72
        size: 28
        node: screen.node.child("CollectBtn")
    }
}

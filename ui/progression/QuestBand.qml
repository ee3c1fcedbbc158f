import QtQuick
import Verdona
import "../controls"

// The level bar and the quest cards, below the top bar.
NodeItem {
    id: band
    readonly property rect cardArea: Qt.rect(8, Theme.questTop + 40, Theme.width - 16, 91)
    // Room that a scene keeps at the bar's end for a countdown of its own.
    readonly property int countdownRoom: band.node.traits.countdownRoom ?? 0

    GameProgressBar {
        id: bar
        x: 28
        y: Theme.questTop + 8
        width: Theme.width - 88 - band.countdownRoom
        color: Theme.gold
        node: band.node.child("mainProgressBar")
        visible: !band.node.child("noMoreContent").visible

        // A level that counts its quests on the bar shows where each one ends.
        Repeater {
            model: Math.max((band.node.traits.segments ?? 0) - 1, 0)
            delegate: Rectangle {
                required property int index
                x: Math.round(bar.width * (index + 1) / band.node.traits.segments) - 1
                y: 3
                width: 3
                height: bar.height - 6
                radius: 1
                color: Theme.ink
                opacity: 0.55
            }
        }
        GameText {
            anchors.centerIn: parent
            // A shortened bar fits its words to it.
            width: band.countdownRoom > 0 ? Math.min(implicitWidth, bar.width - 16) : implicitWidth
            role: Theme.Label
            size: 17
            node: band.node.child("progressText")
        }
    }
    // The button, and the notices below, show only in some states of a level.
    OnceShown {
        anchors { fill: bar; topMargin: -4; bottomMargin: -5 }
        shown: band.node.child("earlyLevelCompleteButton").visible
        sourceComponent: GameButton {
            node: band.node.child("earlyLevelCompleteButton")
            text: Theme.term("Complete Level Now!")
            size: 18

            Sprite {
                anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
                width: 28
                height: 28
                name: "icons/arrow_up"
            }
        }
    }
    Sprite { x: 6; y: Theme.questTop + 1; width: 40; height: 40; visible: bar.visible; name: "icons/quest" }

    Row {
        x: Math.round((Theme.width - width) / 2)
        y: band.cardArea.y
        spacing: 7

        NodeRepeater {
            id: cards
            node: band.node.child("QuestPanel")
            delegate: QuestCard {
                required node
                width: cards.count > 2 ? 170 : 240
                height: band.cardArea.height
            }
        }
    }

    OnceShown {
        shown: band.node.child("levelCompletePanel").visible
        sourceComponent: QuestNotice {
            area: band.cardArea
            node: band.node.child("levelCompletePanel")

            Sprite { x: 18; y: 9; width: 68; height: 68; name: "icons/trophy" }
            Sprite { x: parent.width - 86; y: 9; width: 68; height: 68; name: "icons/star" }
            GameButton {
                id: finish
                anchors { centerIn: parent; verticalCenterOffset: -2 }
                width: 300
                node: band.node.child("fullLevelCompleteButton")
                text: Theme.term("Complete Level Now!")

                Pulse on scale { running: finish.visible }
            }
        }
    }
    OnceShown {
        shown: band.node.child("collectingCashPanel").visible
        sourceComponent: QuestNotice {
            area: band.cardArea
            node: band.node.child("collectingCashPanel")

            Row {
                anchors { centerIn: parent; verticalCenterOffset: -2 }
                spacing: 14

                Spinner { width: 56; height: 56; name: "resources/cash" }
                GameText { height: 56; size: 24; text: Theme.term("collecting cash...") }
            }
        }
    }
    OnceShown {
        shown: band.node.child("noMoreContent").visible
        sourceComponent: QuestNotice {
            area: band.cardArea
            node: band.node.child("noMoreContent")

            Sprite { x: 14; y: 9; width: 68; height: 68; name: "icons/trophy" }
            GameText {
                anchors { fill: parent; margins: 10; leftMargin: 92 }
                wrap: true
                text: Theme.term("Thanks for your support! More content is coming soon, please check again tomorrow.")
            }
        }
    }
    NodeItem {
        y: Theme.questTop
        width: Theme.width
        height: Theme.questHeight
        node: band.node.child("questAreaBlocker")

        MouseArea { anchors.fill: parent }
    }
}

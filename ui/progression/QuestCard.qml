import QtQuick
import Verdona
import "../controls"

// A running quest with its progress, or a finished one with its chest.
NodeItem {
    id: card

    NumberAnimation on scale { from: 0.5; to: 1; duration: 240; easing.type: Easing.OutBack }

    Plate {
        id: highlight
        anchors { fill: parent; margins: -5 }
        node: card.node.child("questHighlight")
        visible: node.visible
        color: Theme.white
        outlineColor: Theme.orange
        radius: 20

        SteppedPulse { target: highlight; running: highlight.visible }
    }
    TapArea {
        anchors.fill: parent
        node: card.node.child("ActivePanel")

        Panel { anchors.fill: parent }
        GameImage {
            id: picture
            x: 7
            y: bar.visible ? 6 : 15
            width: bar.visible ? 48 : 56
            height: width
            node: card.node.child("QuestImage")
        }
        GameText {
            anchors { left: picture.right; leftMargin: 3; right: parent.right; rightMargin: 8; verticalCenter: picture.verticalCenter }
            height: bar.visible ? 46 : 68
            size: card.width > 200 ? 19 : 16
            wrap: true
            node: card.node.child("QuestDescriptionText")
        }
        GameProgressBar {
            id: bar
            x: 8
            y: 55
            width: parent.width - 16
            height: 24
            node: card.node.child("ProgressBar")

            GameText {
                anchors { fill: parent; leftMargin: 5; rightMargin: 5 }
                role: Theme.Label
                size: 15
                node: card.node.child("QuestProgressText")
            }
        }
    }
    // A quest's chest shows only once the quest is done, so it is made the first time it shows, in
    // the frame that shows it.
    OnceShown {
        id: done
        readonly property NodeProxy node: card.node.child("collectButton")

        anchors.fill: parent
        shown: node.visible
        sourceComponent: TapArea {
            id: collect
            anchors.fill: parent
            node: done.node

            Plate { anchors.fill: parent; color: Theme.gold; radius: Theme.radius; lip: 5; glossy: true }
            GameImage {
                id: chest
                x: 6
                y: 10
                width: 66
                height: 66
                node: card.node.child("RewardImage")

                SteppedPulse { target: chest; running: chest.visible }
            }
            GameText {
                id: caption
                anchors { left: chest.right; leftMargin: 2; right: parent.right; rightMargin: 8; verticalCenter: chest.verticalCenter }
                height: 50
                visible: collect.node.interactable
                role: Theme.Label
                size: 21
                text: Theme.term("CLAIM!")
            }
            Spinner { anchors.centerIn: caption; width: 40; height: 40; visible: collect.visible && !caption.visible }
        }
    }
    Sprite {
        id: hand
        x: card.width - 46
        y: 62
        width: 42
        height: 42
        node: card.node.child("ftueHand")
        visible: node.visible
        name: "icons/hand"

        SequentialAnimation on drift {
            running: hand.visible
            loops: Animation.Infinite

            PropertyAnimation { from: Qt.point(0, 0); to: Qt.point(0, -10); duration: 380; easing.type: Easing.OutQuad }
            PropertyAnimation { to: Qt.point(0, 0); duration: 380; easing.type: Easing.InQuad }
        }
    }
}

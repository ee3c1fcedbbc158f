import QtQuick
import Verdona
import "../controls"
import "../core"

GamePopup {
    id: popup
    title: Theme.term("Your Company")
    tone: Theme.Gold

    Row {
        spacing: 16

        Item {
            width: 130
            height: 130

            Sprite { anchors.fill: parent; name: "icons/star" }
            GameText {
                node: popup.node.child("infoLevelText")
                anchors { centerIn: parent; verticalCenterOffset: 6 }
                role: Theme.Title
                size: 42
            }
        }
        Well {
            anchors.verticalCenter: parent.verticalCenter
            width: popup.innerWidth - 146
            height: 96

            GameText { y: 14; width: parent.width; role: Theme.Small; size: 17; text: Theme.term("Time played") }
            GameText { node: popup.node.child("playTimeText"); y: 42; width: parent.width; size: 28 }
        }
    }
    Well {
        width: popup.innerWidth
        height: 80

        GameText { x: 12; y: 12; width: 260; role: Theme.Small; size: 17; text: Theme.term("Player ID") }
        GameText { node: popup.node.child("playerIdText"); x: 12; y: 38; width: 260; size: 22 }
        GameButton {
            readonly property bool copied: node.traits.copied ?? false
            node: popup.node.child("copyButton")
            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            width: 136
            height: 54
            size: 19
            tone: copied ? Theme.Green : Theme.Diamond
            text: Theme.term(copied ? "Copied" : "Copy")
        }
    }
    LegalButtons { window: popup.node; width: popup.innerWidth }
}

import QtQuick
import Verdona
import "../controls"

GamePopup {
    id: popup
    frameWidth: 400

    Sprite {
        id: picture
        anchors.horizontalCenter: parent.horizontalCenter
        width: 130
        height: 130
        name: "icons/no_connection"
        Pulse on scale { running: picture.visible }
    }
    // Centred, with the coming and going dots in a slot of their own so that they do not move
    // the words.
    NodeItem {
        id: message
        readonly property var lines: node.text.split("\n")
        readonly property string last: lines[lines.length - 1]
        readonly property string words: last.replace(/\.+$/, "")

        node: popup.node.child("errorText")
        width: popup.innerWidth
        height: column.height

        Column {
            id: column
            anchors.horizontalCenter: parent.horizontalCenter

            GameText {
                anchors.horizontalCenter: parent.horizontalCenter
                width: popup.innerWidth
                size: 27
                visible: message.lines.length > 1
                text: message.lines.slice(0, -1).join("<br>")
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter

                GameText { id: phrase; size: 27; text: message.words }
                Item {
                    width: 30
                    height: phrase.height

                    GameText { size: 27; text: message.last.slice(message.words.length) }
                }
            }
        }
    }
    GameButton {
        node: popup.node.child("quitButton")
        anchors.horizontalCenter: parent.horizontalCenter
        tone: Theme.Red
        text: Theme.term("Quit game")
    }
}

import QtQuick
import Verdona

// A character and what they say. It takes no taps.
NodeItem {
    id: speech
    property string text: node.text
    property string speaker: "characters/guide"

    implicitWidth: 516
    implicitHeight: Math.max(portrait.height, bubble.height + 16)

    Sprite {
        id: portrait
        anchors.bottom: parent.bottom
        width: 140
        height: 140
        name: speech.speaker
    }
    Plate {
        x: bubble.x - 10
        y: speech.height - 72
        width: 28
        height: 28
        radius: 4
        rotation: 45
    }
    Plate {
        id: bubble
        anchors { left: portrait.right; leftMargin: 8; right: parent.right; bottom: parent.bottom; bottomMargin: 16 }
        height: Math.max(84, words.height + 34)
        radius: 20
        lip: 4

        // Opens the outline where the tail joins.
        Rectangle {
            y: parent.height - 53
            width: 5
            height: 22
        }
        GameText {
            id: words
            anchors { centerIn: parent; verticalCenterOffset: -2 }
            width: parent.width - 32
            size: 20
            wrap: true
            text: speech.text
        }
    }
}

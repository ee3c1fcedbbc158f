import QtQuick
import Verdona
import "../controls"

// The face of a loot card or a reward tile, 150 x 200: name, picture, amount and, for an upgrade
// card, its progress.
Item {
    id: face
    property string rarity
    property string badge
    property NodeProxy name: Bridge.blank
    property NodeProxy icon: Bridge.blank
    property NodeProxy amount: Bridge.blank
    property NodeProxy progress: Bridge.blank
    readonly property bool isCard: progress.exists && progress.visible
    readonly property bool named: name.visible && name.text !== ""
    readonly property color color: rarity ? Theme.rarity(rarity) : Theme.sand

    width: 150
    height: 200

    Plate {
        anchors.fill: parent
        color: face.color
        radius: 20
        outline: 3.5
        lip: 6
        glossy: true
    }
    Plate {
        x: 11
        y: 12
        width: 128
        height: face.named ? 124 : 170
        radius: 13
        outline: 2
        outlineColor: Qt.darker(face.color, 1.6)
        color: Qt.tint(Theme.white, Qt.alpha(face.color, 0.3))

        Sprite {
            anchors.centerIn: picture
            width: 122
            height: 122
            name: "effects/glow"
        }
        GameImage {
            id: picture
            anchors { centerIn: parent; verticalCenterOffset: -10 }
            width: face.named ? 96 : 112
            height: width
            node: face.icon
        }
        GameText {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 120
            role: Theme.Amount
            size: 28
            node: face.amount
        }
    }
    GameText {
        x: 9
        y: 138
        width: 132
        height: face.isCard ? 42 : 52
        role: Theme.Label
        size: face.isCard ? 17 : 20
        wrap: true
        node: face.name
        // A hyphenated name takes two lines rather than shrink.
        text: node.text.replace("-", "-\n")
    }
    Plate {
        visible: face.badge !== ""
        x: -7
        y: -7
        width: 50
        height: 50
        radius: 25
        outline: 2.5
        color: Theme.paper

        Sprite {
            anchors { fill: parent; margins: 7 }
            name: face.badge
        }
    }
    Loader {
        anchors.fill: parent
        active: face.progress.exists
        sourceComponent: CardRewardProgress { node: face.progress }
    }
}

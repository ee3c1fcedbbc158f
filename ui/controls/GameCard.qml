import QtQuick
import Verdona

// An upgrade card: a picture, the badge of its effect and the frame of its rarity.
Plate {
    id: card
    property string picture
    property string badge
    property string rarity: "common"
    property string caption
    property bool dimmed: false

    visible: node.visible
    implicitWidth: 112
    implicitHeight: width * 1.33
    color: dimmed ? Theme.grey : Theme.rarity(rarity)
    radius: width * 0.14
    lip: 4
    glossy: true

    Plate {
        x: card.width * 0.08
        y: card.width * 0.1
        width: card.width * 0.84
        height: card.height * (card.caption ? 0.66 : 0.83)
        radius: card.width * 0.09
        outline: 2
        outlineColor: Qt.darker(card.color, 1.6)
        color: Qt.tint(Theme.white, Qt.alpha(card.color, 0.22))

        Sprite {
            anchors { fill: parent; margins: card.width * 0.05 }
            name: card.picture
            tint: card.dimmed ? Qt.alpha(Theme.night, 0.75) : "transparent"
        }
    }
    Plate {
        visible: card.badge !== ""
        x: -width * 0.16
        y: x
        width: card.width * 0.4
        height: width
        radius: width / 2
        outline: 2.5
        color: Theme.paper

        Sprite {
            anchors { fill: parent; margins: parent.width * 0.15 }
            name: card.badge
        }
    }
    GameText {
        x: 6
        y: card.height * 0.745
        width: card.width - 12
        height: card.height * 0.2
        role: Theme.Label
        size: card.width * 0.16
        wrap: true
        text: card.caption
    }
}

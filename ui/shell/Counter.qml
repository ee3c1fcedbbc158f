import QtQuick
import Verdona
import "../controls"

// A balance in the top bar. Its node is the button, whose sprite is the plus sign.
TapArea {
    id: counter
    property NodeProxy amount
    property alias icon: picture.name

    y: 8
    height: 44
    squash: 0.95

    Plate {
        x: 16
        y: 4
        width: parent.width - x
        height: 36
        color: Theme.barWell
        radius: 14
        outline: 2.5
        lip: -3
    }
    Sprite {
        id: picture
        y: -1
        width: 42
        height: 42
    }
    Sprite {
        x: 22
        y: 28
        width: 22
        height: 22
        name: counter.node.sprite
    }
    GameText {
        node: counter.amount
        x: 44
        y: 7
        width: parent.width - x - 7
        height: 30
        role: Theme.Label
        size: 20
    }
}

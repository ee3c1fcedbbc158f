import QtQuick
import Verdona
import "../controls"

NodeItem {
    id: page

    Backdrop { place: "factory" }
    GameScroll {
        id: list
        y: Theme.pageTop
        width: Theme.width
        height: Theme.pageBottom - Theme.pageTop
        node: page.node.child("lanes")
        padding: 16

        Column {
            x: 8
            y: 6
            spacing: 6

            NodeRepeater { node: list.node; delegate: LaneRow { required node } }
        }
    }
    GameButton {
        x: 434
        y: Theme.midBarTop + 4
        width: 98
        height: 64
        node: page.node.child("storageButton")
        color: Theme.places.factory.accent

        Sprite { x: 27; y: -4; width: 44; height: 44; name: "icons/storage" }
        GameText { x: 5; y: 36; width: 88; height: 20; role: Theme.Label; size: 15; text: Theme.term("Storage") }
    }
}

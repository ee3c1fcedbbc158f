import QtQuick
import Verdona
import "../controls"

// How far the tier ahead is, or how far behind the tier below trails.
NodeItem {
    id: marker
    readonly property bool ahead: node.traits.ahead ?? true

    width: 516
    height: 40

    Plate {
        anchors.fill: parent
        color: marker.ahead ? Theme.green : Theme.night
        radius: 20
    }
    Sprite { x: 10; y: 5; width: 30; height: 30; name: "icons/arrow_up"; rotation: marker.ahead ? 0 : 180 }
    GameText { node: marker.node; x: 46; y: 5; width: parent.width - 56; height: 30; role: Theme.Label; size: 19 }
}

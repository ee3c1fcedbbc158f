import QtQuick
import Verdona
import ".."
import "../../controls"

// A wagon with its door open on the good that it asks for, and the button that loads it.
NodeItem {
    id: wagon
    width: 132
    height: 148

    Sprite { width: 132; height: 88; name: "trains/wagon" }
    Plate {
        x: 30
        y: 16
        width: 72
        height: 52
        radius: 6
        outline: 2.5
        color: Theme.paper
        visible: order.visible && !shut.visible
    }
    NodeItem {
        id: order
        anchors.fill: parent
        node: wagon.node.child("RequiredGoodUIRoot")

        GameImage { x: 37; y: 11; width: 56; height: 56; node: wagon.node.child("GoodsIcon") }
        GameText { x: 78; y: 44; width: 44; height: 26; role: Theme.Label; size: 21; node: wagon.node.child("GoodsQuantityTxt") }
        PriceButton {
            id: load
            readonly property bool ready: node.traits.ready ?? false
            x: 8
            y: 102
            width: 116
            height: 46
            size: 19
            tone: ready ? Theme.Green : Theme.Diamond
            text: ready ? Theme.termWith("Load Price", "price", node.text) : node.text
            node: wagon.node.child("LoadBtn")

            Pulse on scale { running: load.visible && load.ready }
        }
    }
    GameImage { id: shut; width: 132; height: 88; node: wagon.node.child("TrainDoorClosed") }
    Sprite { x: 45; y: 104; width: 42; height: 42; visible: !order.visible; name: "icons/check" }
}

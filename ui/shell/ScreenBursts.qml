import QtQuick
import "../controls"

NodeItem {
    id: bursts

    Repeater {
        model: ["cashEmitter", "diamondEmitter", "workersEmitter", "networthEmitter"]

        GameParticles {
            required property string modelData
            node: bursts.node.child(modelData)
            anchors.centerIn: parent
        }
    }
}

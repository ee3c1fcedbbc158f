import QtQuick
import Verdona
import "../controls"

// The boost button, at the end of the building tabs.
NodeItem {
    id: view

    GameButton {
        x: 471
        y: Theme.pageBottom + 4
        width: 64
        height: 60
        node: view.node.child("boostButton")
        tone: active.visible ? Theme.Gold : Theme.Purple
        icon: "icons/boost"

        Badge { x: 42; y: -6; height: 24; node: view.node.child("callToAction") }
        Badge { id: active; x: 30; y: -6; height: 24; color: Theme.green; node: view.node.child("boostActiveText") }
    }
}

import QtQuick
import Verdona
import "../controls"

// The trophy at the end of the level bar.
NodeItem {
    id: holder

    // The trophy shows from a later level on, so it is made once it first shows.
    OnceShown {
        id: trophy
        readonly property NodeProxy node: holder.node.child("achievementsButton")
        shown: node.visible
        sourceComponent: IconButton {
            x: Theme.width - 52
            y: Theme.questTop
            width: 40
            height: 40
            node: trophy.node
            icon: "icons/trophy"

            Badge { x: 27; y: 1; height: 20; node: holder.node.child("claimBadge") }
        }
    }
}

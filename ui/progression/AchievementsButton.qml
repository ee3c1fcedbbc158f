import QtQuick
import Verdona
import "../controls"

// The trophy at the end of the level bar.
NodeItem {
    id: holder

    IconButton {
        x: Theme.width - 52
        y: Theme.questTop
        width: 40
        height: 40
        node: holder.node.child("achievementsButton")
        icon: "icons/trophy"

        Badge { x: 27; y: 1; height: 20; node: holder.node.child("claimBadge") }
    }
}

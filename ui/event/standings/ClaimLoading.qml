import QtQuick
import "../../controls"

// Covers the screen while the backend grants a claim.
NodeItem {
    id: cover

    Rectangle { anchors.fill: parent; color: Theme.veil }
    Spinner { anchors.centerIn: parent; width: 90; height: 90 }
    GameText { node: cover.node.child("claimToast"); y: 540; width: parent.width; role: Theme.Heading }
}

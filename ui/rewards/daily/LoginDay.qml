import QtQuick
import "../../controls"

// What a small and a large day share: the title, and the claim button, spinner or check mark.
Panel {
    id: day
    default property alias rewards: holder.data
    readonly property bool claimable: node.child("ClaimButton").visible
    readonly property bool claimed: node.child("Check").visible

    color: claimable ? "#ffe58a" : claimed ? "#cfc8d8" : Theme.paper

    GameText { node: day.node.child("dayText"); y: 8; width: day.width }
    Item { id: holder; anchors.fill: parent; opacity: day.claimed ? 0.55 : 1 }
    GameButton {
        node: day.node.child("ClaimButton")
        anchors { right: parent.right; bottom: parent.bottom; margins: 12 }
        width: 140; height: 46; size: 19
        text: Theme.term("CLAIM")
    }
    Spinner { node: day.node.child("Loading"); x: day.width - 104; y: day.height - 58 }
    GameImage { node: day.node.child("Check"); x: day.width - 52; y: 8; width: 46; height: 46 }
}

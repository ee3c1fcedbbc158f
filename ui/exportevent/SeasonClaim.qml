import QtQuick
import "../controls"

// The rewards of an ended season. The short view closes by its button; the large one closes when
// its last tile has been tapped.
GamePopup {
    id: popup
    readonly property bool large: node.traits.large ?? false
    readonly property bool loading: node.child("seasonalRewardClaimLoading").visible
    title: Theme.term(loading ? "ExportSeasonClaimTitle" : "Tap Rewards!")
    tone: Theme.Purple

    Spinner { visible: popup.loading; anchors.horizontalCenter: parent.horizontalCenter; width: 56; height: 56 }
    GameText { node: popup.node.child("dropsDescription"); visible: text !== ""; width: popup.innerWidth; wrap: true }
    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        columns: popup.large ? 4 : 3
        spacing: 10
        scale: popup.large ? 0.85 : 1

        NodeRepeater { node: popup.node.child("dropsPanel") }
    }
}

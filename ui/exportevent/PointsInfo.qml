import QtQuick
import Verdona
import "../controls"

// How a race is scored.
GamePopup {
    id: popup
    title: Theme.term("ExportPointsTitle")
    tone: Theme.Orange

    Item {
        width: popup.innerWidth
        height: 110

        Sprite { x: (parent.width - width) / 2; width: 110; height: 110; name: "icons/export_race" }
    }
    GameText { width: popup.innerWidth; wrap: true; text: Theme.term("ExportPointsHowTo") }
    GameText { width: popup.innerWidth; wrap: true; size: 17; text: Theme.term("The value of each train is determined by the length of time it takes to produce the items required for the train plus a bonus for train difficulty.") }
    GameText { node: popup.node.child("eventNotStartedText"); width: popup.innerWidth; wrap: true; baseColor: Theme.red }
}

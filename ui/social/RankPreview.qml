import QtQuick
import Verdona
import "../controls"

GamePopup {
    id: popup
    title: Theme.term("SocialUpcoming")
    tone: Theme.Purple

    GameText { node: popup.node.child("emptyText"); width: popup.innerWidth; wrap: true; text: Theme.term("SocialPreviewEmpty") }
    Well {
        width: popup.innerWidth
        height: 560

        GameScroll {
            node: popup.node.child("previewList")
            anchors { fill: parent; margins: 12 }

            Column {
                spacing: 12

                NodeRepeater {
                    node: popup.node.child("previewList")
                    delegate: RankPreviewTier { required node }
                }
            }
        }
    }
}

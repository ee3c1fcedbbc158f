import QtQuick
import Verdona
import "../controls"

// Rises from the ledge over the foot of the page, clear of the top bar and the quest cards. It
// takes no taps.
NodeItem {
    id: toast

    onVisibleChanged: if (visible) slide.restart()

    Item {
        y: Theme.pageBottom - height
        width: parent.width
        height: 80
        clip: true

        Plate {
            id: sheet
            x: 70
            width: 400
            height: 66
            color: Theme.green
            lip: 5
            glossy: true

            GameImage { x: 10; y: 4; width: 54; height: 54; node: toast.node.child("taskCompleteReward") }
            GameText { x: 70; y: 6; width: 260; height: 22; role: Theme.Label; size: 16; text: Theme.term("Task Complete!") }
            GameText { x: 70; y: 27; width: 260; height: 30; role: Theme.Label; size: 21; node: toast.node.child("taskCompleteDescription") }
            Sprite { x: 340; y: 8; width: 46; height: 46; name: "icons/check" }
        }
    }
    SequentialAnimation {
        id: slide
        running: true

        NumberAnimation { target: sheet; property: "y"; from: 80; to: 6; duration: 280; easing.type: Easing.OutBack }
        PauseAnimation { duration: 2150 }
        NumberAnimation { target: sheet; property: "y"; to: 80; duration: 220; easing.type: Easing.InQuad }
    }
}

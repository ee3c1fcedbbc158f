import QtQuick
import "../controls"

GamePopup {
    id: popup
    title: Theme.term("Decline")
    tone: Theme.Red
    frameWidth: 440

    GameText { width: popup.innerWidth; wrap: true; text: Theme.term("Refusal Text") }
    Row {
        spacing: Theme.gap

        GameButton { node: popup.node.child("quitButton"); width: 191; tone: Theme.Red; text: Theme.term("Quit game") }
        GameButton { node: popup.node.child("backButton"); width: 191; text: Theme.term("Go back") }
    }
}

import QtQuick
import "../../controls"

GamePopup {
    id: popup
    title: Theme.term("Language")
    tone: Theme.Diamond
    frameWidth: 400
    spacing: 8

    NodeRepeater {
        node: popup.node.child("languages")
        delegate: LanguageButton { required node; width: popup.innerWidth }
    }
}

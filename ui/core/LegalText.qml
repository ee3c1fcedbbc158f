import QtQuick
import "../controls"

// A page to read, with the way back.
GamePopup {
    id: popup
    property string text
    tone: Theme.Teal

    Well {
        width: popup.innerWidth
        height: words.height + 32

        GameText { id: words; x: 16; y: 16; width: parent.width - 32; wrap: true; size: 17; align: Text.AlignLeft; text: popup.text }
    }
    GameButton { node: popup.node.child("backButton"); anchors.horizontalCenter: parent.horizontalCenter; text: Theme.term("OKAY") }
}

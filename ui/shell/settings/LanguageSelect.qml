import QtQuick
import "../../controls"

// As wide as the settings it opens over, so that it covers their frame and close button.
GamePopup {
    id: popup
    title: Theme.term("Language")
    tone: Theme.Diamond
    spacing: 8

    NodeRepeater {
        node: popup.node.child("languages")
        delegate: LanguageButton { required node; width: popup.innerWidth }
    }
}

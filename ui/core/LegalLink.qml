import QtQuick
import "../controls"

// A button to one of the legal texts.
GameButton {
    height: 52
    size: 17
    tone: Theme.Teal
}

import QtQuick
import "../controls"

// The heading of a group of the debug options.
GameText {
    align: Qt.AlignLeft
}

import QtQuick
import Verdona
import "../controls"

NodeItem {
    Rectangle { anchors.fill: parent; color: Qt.alpha(Theme.ink, 0.2) }
}

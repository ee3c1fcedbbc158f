import QtQuick
import Verdona
import "../controls"

NodeItem {
    Rectangle { anchors.fill: parent; color: Theme.veil }
    Spinner { anchors.centerIn: parent; width: 90; height: 90 }
    GameText { y: 540; width: parent.width; role: Theme.Heading; text: Theme.term("processing...") }
}

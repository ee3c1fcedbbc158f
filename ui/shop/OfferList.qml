import QtQuick
import Verdona
import "../controls"

NodeItem {
    id: list

    implicitWidth: 500
    implicitHeight: cards.height

    Column {
        id: cards
        spacing: 16

        NodeRepeater { node: list.node }
    }
}

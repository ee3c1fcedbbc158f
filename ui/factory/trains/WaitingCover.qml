import QtQuick
import Verdona
import "../../controls"

// Covers a window's button while its payment is under way.
Plate {
    anchors.fill: parent
    visible: node.visible
    color: Theme.grey

    MouseArea { anchors.fill: parent }
    Spinner { anchors.centerIn: parent; width: 44; height: 44 }
}

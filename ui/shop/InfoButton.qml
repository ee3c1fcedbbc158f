import QtQuick
import Verdona
import "../controls"

TapArea {
    visible: node.exists && node.visible
    width: 40
    height: 40

    Sprite { anchors.fill: parent; name: "icons/info" }
}

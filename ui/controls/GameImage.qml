import QtQuick
import Verdona

// A node's picture, or a fixed one by `name`. A colour on the node dims it towards that colour.
Sprite {
    visible: node.visible
    name: node.sprite
    tint: node.colored ? Qt.alpha(node.color, 1 - node.color.hslLightness) : "transparent"
}

import QtQuick
import Verdona

// A sunken area within a panel or a window.
Plate {
    visible: node.visible
    color: Theme.sand
    radius: 14
    outline: 0
    lip: -3
}

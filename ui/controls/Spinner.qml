import QtQuick
import Verdona

// Shows that something is being waited for.
Sprite {
    id: spinner
    visible: node.visible
    name: "icons/leaf"

    RotationAnimation on rotation {
        running: spinner.visible
        loops: Animation.Infinite
        from: 0
        to: 360
        duration: 1200
    }
}

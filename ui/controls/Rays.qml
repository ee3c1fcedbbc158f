import QtQuick
import Verdona

// The slowly turning sunburst behind a prize.
Sprite {
    id: rays
    visible: node.visible
    implicitWidth: 320
    implicitHeight: width
    name: "effects/rays"

    RotationAnimation on rotation {
        running: rays.visible
        loops: Animation.Infinite
        from: 0
        to: 360
        duration: 24000
    }
}

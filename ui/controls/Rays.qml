import QtQuick
import Verdona

// The slowly turning sunburst behind a prize. It takes a new angle only when its rim moves by a
// pixel of the window, so that it and what lies under and over it are not drawn again in the
// frames between.
Sprite {
    id: rays
    visible: node.visible
    implicitWidth: 320
    implicitHeight: width
    name: "effects/rays"

    TurnSteps {
        target: rays
        // Its art fills the circle within the square it is fitted to.
        reach: Math.min(rays.width, rays.height) / 2
        // Its sixteen rays look the same after each sixteenth of a turn.
        repeats: 16

        RotationAnimation on angle {
            running: rays.visible
            loops: Animation.Infinite
            from: 0
            to: 360
            duration: 24000
        }
    }
}

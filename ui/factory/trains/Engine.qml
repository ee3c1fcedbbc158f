import QtQuick
import Verdona
import "../../controls"

// The locomotive, facing the way that trains leave.
Item {
    id: engine
    width: 132
    height: 88

    Sprite {
        anchors.fill: parent
        name: "trains/engine"
        transform: Scale { origin.x: engine.width / 2; xScale: -1 }
    }
    Sprite {
        id: puff
        property real rise
        x: 88 - 30 * rise
        y: -12 - 20 * rise
        width: 30
        height: 30
        scale: 0.5 + rise
        opacity: 1 - rise
        name: "effects/smoke"

        NumberAnimation on rise { running: engine.visible; loops: Animation.Infinite; from: 0; to: 1; duration: 1400 }
    }
}

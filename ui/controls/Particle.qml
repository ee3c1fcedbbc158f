import QtQuick
import Verdona

// One sprite of a burst; it removes itself when it has flown.
Sprite {
    id: particle
    property point out
    property point end
    property bool lands
    readonly property int flight: 380 + Math.random() * 260

    SequentialAnimation {
        running: true
        onFinished: particle.destroy()

        ParallelAnimation {
            NumberAnimation { target: particle; property: "x"; to: particle.out.x; duration: 300; easing.type: Easing.OutCubic }
            NumberAnimation { target: particle; property: "y"; to: particle.out.y; duration: 300; easing.type: Easing.OutCubic }
        }
        ParallelAnimation {
            NumberAnimation { target: particle; property: "x"; to: particle.end.x; duration: particle.flight; easing.type: Easing.InQuad }
            NumberAnimation { target: particle; property: "y"; to: particle.end.y; duration: particle.flight; easing.type: Easing.InQuad }
            NumberAnimation { target: particle; property: "opacity"; to: particle.lands ? 0.8 : 0; duration: particle.flight }
        }
    }
}

import QtQuick
import Verdona
import "../controls"

// The floor of a building below its list: each open line stands on it, and now and then a new
// worker walks in. Whatever the list covers stays still.
Item {
    id: floor
    property NodeProxy lines
    property string place
    // Where the list's rows end on the screen.
    property real coverBottom
    property bool buildingLocked
    // False until the rows have their places, and so what they cover is known.
    property bool placed: true

    anchors.fill: parent

    Repeater {
        model: floor.lines.children
        delegate: LineProp {
            coverBottom: floor.coverBottom
            place: floor.place
            buildingLocked: floor.buildingLocked
            placed: floor.placed
        }
    }
    Sprite {
        id: worker
        readonly property bool inSight: floor.visible && !floor.buildingLocked && floor.coverBottom < Theme.pageBottom - 60

        y: Theme.pageBottom - 60
        visible: inSight
        width: 46
        height: 46
        x: -60
        z: 2
        name: "resources/workers"

        SequentialAnimation {
            running: worker.inSight
            loops: Animation.Infinite

            PauseAnimation { duration: 3000 }
            NumberAnimation { target: worker; property: "x"; from: -60; to: Theme.width + 10; duration: 9000 }
        }
        SequentialAnimation on y {
            running: worker.inSight
            loops: Animation.Infinite

            NumberAnimation { to: Theme.pageBottom - 66; duration: 220; easing.type: Easing.OutQuad }
            NumberAnimation { to: Theme.pageBottom - 60; duration: 220; easing.type: Easing.InQuad }
        }
    }
}

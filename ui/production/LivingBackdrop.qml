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
    // False until the frame after the floor was made.
    property bool standing: false

    anchors.fill: parent

    // The lines are made once the rows leave some of the floor in sight: the lowest of them
    // reaches 14 above the page's bottom, and a late game's rows cover all of it.
    OnceShown {
        anchors.fill: parent
        shown: floor.placed && floor.coverBottom < Theme.pageBottom - 14
        sourceComponent: Repeater {
            model: floor.lines.children
            delegate: LineProp {
                coverBottom: floor.coverBottom
                place: floor.place
                buildingLocked: floor.buildingLocked
                placed: floor.placed
            }
            // Lines open when the floor was made popped up then, out of sight, and stand whole.
            onItemAdded: (index, item) => { if (floor.standing) (item as LineProp).standWhole() }
        }
    }
    Timer { interval: 0; running: true; onTriggered: floor.standing = true }
    // A worker walks in only while the rows leave the floor's front in sight: made the first time.
    OnceShown {
        id: walk
        readonly property bool inSight: floor.visible && !floor.buildingLocked && floor.coverBottom < Theme.pageBottom - 60

        z: 2
        shown: inSight
        sourceComponent: Sprite {
            id: worker
            y: Theme.pageBottom - 60
            visible: walk.inSight
            width: 46
            height: 46
            x: -60
            name: "resources/workers"

            SequentialAnimation {
                running: walk.inSight
                loops: Animation.Infinite

                PauseAnimation { duration: 3000 }
                NumberAnimation { target: worker; property: "x"; from: -60; to: Theme.width + 10; duration: 9000 }
            }
            SequentialAnimation on y {
                running: walk.inSight
                loops: Animation.Infinite

                NumberAnimation { to: Theme.pageBottom - 66; duration: 220; easing.type: Easing.OutQuad }
                NumberAnimation { to: Theme.pageBottom - 60; duration: 220; easing.type: Easing.InQuad }
            }
        }
    }
}

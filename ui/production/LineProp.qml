import QtQuick
import Verdona
import "../controls"

// An open line standing on its building's floor: it pops up when the line opens, sways, and
// while the line runs by itself it steams, bubbles or sprouts. It moves only while the list
// leaves it in sight, so a full list or a hidden page costs nothing.
Item {
    id: prop
    required property NodeProxy node
    required property int index
    property real coverBottom
    property string place
    // A building not yet open shows its first lines, faded and locked, where they will stand.
    property bool buildingLocked
    property bool placed: true

    readonly property NodeProxy picture: node.child("tapButton")
    readonly property bool open: node.child("unlockedPanel").visible
    readonly property bool inSight: visible && open && y + 24 > coverBottom
    // The first lines stand in front; in the bakery, in the cases of its counter.
    readonly property bool inCases: place === "bakery"
    readonly property int columns: inCases ? 5 : 6
    readonly property int slot: index % 12
    readonly property bool front: slot < columns
    // A line grows into a small crowd as its units run into tens and hundreds.
    readonly property string units: node.child("unitsText").text.replace(/,/g, "")
    readonly property int crowd: /[A-Z]/.test(units) || parseFloat(units) >= 100 ? 3 : parseFloat(units) >= 10 ? 2 : 1
    readonly property bool preview: buildingLocked && front

    x: inCases ? 9 + (slot % columns) * 108 + (front ? 0 : 54) : 38 + (slot % columns) * 80 + (front ? 0 : 40)
    y: front ? Theme.pageBottom - (inCases ? 112 : 104) : Theme.pageBottom - 150
    z: front ? 1 : 0
    width: 90
    height: 90
    // Hidden, and so neither painted nor moved, once the rows cover it whole.
    visible: (open || preview) && y + height > coverBottom
    opacity: open ? 1 : 0.7
    // How far the line has popped up since it opened; it pops up even while the rows cover it.
    property real growth: 1
    onOpenChanged: if (open) arrival.restart()
    // For a line made after it opened out of sight, which popped up then.
    function standWhole() { arrival.complete() }

    NumberAnimation { id: arrival; target: prop; property: "growth"; from: 0.2; to: 1; duration: 420; easing.type: Easing.OutBack }
    // A prop is made once it first shows: in a late game the rows cover most of the floor.
    OnceShown {
        id: stand
        anchors.fill: parent
        shown: prop.placed && prop.visible
        sourceComponent: Item {
            anchors.fill: parent

            Plate {
                x: 12; y: parent.height - 14
                width: parent.width - 24; height: 16
                radius: 8
                outline: 0
                color: Qt.alpha(Theme.ink, 0.22)
            }
            Item {
                id: look
                anchors.fill: parent
                scale: prop.growth
                transform: Rotation { id: sway; origin.x: prop.width / 2; origin.y: prop.height }

                Sprite { x: -22; y: 10; width: 70; height: 70; visible: prop.crowd >= 2; name: prop.picture.sprite }
                Sprite { x: 42; y: 10; width: 70; height: 70; visible: prop.crowd >= 3; name: prop.picture.sprite }
                Sprite { anchors.fill: parent; name: prop.picture.sprite }

                SequentialAnimation {
                    running: prop.inSight
                    loops: Animation.Infinite

                    NumberAnimation { target: sway; property: "angle"; to: 3; duration: 1700 + prop.slot * 90; easing.type: Easing.InOutSine }
                    NumberAnimation { target: sway; property: "angle"; to: -3; duration: 1700 + prop.slot * 90; easing.type: Easing.InOutSine }
                }
            }
            Sprite {
                id: puff
                x: prop.width / 2 - 18
                width: 36
                height: 36
                opacity: 0
                visible: animating.running
                name: prop.place === "greenhouse" ? "icons/sparkle" : "effects/smoke"

                ParallelAnimation {
                    id: animating
                    running: prop.inSight && (prop.picture.traits.automated ?? false)
                    loops: Animation.Infinite

                    NumberAnimation { target: puff; property: "y"; from: 4; to: -54; duration: 2600 }
                    SequentialAnimation {
                        NumberAnimation { target: puff; property: "opacity"; from: 0; to: 0.9; duration: 500 }
                        NumberAnimation { target: puff; property: "opacity"; to: 0; duration: 2100 }
                    }
                }
            }
            Sprite { x: 52; y: 50; width: 40; height: 40; visible: !prop.open; name: "icons/lock" }
        }
    }
}

import QtQuick
import Verdona
import "../controls"

// A line's cycle with its time left and its output. When the cycle is too short to follow, the bar
// stays full and streams.
GameProgressBar {
    id: bar
    property NodeProxy line
    property bool animated
    // Pictures over the bar that reach into its top rows, which the stream, or the middle, draws
    // with itself.
    property var reaching: []

    height: 34
    node: line.child("progressSlider")
    glides: false
    // While the fill's edge lies in the middle, `middle` draws it there, and the fill's own cut
    // stays at the middle's start, so that only the middle is drawn again as the fill grows.
    held: !stream.visible && middle.covers && shown > middle.x - 3 && shown < fill.width - (middle.x - 3) ? middle.x - 3 : -1

    Stream {
        id: stream
        anchors { fill: parent; margins: 3; leftMargin: 8; rightMargin: 8 }
        visible: node.visible
        node: bar.line.child("fastProgress")
        clip: true
        name: "effects/stream"
        pictureSize: Qt.size(440, 28)
        trough: bar.trough
        fill: bar.fill
        over: [timeLeft, output]
        across: bar.reaching

        NumberAnimation on offset {
            running: stream.visible && bar.animated
            loops: Animation.Infinite
            from: -40
            to: 0
            duration: 380
        }
    }
    // Where the stream lies, so that it takes the bar's texts, whose outlines reach a few units
    // past their boxes, and what reaches into the bar's top rows as the stream does.
    Stream {
        id: middle
        x: 8
        y: 3
        width: bar.width - 2 * x
        height: bar.height - 6
        visible: !stream.visible
        trough: bar.trough
        fill: bar.fill
        over: [timeLeft, output]
        across: bar.reaching
        cut: bar.shown
    }
    GameText {
        id: timeLeft
        anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
        node: bar.line.child("timeLeftText")
        role: Theme.Label
        size: 16
    }
    GameText {
        id: output
        anchors { fill: parent; leftMargin: 90; rightMargin: 12 }
        node: bar.line.child("productionText")
        role: Theme.Label
        size: 20
        align: Qt.AlignRight
    }
}

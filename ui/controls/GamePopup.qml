import QtQuick
import Verdona

// A dialog: veil, frame, title ribbon and close button. What it holds is stacked in a column of
// `innerWidth`, and the frame grows around it.
NodeItem {
    id: popup
    default property alias content: column.data
    property string title
    property int tone: Theme.Green
    property real frameWidth: 480
    property real spacing: 14
    // For a frame that the logic moves.
    property alias frameNode: frame.node
    readonly property real innerWidth: frameWidth - 48
    // The frame and its ribbon keep below the top bar; a frame too tall for that room shrinks.
    readonly property real room: height - Theme.topBarHeight - 40
    readonly property real fit: Math.min(1, room / frame.height)

    onVisibleChanged: if (visible) entrance.restart()

    Rectangle {
        anchors.fill: parent
        color: Theme.veil
    }
    NodeItem {
        id: frame
        x: Math.round((popup.width - width) / 2)
        y: Math.max(Math.round((popup.height - height) / 2) + 12, Theme.topBarHeight + 36 - height * (1 - popup.fit) / 2)
        transform: Scale { origin.x: frame.width / 2; origin.y: frame.height / 2; xScale: popup.fit; yScale: popup.fit }
        width: popup.frameWidth
        height: column.y + column.height + 32

        Plate {
            anchors.fill: parent
            color: Theme.paper
            radius: 28
            outline: 4
            lip: 8
        }
        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: popup.title !== ""
            y: -28
            width: parent.width - 140
            text: popup.title
            color: Theme.tones[popup.tone]
        }
        Column {
            id: column
            x: 24
            y: popup.title === "" ? 28 : 52
            width: popup.innerWidth
            spacing: popup.spacing
        }
        CloseButton {
            x: parent.width - width + 10
            y: -16
            node: popup.node.find("closeButton")
        }
    }
    NumberAnimation {
        id: entrance
        running: true
        target: frame
        property: "scale"
        from: 0.8
        to: 1
        duration: 200
        easing.type: Easing.OutBack
    }
}

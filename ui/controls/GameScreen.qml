import QtQuick
import Verdona

// A full-screen window below the top bar: backdrop, title ribbon and close button. What it holds
// fills the room below the title.
NodeItem {
    id: screen
    default property alias content: body.data
    property string title
    property int tone: Theme.Green
    property string backdrop: "city"

    onVisibleChanged: if (visible) entrance.restart()

    Backdrop {
        place: screen.backdrop
    }
    Item {
        id: body
        y: Theme.topBarHeight + 84
        width: Theme.width
        height: Theme.height - Theme.topBarHeight - 84
    }
    Ribbon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.topBarHeight + 12
        width: 340
        text: screen.title
        color: Theme.tones[screen.tone]
    }
    CloseButton {
        x: Theme.width - width - 12
        y: Theme.topBarHeight + 16
        node: screen.node.find("closeButton")
    }
    NumberAnimation {
        id: entrance
        running: true
        target: body
        property: "y"
        from: Theme.topBarHeight + 130
        to: Theme.topBarHeight + 84
        duration: 200
        easing.type: Easing.OutCubic
    }
}

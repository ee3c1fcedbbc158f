import QtQuick
import Verdona
import "../controls"
import "../shell"

// The event's bottom bar: the boost, the event's name and countdown, and the way home.
NodeItem {
    id: bar

    Plate {
        x: -12
        y: Theme.height - Theme.bottomBarHeight
        width: Theme.width + 24
        height: Theme.bottomBarHeight + 12
        color: "#5a3420"
        radius: 0

        MouseArea { anchors.fill: parent }
    }
    BottomSlot {
        x: 8
        y: Theme.height - Theme.bottomBarHeight + 8
        width: 104
        button: bar.node.child("boostButton")
        badge: bar.node.child("boostCTA")
        icon: "icons/boost"
        caption: Theme.term("Bar Boost")
        tone: Theme.Orange

        Badge { node: bar.node.find("boostActiveText"); x: -3; y: -8; height: 26; color: Theme.green }
    }
    Column {
        x: 124
        y: Theme.height - Theme.bottomBarHeight + 10
        width: Theme.width - 272
        spacing: 2

        GameText { node: bar.node.child("eventNameText"); width: parent.width; role: Theme.Heading; size: 26; align: Qt.AlignLeft; baseColor: "#ffd3ea" }
        Row {
            spacing: 8

            Sprite { width: 28; height: 28; name: "icons/clock" }
            GameText { node: bar.node.child("timeLeftText"); width: parent.parent.width - 36; height: 28; role: Theme.Label; size: 19; align: Qt.AlignLeft }
        }
    }
    GameButton {
        node: bar.node.child("homeButton")
        x: Theme.width - 140
        y: Theme.height - Theme.bottomBarHeight + 8
        width: 128
        height: 66
        tone: Theme.Green
        icon: "icons/home"
        text: Theme.term("Event Home")
    }
}

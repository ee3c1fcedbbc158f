import QtQuick
import Verdona
import "../../controls"

// The way into the event's overview, with the countdown to the event's end beside it.
NodeItem {
    id: entry

    Plate {
        x: 10
        y: Theme.topBarHeight + 84
        width: 214
        height: 44
        color: "#b35a2a6e"
        radius: 22

        GameText {
            node: entry.node.child("eventEndsTextQuestArea")
            x: 60; y: 6; width: parent.width - 68; height: 32
            role: Theme.Label
            size: 17
            align: Text.AlignLeft
        }
    }
    GameButton {
        node: entry.node.child("openButton")
        x: 4
        y: Theme.topBarHeight + 76
        width: 60
        height: 60
        tone: Theme.Gold
        icon: "icons/trophy"
        text: ""

        Badge { node: entry.node.find("buttonCTA"); x: parent.width - width + 6; y: -8; height: 24 }
    }
}

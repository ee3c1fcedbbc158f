import QtQuick
import Verdona
import "../../controls"

// The way into the event's overview: a trophy at the end of the quests' level bar, where the main
// game keeps its achievements, with the countdown to the event's end on a tag before it, in the
// room that the event's level bar leaves at its end.
NodeItem {
    id: entry

    Plate {
        readonly property int room: 176

        x: Theme.width - width - 56
        y: Theme.questTop + 10
        width: Math.min(ends.implicitWidth + 16, room)
        height: 22
        color: "#e65a2a6e"
        radius: 11

        GameText {
            id: ends
            node: entry.node.child("eventEndsTextQuestArea")
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.room - 16)
            role: Theme.Label
            size: 12
        }
    }

    GameButton {
        node: entry.node.child("openButton")
        x: Theme.width - width - 4
        y: Theme.questTop + 1
        width: 48
        height: 40
        tone: Theme.Gold
        icon: "icons/trophy"
        text: ""

        Badge { node: entry.node.find("buttonCTA"); x: parent.width - width + 6; y: -6; height: 22 }
    }
}

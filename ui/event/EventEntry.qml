import QtQuick
import Verdona
import "../controls"

// The way into the live event: its countdown, what its track and first place hold, and the door.
GamePopup {
    id: popup
    title: popup.node.child("eventNameText").text
    tone: Theme.Red

    Item {
        width: popup.innerWidth
        height: 150

        Rays { anchors.centerIn: parent; width: 200; tint: Theme.places.candyKitchen.accent }
        Sprite { anchors.centerIn: parent; width: 140; height: 140; name: "event/candy_jars" }
    }
    GameText { width: popup.innerWidth; text: Theme.term("Event Entry Pitch"); role: Theme.Body; size: 18; wrap: true }
    GameText { node: popup.node.child("countdownText"); width: popup.innerWidth; role: Theme.Heading; size: 26; baseColor: Theme.places.candyKitchen.accent }
    GameText { width: popup.innerWidth; text: Theme.term("Event Entry Track"); role: Theme.Small; size: 17 }
    FitRow {
        width: popup.innerWidth
        spacing: 6

        NodeRepeater {
            node: popup.node.child("milestones")
            delegate: EventRewardTile { required node; required index }
        }
    }
    GameText { width: popup.innerWidth; text: Theme.term("Event Entry First"); role: Theme.Small; size: 17 }
    FitRow {
        width: popup.innerWidth
        spacing: 6

        NodeRepeater {
            node: popup.node.child("firstPlace")
            delegate: EventRewardTile { required node; required index; step: 150 }
        }
    }
    GameButton {
        node: popup.node.child("enterButton")
        anchors.horizontalCenter: parent.horizontalCenter
        width: 280
        height: 68
        size: 26
        tone: Theme.Green
    }
}

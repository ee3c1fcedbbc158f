import QtQuick
import Verdona
import "../controls"

// The event's three time travels: used when held, bought with diamonds when not.
GamePopup {
    id: popup
    title: Theme.term("Event Time Travels")
    tone: Theme.Purple

    GameText { width: popup.innerWidth; text: Theme.term("Event Time Travel Pitch"); role: Theme.Body; size: 19; wrap: true }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12

        Repeater {
            model: [["timeTravel1h", "1 Hour", "icons/time_travel_1h"], ["timeTravel4h", "4 Hours", "icons/time_travel_4h"], ["timeTravel24h", "1 Day", "icons/time_travel_24h"]]

            Column {
                id: offer
                required property var modelData
                readonly property NodeProxy button: popup.node.child(modelData[0])
                readonly property bool owned: button.traits.owned ?? false

                spacing: 6

                Tile { width: 120; height: 120; icon: offer.modelData[2]; amount: Theme.term(offer.modelData[1]) }
                GameButton {
                    width: 120
                    height: 58
                    node: offer.button
                    tone: offer.owned ? Theme.Green : Theme.Diamond
                    text: ""

                    Row {
                        anchors.centerIn: parent
                        spacing: 4

                        Sprite { visible: !offer.owned; width: 26; height: 26; name: "resources/diamonds" }
                        GameText { role: Theme.Label; size: 20; text: offer.owned ? Theme.term("Event Use") + " " + offer.button.child("unitsText").text : offer.button.child("unitsText").text }
                    }
                }
            }
        }
    }
}

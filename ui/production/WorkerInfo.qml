import QtQuick
import Verdona
import "../controls"

GamePopup {
    id: popup
    title: Theme.term("Workers")
    tone: Theme.Purple
    spacing: 8

    // The live event's panel names its own buildings and has no investments.
    Repeater {
        model: popup.node.traits.event ?? false
               ? [["greenhouseWPStext", "buildings/candyKitchen", "Event Candy Kitchen"],
                  ["factoryWPStext", "buildings/chocolatier", "Event Chocolatier"],
                  ["bakeryWPStext", "buildings/shakeShop", "Event Shake Shop"],
                  ["depotWPStext", "buildings/candyDepot", "Event Depot"]]
               : [["greenhouseWPStext", "buildings/greenhouse", "Greenhouse"],
                  ["factoryWPStext", "buildings/laboratory", "Laboratory"],
                  ["bakeryWPStext", "buildings/bakery", "Bakery"],
                  ["depotWPStext", "buildings/depot", "Train Depot"],
                  ["investmentsWPStext", "icons/investments", "Investments"]]

        Well {
            id: source
            required property var modelData
            width: popup.innerWidth
            height: 54

            Sprite { x: 8; y: 4; width: 46; height: 46; name: source.modelData[1] }
            GameText { x: 62; width: 150; height: 54; align: Qt.AlignLeft; text: Theme.term(source.modelData[2]) }
            GameText { x: 216; width: 204; height: 54; size: 18; align: Qt.AlignRight; node: popup.node.child(source.modelData[0]) }
        }
    }
    GameText { width: popup.innerWidth; height: 44; role: Theme.Amount; node: popup.node.child("totalText") }
    SpeechBubble { width: popup.innerWidth; node: popup.node.child("advisorText") }
    GameButton {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 300
        node: popup.node.child("storeButton")
        tone: Theme.Diamond
        icon: "icons/time_travel_1h"
        text: Theme.term("Line Time Travel")
    }
}

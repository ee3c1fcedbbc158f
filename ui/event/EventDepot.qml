import QtQuick
import Verdona
import "../controls"

// The event's depot, whose trains are still to come.
NodeItem {
    Backdrop { place: "candyDepot" }
    Panel {
        x: 50
        y: Theme.pageTop + 80
        width: 440
        height: 300
        radius: 28
        color: Theme.places.candyDepot.panel

        Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: -28; width: 300; color: Theme.places.candyDepot.accent; text: Theme.term("Event Depot") }
        Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: 40; width: 150; height: 150; name: "buildings/candyDepot" }
        GameText { x: 24; y: 200; width: 392; text: Theme.term("Event Depot Soon"); role: Theme.Body; size: 21; wrap: true }
    }
}

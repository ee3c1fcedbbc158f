import QtQuick
import Verdona
import "../controls"

// The button that chooses how much a tap buys.
NodeItem {
    id: view

    // It lays out its own words.
    RaisedButton {
        id: button
        x: 438
        y: Theme.midBarTop + 6
        width: 94
        height: 60
        node: view.node.child("percentageButton")
        tone: Theme.Orange

        GameText { x: 8; y: 5; width: 78; height: 18; role: Theme.Label; size: 13; text: Theme.term("Buy") }
        GameText { x: 8; y: 21; width: 78; height: 30; role: Theme.Amount; size: 24; text: button.node.text }
    }
}

import QtQuick
import "../controls"

// One board's rows, scrolled within the well that holds it.
GameScroll {
    id: board
    anchors { fill: parent; margins: 8 }
    padding: 8

    Column {
        spacing: 8

        NodeRepeater {
            node: board.node
            delegate: LeaderboardRow { required node }
        }
    }
}

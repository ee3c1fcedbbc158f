import QtQuick
import Verdona
import "../controls"

GameScreen {
    id: screen
    title: Theme.term(screen.node.traits.title ?? "Pawn Shop")
    // The live event shows the same shop on its own backdrop.
    backdrop: screen.node.traits.backdrop ?? "shop"
    tone: Theme.Orange

    Rectangle { anchors.fill: parent; color: Qt.alpha(Theme.ink, 0.25) }
    GameScroll {
        id: shelves
        anchors.fill: parent
        node: screen.node.child("shelves")
        padding: 16

        Column {
            x: 20
            y: 12
            spacing: 22

            NodeRepeater { node: shelves.node }
        }
    }
}

import QtQuick
import Verdona
import "../controls"

// The season's standings: every race's points of the season together.
GameScreen {
    id: screen
    title: Theme.term("Seasonal Leaderboard")
    tone: Theme.Purple
    backdrop: "depot"

    Panel {
        id: summary
        x: 12
        width: 516
        height: 178
        color: Theme.night

        Sprite { x: 12; y: 12; width: 76; height: 76; name: "icons/trophy" }
        GameText { node: screen.node.child("seasonalTitle"); x: 98; y: 10; width: 404; height: 36; role: Theme.Heading; align: Text.AlignLeft }
        GameText { node: screen.node.child("seasonalTimeLeftText"); x: 98; y: 48; width: 404; height: 26; role: Theme.Label; size: 18; align: Text.AlignLeft; baseColor: Theme.gold }
        GameText { visible: place.text !== ""; x: 98; y: 80; width: 180; height: 30; role: Theme.Label; size: 18; align: Text.AlignLeft; text: Theme.term("ExportYourPlace") }
        GameText { id: place; node: screen.node.child("seasonalRankText"); x: 280; y: 78; width: 220; height: 34; role: Theme.Amount; align: Text.AlignLeft }
        GameText {
            x: 14; y: 118; width: 488; height: 50
            wrap: true
            size: 16
            baseColor: Theme.sand
            text: Theme.term("Export Event points earned all season are combined into the seasonal leaderboard. Rewards claimed at the end of the season.")
        }
    }
    Item { id: hint; y: summary.height; height: 0 }
    Spinner {
        visible: screen.node.child("seasonalLeaderboardLoading").visible
        anchors.horizontalCenter: parent.horizontalCenter
        y: hint.y + hint.height + 20
        width: 56
        height: 56
    }
    GameScroll {
        node: screen.node.child("seasonalranksScroll")
        y: hint.y + hint.height + 6
        width: parent.width
        height: parent.height - y
        padding: 16

        Column {
            x: 12
            topPadding: 4
            spacing: 8

            NodeRepeater { node: screen.node.child("seasonalranksScroll") }
        }
    }
}

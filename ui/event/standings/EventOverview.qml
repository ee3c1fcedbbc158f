import QtQuick
import Verdona
import "../../controls"

// The event's overview: the countdown, the player's tier, and either the progress track or the
// live leaderboard, swapped by the button under the summary.
GameScreen {
    id: screen
    title: Theme.term("EventOverviewTitle")
    tone: Theme.Purple
    backdrop: "candyKitchen"

    Panel {
        id: summary
        x: 12
        width: 516
        height: 154
        color: Theme.night

        Sprite { x: 12; y: 10; width: 80; height: 80; name: "icons/trophy" }
        // The time left to the event's end, under a clock so that it reads as a countdown.
        Sprite { x: 104; y: 14; width: 28; height: 28; name: "icons/clock"; visible: countdown.text !== "" }
        GameText {
            id: countdown
            node: screen.node.child("timeRemainingText")
            x: 140; y: 10; width: 364; height: 36
            role: Theme.Heading
            align: Text.AlignLeft
            baseColor: Theme.gold
        }
        // The tier, beside the place; without a place of its own the player would read it twice.
        GameText {
            node: screen.node.child("playerRankTextTopLeft")
            visible: node.visible && text !== place.text
            x: 104; y: 50; width: 190; height: 32
            role: Theme.Label
            size: 20
            align: Text.AlignLeft
        }
        GameText {
            id: place
            node: screen.node.child("playersRankText")
            x: 300; y: 46; width: 200; height: 38
            role: Theme.Amount
            align: Text.AlignRight
        }
        GameButton {
            node: screen.node.child("swapButton")
            x: 14; y: 96; width: 488; height: 48
            tone: Theme.Purple
            icon: "icons/trophy"
            size: 20
            text: screen.node.child("swapButton").child("swapButtonText").text

            Badge { node: screen.node.find("swapButtonCTA"); x: parent.width - width + 4; y: -8; height: 24 }
        }
    }
    GameText {
        id: description
        node: screen.node.child("descriptionText")
        x: 16; y: summary.height + 4; width: 508; height: 30
        role: Theme.Label
        size: 17
    }
    GameScroll {
        node: screen.node.child("mainProgressObject")
        visible: node.visible
        y: description.y + description.height + 4
        width: parent.width
        height: parent.height - y
        padding: 16

        Column {
            x: 12
            spacing: 8

            NodeRepeater { node: screen.node.child("mainProgressObject") }
        }
    }
    NodeItem {
        node: screen.node.child("mainLeaderboardObject")
        y: description.y + description.height + 4
        width: parent.width
        height: parent.height - y

        GameScroll {
            node: screen.node.child("mainLeaderboardObject").child("ranksScroll")
            visible: node.visible
            anchors.fill: parent
            padding: 16

            Column {
                x: 12
                topPadding: 4
                spacing: 8

                NodeRepeater { node: screen.node.child("mainLeaderboardObject").child("ranksScroll") }
            }
        }
        Panel {
            visible: error.node.visible
            x: 40; y: 40; width: 460; height: 160
            color: Theme.paper

            Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: 14; width: 64; height: 64; name: "icons/clock" }
            GameText { id: error; node: screen.node.child("mainLeaderboardObject").child("leaderboardError"); x: 16; y: 84; width: 428; height: 64; wrap: true }
        }
    }
}

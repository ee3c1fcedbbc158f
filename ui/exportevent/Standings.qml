import QtQuick
import Verdona
import "../controls"

// The running race: its countdown, the player's place and the tiers, with the player's row lit.
GameScreen {
    id: screen
    title: Theme.term("ExportRaceTitle")
    tone: Theme.Orange
    backdrop: "depot"

    Panel {
        id: summary
        x: 12
        width: 516
        height: 150
        color: Theme.night

        Sprite { x: 12; y: 10; width: 84; height: 84; name: "icons/export_race" }
        GameText {
            node: screen.node.child("timeRemainingText")
            x: 104; y: 14; width: 340; height: 36
            role: Theme.Heading
            align: Text.AlignLeft
            baseColor: node.traits.waiting ? Theme.gain : Theme.gold
        }
        GameText { visible: place.text !== ""; x: 104; y: 56; width: 170; height: 28; role: Theme.Label; size: 18; align: Text.AlignLeft; text: Theme.term("ExportYourPlace") }
        GameText { id: place; node: screen.node.child("playersRankText"); x: 274; y: 52; width: 170; height: 34; role: Theme.Amount; align: Text.AlignLeft }
        IconButton {
            node: screen.node.child("coinsButton")
            x: 456; y: 14; width: 48; height: 48
            icon: "icons/info"
        }
        GameButton {
            node: screen.node.child("seasonalButton")
            x: 14; y: 96; width: 488; height: 44
            tone: Theme.Purple
            icon: "icons/trophy"
            size: 20
            text: screen.node.child("openSeasonalButtonText").text

            Badge { node: screen.node.child("seasonalLeaderboardButtonCta"); x: parent.width - width + 4; y: -8; height: 24 }
        }
        Badge { node: screen.node.child("buttonCTA"); x: 60; y: 4; height: 26 }
    }
    GameScroll {
        node: screen.node.child("ranksScroll")
        y: summary.height + 8
        width: parent.width
        height: parent.height - y
        padding: 16

        Column {
            x: 12
            topPadding: 4
            spacing: 8

            NodeRepeater { node: screen.node.child("ranksScroll") }
        }
    }
}

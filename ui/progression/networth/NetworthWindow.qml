import QtQuick
import Verdona
import "../../controls"

GameScreen {
    id: screen

    title: Theme.term("Networth")
    tone: Theme.Gold

    Panel {
        id: summary
        x: 12
        width: 516
        height: 246
        color: Theme.night

        Sprite { x: 14; y: 10; width: 92; height: 92; name: "icons/city_hall" }
        GameText { node: screen.node.child("titleText"); x: 116; y: 18; width: 384; height: 44; role: Theme.Title; align: Text.AlignLeft }
        GameText { node: screen.node.child("currentRankText"); x: 116; y: 62; width: ranking.visible ? 230 : 384; height: 28; role: Theme.Label; align: Text.AlignLeft }
        GameButton {
            id: ranking
            node: screen.node.find("rankingButton")
            visible: node.exists
            x: 352
            y: 56
            width: 150
            height: 44
            size: 16
            tone: Theme.Diamond
            icon: "icons/trophy"
            text: Theme.term("SocialRanking")
        }
        GameText { node: screen.node.child("progressTitle"); x: 16; y: 102; width: 400; height: 26; role: Theme.Label; size: 18 }
        GameProgressBar {
            node: screen.node.child("networthBar")
            x: 16
            y: 130
            width: chest.visible ? 400 : 484
            height: 36
            color: Theme.gold

            Sprite { x: -4; y: -3; width: 42; height: 42; name: "resources/networth" }
            GameText { node: screen.node.child("networthText"); anchors.fill: parent; role: Theme.Label }
        }
        Rays { anchors.centerIn: chest; visible: ready.visible; width: 130 }
        GameImage { id: chest; node: screen.node.child("rewardImage"); x: 422; y: 88; width: 84; height: 84; Pulse on scale { running: ready.visible } }
        GameText {
            visible: !ready.visible
            x: 16
            y: 176
            width: 484
            height: 54
            wrap: true
            size: 17
            baseColor: Theme.paper
            text: Theme.term(screen.node.traits.top ? "Networth Top Rank" : "Invest in your verdona to grow your networth. Reach milestones to unlock new investments.")
        }
        GameButton {
            id: ready
            node: screen.node.child("readyButton")
            anchors.horizontalCenter: parent.horizontalCenter
            y: 175
            width: 280
            height: 56
            icon: "icons/arrow_up"
            text: Theme.term("Rank Up")
            Pulse on scale { running: ready.visible }
        }
    }
    GameScroll {
        node: screen.node.child("rankList")
        y: summary.height + 6
        width: parent.width
        height: parent.height - y
        padding: 24

        Column {
            x: 12
            topPadding: 6
            spacing: 10

            NodeRepeater {
                node: screen.node.child("rankList")
                delegate: RankCard { required node }
            }
        }
    }
}

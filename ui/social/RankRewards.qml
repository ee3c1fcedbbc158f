import QtQuick
import Verdona
import "../controls"

GameScreen {
    id: screen

    title: Theme.term("SocialRankRewards")
    tone: Theme.Gold

    GameText { id: hint; x: 24; width: 492; height: 56; role: Theme.Label; size: 18; wrap: true; text: Theme.term("SocialRankRewardsHint") }
    GameScroll {
        node: screen.node.child("rewardList")
        y: hint.height + 8
        width: parent.width
        height: parent.height - y
        padding: 24

        Column {
            x: 12
            spacing: 10

            NodeRepeater {
                node: screen.node.child("rewardList")
                delegate: RankRewardRow { required node }
            }
        }
    }
}

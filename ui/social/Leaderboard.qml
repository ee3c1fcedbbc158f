import QtQuick
import Verdona
import "../controls"

GameScreen {
    id: screen

    title: Theme.term("SocialRanking")
    tone: Theme.Diamond

    Panel {
        id: header
        x: 12
        width: 516
        height: 72
        color: Theme.night
        visible: screen.node.traits.named ?? false

        Sprite { x: 10; y: 8; width: 56; height: 56; name: "icons/trophy" }
        GameText { node: screen.node.child("nameText"); x: 74; y: 8; width: 240; height: 56; role: Theme.Heading; size: 24; align: Text.AlignLeft }
        GameButton { node: screen.node.child("nameChangeButton"); x: 324; y: 10; width: 180; height: 52; size: 17; tone: Theme.Orange; text: Theme.term("SocialChangeName") }
    }
    Row {
        id: tabs
        x: 12
        y: header.height + 10
        spacing: 8
        visible: header.visible

        GameTab { node: screen.node.child("networthTab"); width: 254; height: 56; text: Theme.term("SocialNetworthBoard"); selected: screen.node.traits.board !== "exports"; color: Theme.gold }
        GameTab { node: screen.node.child("exportsTab"); width: 254; height: 56; text: Theme.term("SocialExportsBoard"); selected: screen.node.traits.board === "exports"; color: Theme.teal }
    }
    Well {
        id: well
        x: 12
        y: tabs.y + tabs.height + 8
        width: 516
        height: parent.height - y - footer.height - 16
        visible: header.visible

        LeaderboardList { node: screen.node.child("networthBoard") }
        LeaderboardList { node: screen.node.child("exportsBoard") }
        GameText { node: screen.node.child("loadingText"); anchors.centerIn: parent; width: 440; role: Theme.Label; size: 24; wrap: true }
    }
    Column {
        id: footer
        x: 12
        y: parent.height - height - 8
        spacing: 8
        visible: header.visible

        Row {
            spacing: 12

            GameButton { node: screen.node.child("rewardsButton"); width: 252; height: 60; size: 19; tone: Theme.Gold; icon: "icons/gift"; text: Theme.term("SocialRankRewards") }
            GameButton { node: screen.node.child("previewButton"); width: 252; height: 60; size: 19; tone: Theme.Purple; icon: "icons/star"; text: Theme.term("SocialUpcoming") }
        }
        GameText { width: 516; role: Theme.Label; size: 15; wrap: true; text: Theme.term("SocialRivalsNote") }
    }
}

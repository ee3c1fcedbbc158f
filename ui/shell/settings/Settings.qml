import QtQuick
import Verdona
import "../../controls"

GamePopup {
    id: popup
    title: Theme.term("SETTINGS")
    tone: Theme.Teal
    frameNode: node.child("frame")
    spacing: 12

    Well {
        width: popup.innerWidth
        height: tracks.visible ? 140 : 80

        SettingsSwitch { x: 12; y: 12; node: popup.node.child("MusicButton"); icon: "icons/music" }
        GameSlider { x: 224; y: 18; width: 196; node: popup.node.child("musicVolSlider") }
        NodeItem {
            id: tracks
            node: popup.node.child("MusicPlayerBar")
            x: 70
            y: 80
            width: parent.width - 140
            height: 48

            IconButton { node: popup.node.child("previousTrackButton"); icon: "icons/arrow_left" }
            GameText { node: popup.node.child("MusicNameText"); anchors.centerIn: parent; width: 180; size: 24 }
            IconButton { node: popup.node.child("nextTrackButton"); icon: "icons/arrow_right"; anchors.right: parent.right }
        }
    }
    Well {
        width: popup.innerWidth
        height: 80

        SettingsSwitch { x: 12; y: 12; node: popup.node.child("SFXButton"); icon: "icons/sound" }
        GameSlider { x: 224; y: 18; width: 196; node: popup.node.child("fxVolSlider") }
    }
    SettingsSwitch { width: popup.innerWidth; node: popup.node.child("PuffVibrateButton"); icon: "characters/puff" }
    Row {
        spacing: 12

        GameButton { node: popup.node.child("languageButton"); width: 210; height: 60; size: 20; tone: Theme.Diamond; icon: "icons/globe" }
        GameButton { node: popup.node.child("FeedbackBtn"); width: 210; height: 60; size: 20; tone: Theme.Orange; icon: "icons/mail"; text: Theme.term("Feedback") }
    }
    Row {
        spacing: 12

        GameButton { node: popup.node.child("SupportButton"); width: 210; height: 60; size: 20; tone: Theme.Teal; icon: "icons/help"; text: Theme.term("SettingsSupport") }
        GameButton { node: popup.node.child("FAQButton"); width: 210; height: 60; size: 20; tone: Theme.Purple; icon: "icons/info"; text: Theme.term("SettingsFaq") }
    }
    Row {
        spacing: 12

        GameButton { node: popup.node.child("FriendsButton"); width: popup.node.child("RankingBtn").visible ? 210 : popup.innerWidth; height: 60; size: 20; tone: Theme.Green; icon: "icons/gift"; text: Theme.term("SettingsFriends") }
        GameButton { node: popup.node.child("RankingBtn"); width: 210; height: 60; size: 20; tone: Theme.Gold; icon: "icons/trophy"; text: Theme.term("SocialRanking") }
    }
    Row {
        spacing: 12

        GameButton { node: popup.node.child("AccountButton"); width: 210; height: 60; size: 20; tone: Theme.Diamond; icon: "icons/lock"; text: Theme.term("SettingsAccount") }
        GameButton { node: popup.node.child("LoginButton"); width: 210; height: 60; size: 20; tone: Theme.Grey; icon: "icons/swap"; text: Theme.term("SettingsLogin") }
    }
    TapArea {
        id: playerId
        node: popup.node.child("PlayerIDTxt")
        width: popup.innerWidth
        height: Theme.touch

        GameText { anchors.centerIn: parent; width: parent.width - 56; role: Theme.Small; size: 16; text: playerId.node.text }
        Sprite {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 26
            height: 26
            name: "icons/check"
            visible: playerId.node.traits.copied ?? false
        }
    }
    GameText { node: popup.node.child("VersionTxt"); width: popup.innerWidth; role: Theme.Small }
}

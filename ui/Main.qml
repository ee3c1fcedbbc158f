import QtQuick
import Verdona
import "controls"

// The stage, scaled to the window, with one layer for each of the game's windows.
Item {
    id: root
    // The loading screen's view is read on the loader's thread from the moment this view stands,
    // while this thread goes on to the game's first frame, which shows it: read there, this thread
    // waited for it.
    readonly property Component loadingView: Qt.createComponent(Bridge.viewUrl("core/Loading"), Component.Asynchronous)

    Item {
        width: Theme.width
        height: Theme.height
        scale: Math.min(root.width / width, root.height / height)
        x: Math.round((root.width - width * scale) / 2)
        y: Math.round((root.height - height * scale) / 2)
        transformOrigin: Item.TopLeft
        clip: true

        Repeater {
            model: Bridge.windows

            // A modal window's layer takes the presses and the wheel that its controls leave, so that
            // nothing beneath it is reached; any other layer lets them through.
            MouseArea {
                id: layer
                required property NodeProxy node
                anchors.fill: parent
                visible: node.visible
                z: node.order
                acceptedButtons: node.modal ? Theme.allButtons : Theme.noButton
                onWheel: wheel => wheel.accepted = layer.node.modal

                NodeView {
                    anchors.fill: parent
                    // A dialog gives its memory back once it has been closed for a while.
                    node: layer.node.visible || !layer.node.modal || keep.running ? layer.node : Bridge.blank
                }
                Timer {
                    id: keep
                    interval: 30000
                    running: true
                    repeat: layer.node.visible
                }
                onVisibleChanged: keep.restart()
            }
        }
        Item {
            anchors.fill: parent
            z: 1000
            Component.onCompleted: Bridge.overlay = this
        }
        // The main screen's views are read once the loading screen has been drawn, between its
        // frames, so that the main screen stands sooner once the game has loaded.
        Connections {
            property var read: []
            target: root.Window.window
            enabled: read.length === 0
            function onFrameSwapped() {
                const views = ["production/BuildingPage", "shell/BottomBar", "shell/MidBar",
                    "production/BuildingTabs", "production/BuyAmount", "cards/ChainButtons",
                    "progression/QuestBand", "progression/AchievementsButton", "rewards/wheel/WheelPrizes",
                    "social/HelpButtons", "production/WorkerPopups", "rewards/puff/FlyingBonus",
                    "rewards/FreeChestCall", "shell/tutorial/FirstHarvest", "shell/TopBar",
                    "shell/ScreenBursts", "core/FrameCounter", "core/WelcomeBack"];
                const components = [];
                for (const view of views)
                    components.push(Qt.createComponent(Bridge.viewUrl(view), Component.Asynchronous));
                read = components;
            }
        }
    }
}

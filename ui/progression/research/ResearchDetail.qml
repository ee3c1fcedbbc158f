import QtQuick
import "../../controls"

// The selected research: what it gives, how long it takes, and the button to start or hurry it.
Panel {
    id: panel
    width: 516
    height: 266
    radius: 22

    ResearchTile { x: 24; y: 24; width: 104; height: 104; traits: panel.node.traits }
    GameText {
        node: panel.node.child("Name")
        x: 146; y: 18; width: 352; height: 38
        role: Theme.Heading; outlined: false; align: Qt.AlignLeft
    }
    GameText {
        node: panel.node.child("Description")
        x: 146; y: 56; width: 352; height: 70
        wrap: true; align: Qt.AlignLeft
    }
    GameText {
        node: panel.node.child("WarningMessage")
        x: 20; y: 136; width: 476; height: 30
        size: 16; baseColor: Theme.red
    }
    NodeItem {
        node: panel.node.child("DetailPanelRoot")
        y: 172

        GameProgressBar {
            node: panel.node.child("Progress")
            x: 22; y: 14; width: 260; height: 40
            color: Theme.purple
            glides: false

            GameImage { name: "icons/clock"; x: -6; y: -2; width: 44; height: 44 }
            GameText { node: panel.node.child("ProgressText"); anchors.fill: parent; role: Theme.Label }
        }
        GameButton { node: panel.node.child("ResearchBtn"); x: 296; height: 70 }
        GameButton { node: panel.node.child("InstantCompleteBtn"); x: 296; height: 70; tone: Theme.Purple }
    }
    Ribbon {
        readonly property var done: panel.node.child("EnabledPanel")
        visible: done.visible
        x: 128; y: 172; width: 260; height: 56
        text: Theme.term("Researched")
    }
}

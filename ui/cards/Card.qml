import QtQuick
import "../controls"

// Something that is about to unlock.
Panel {
    id: card

    readonly property var backgrounds: ({ sky: Theme.blue, green: Theme.green, orange: Theme.orange })

    implicitWidth: 130
    implicitHeight: 170
    color: backgrounds[node.traits.background] ?? Theme.night
    glossy: true

    GameImage { x: 19; y: 20; width: 92; height: 92; node: card.node.child("icon") }
    GameText { x: 6; y: 114; width: 118; height: 44; node: card.node.child("titleText"); role: Theme.Label; size: 17; wrap: true }
    Badge { anchors.horizontalCenter: parent.horizontalCenter; y: -10; height: 24; color: Theme.night; node: card.node.child("tagText") }
}

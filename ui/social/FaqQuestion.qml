import QtQuick
import Verdona
import "../controls"

// One question of the FAQ, which opens its answer.
TapArea {
    id: question

    visible: node.visible && node.name !== "title"
    width: 404
    height: visible ? 56 : 0

    Panel { anchors.fill: parent; color: Theme.paper; radius: 12; lip: 4 }
    GameText { x: 14; y: 6; width: parent.width - 28; height: 44; size: 19; align: Text.AlignLeft; text: question.node.text }
}

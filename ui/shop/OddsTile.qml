import QtQuick
import Verdona
import "../controls"

Panel {
    id: tile

    width: 134
    height: 126
    color: Qt.lighter(Theme.purple, 1.25)
    glossy: true

    Sprite { x: 26; y: 6; width: 82; height: 82; name: tile.node.traits.picture ?? "" }
    Sprite { x: 88; y: 8; width: 38; height: 38; name: tile.node.traits.badge ?? "" }
    GameText { y: 86; width: parent.width; height: 30; role: Theme.Label; size: 22; node: tile.node }
}

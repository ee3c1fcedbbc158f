import QtQuick
import Verdona
import "../../controls"
import "../../cards"

// A global upgrade's name, card and description, over what its state adds below them.
Column {
    id: face
    property NodeProxy group
    property NodeProxy name
    property NodeProxy icon
    property NodeProxy description
    property string rarity
    property string effect

    visible: group.visible

    GameText { width: face.width; height: 34; size: 27; node: face.name }
    Item {
        width: face.width
        height: 196

        EffectCard {
            x: 10
            width: 140
            node: face.icon
            rarity: face.rarity
            effect: face.effect
        }
        GameText {
            x: 170
            width: parent.width - x
            height: 186
            wrap: true
            align: Qt.AlignLeft
            node: face.description
        }
    }
}

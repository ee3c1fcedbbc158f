import QtQuick
import Verdona
import "../controls"

// One player on a board; the player's own row stands out.
Panel {
    id: row

    width: 484
    height: 68
    color: (node.traits.player ?? false) ? "#ffe08a" : Theme.paper
    radius: 12
    lip: 4

    GameText { node: row.node.child("rankText"); x: 8; y: 8; width: 104; height: 52; size: 17 }
    GameText { node: row.node.child("nameText"); x: 118; y: 8; width: 184; height: 52; size: 21; align: Text.AlignLeft; outlined: false }
    GameText { node: row.node.child("valueText"); x: 304; y: 8; width: 170; height: 52; size: 21; align: Text.AlignRight }
}

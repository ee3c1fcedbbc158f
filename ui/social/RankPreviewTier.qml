import QtQuick
import Verdona
import "../controls"

// A tier still to be reached and its reward tiles.
NodeItem {
    id: tier

    width: 420
    height: column.height

    Column {
        id: column
        spacing: 6

        GameText { node: tier.node.child("rankText"); width: 400; height: 36; role: Theme.Heading; size: 26; align: Text.AlignLeft }
        Grid {
            columns: 3
            spacing: 6

            NodeRepeater { node: tier.node.child("rewards") }
        }
    }
}

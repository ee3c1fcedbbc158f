import QtQuick
import "../controls"

// A good with its kind, time, inputs and stock.
Well {
    id: info
    height: 128

    GameImage { x: 12; y: 8; width: 88; height: 88; node: info.node.child("GoodsIcon") }
    GameText { x: 6; y: 94; width: 100; height: 26; role: Theme.Label; node: info.node.child("StorageStatus") }
    Column {
        x: 116
        y: 8
        width: info.width - 130

        GameText { width: parent.width; height: 30; size: 22; align: Text.AlignLeft; node: info.node.child("Name") }
        GoodsFact { node: info.node.child("TypeTxt") }
        GoodsFact { node: info.node.child("Time") }
        Row {
            topPadding: 5
            spacing: 14

            NodeRepeater { node: info.node.child("SpawnedCosts"); delegate: GameText { required node; size: 21 } }
        }
    }
}

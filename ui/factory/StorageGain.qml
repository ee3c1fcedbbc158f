import QtQuick
import Verdona
import "../controls"

// What one good gains by the next storage level.
Well {
    id: gain
    height: 74

    GameImage { x: 7; y: 3; width: 54; height: 54; node: gain.node.child("GoodsIcon") }
    GameText { x: 2; y: 50; width: 64; height: 20; role: Theme.Label; size: 15; node: gain.node.child("StorageStatus") }
    GameText { x: 68; y: 10; width: 154; height: 24; size: 17; align: Text.AlignLeft; node: gain.node.child("GoodsName") }
    Well { x: 66; y: 38; width: 156; height: 26; radius: 9; color: Theme.night }
    GameText { x: 71; y: 38; width: 146; height: 26; role: Theme.Label; size: 16; node: gain.node.child("StorageUpgradeInfo") }
}

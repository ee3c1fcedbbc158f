import QtQuick
import "../controls"

NodeItem {
    id: counter

    GameText { node: counter.node.child("fpsText"); x: 6; y: Theme.topBarHeight; role: Theme.Label; size: 15; baseColor: Theme.gold }
}

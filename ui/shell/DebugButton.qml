import QtQuick
import "../controls"

NodeItem {
    id: view

    IconButton { node: view.node.child("debugButton"); x: 2; y: 762; icon: "icons/wrench" }
}

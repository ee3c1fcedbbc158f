import QtQuick
import Verdona

// One item for each child of a node, within a Row, Column or Grid. By default each child is shown
// through its own view; otherwise write `delegate: MyRow { required node }`.
Repeater {
    property NodeProxy node: Bridge.blank

    model: node.children
    delegate: NodeView {
        required node
    }
}

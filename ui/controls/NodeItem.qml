import QtQuick
import Verdona

// A plain item that shows and hides, fades and moves with its node.
NodeBase {
    visible: node.visible
}

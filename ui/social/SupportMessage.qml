import QtQuick
import Verdona
import "../controls"

// A message of the help-desk conversation; the support team's stand on the left.
Panel {
    id: message

    readonly property bool fromSupport: node.traits.support ?? false

    x: fromSupport ? 0 : 40
    width: 350
    height: body.implicitHeight + 44
    color: fromSupport ? "#d9f5ef" : Theme.paper
    radius: 12
    lip: 4

    GameText { node: message.node.child("author"); x: 12; y: 6; width: parent.width - 24; height: 22; size: 15; align: Text.AlignLeft }
    GameText { id: body; node: message.node.child("body"); x: 12; y: 30; width: parent.width - 24; wrap: true; size: 18; align: Text.AlignLeft }
}

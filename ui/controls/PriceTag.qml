import QtQuick
import Verdona

// An amount on a dark pill, with its currency's picture at the left.
NodeItem {
    id: tag
    property string icon
    property string text: node.text
    property color color: Theme.trough

    implicitWidth: label.implicitWidth + (icon ? height + 18 : 24)
    implicitHeight: 36

    Plate {
        anchors { fill: parent; leftMargin: tag.icon ? 8 : 0; topMargin: 2; bottomMargin: 2 }
        color: tag.color
        radius: height / 2
        outline: 2.5
    }
    Sprite {
        width: tag.height
        height: tag.height
        name: tag.icon
    }
    GameText {
        id: label
        anchors { fill: parent; leftMargin: tag.icon ? tag.height + 4 : 12; rightMargin: 12 }
        role: Theme.Label
        size: tag.height * 0.53
        sheet: tag.node.sheet
        text: tag.text
        baseColor: tag.node.colored ? tag.node.color : Theme.white
    }
}

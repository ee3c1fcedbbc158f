import QtQuick
import Verdona

// Scrolls what it holds, by wheel or drag. Give it one Column, Row or Grid.
NodeItem {
    id: scroll
    default property alias content: holder.data
    property bool horizontal: false
    // Free room after the content.
    property real padding: 0
    readonly property alias flickable: flick

    function follow() {
        const place = node.target.rectIn(holder);
        const room = horizontal ? flick.contentWidth - width : flick.contentHeight - height;
        const centred = horizontal ? place.x + (place.width - width) / 2 : place.y + (place.height - height) / 2;
        const position = Math.max(0, Math.min(room, node.target.exists ? centred : room * node.value));
        if (horizontal)
            flick.contentX = position;
        else
            flick.contentY = position;
    }

    Flickable {
        id: flick
        anchors.fill: parent
        clip: true
        contentWidth: holder.width
        contentHeight: holder.height
        flickableDirection: scroll.horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
        boundsBehavior: Flickable.DragOverBounds

        Item {
            id: holder
            width: scroll.horizontal ? childrenRect.x + childrenRect.width + scroll.padding : scroll.width
            height: scroll.horizontal ? scroll.height : childrenRect.y + childrenRect.height + scroll.padding
        }
    }
    Rectangle {
        visible: !scroll.horizontal && flick.contentHeight > scroll.height + 1
        x: parent.width - 6
        y: flick.visibleArea.yPosition * scroll.height
        width: 4
        height: flick.visibleArea.heightRatio * scroll.height
        radius: 2
        color: Qt.alpha(Theme.ink, 0.35)
    }
    // New content needs a moment to find its size.
    Timer {
        id: settle
        interval: 30
        running: scroll.node.target.exists || scroll.node.value > 0
        onTriggered: scroll.follow()
    }
    Connections {
        target: scroll.node
        function onScrollRequested() { settle.restart(); }
    }
}

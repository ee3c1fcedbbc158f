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

    // A request waits until what it scrolls to has its place: rows made in the same frame as the
    // request are laid out a little later, and each change of the content's size looks again.
    property bool pending: false

    function request() {
        pending = true;
        follow();
    }

    function follow() {
        if (!pending)
            return;
        const place = node.target.rectIn(holder);
        const extent = horizontal ? holder.width : holder.height;
        const reach = horizontal ? place.x + place.width : place.y + place.height;
        const room = horizontal ? flick.contentWidth - width : flick.contentHeight - height;
        if (node.target.exists ? place.width === 0 || place.height === 0 || reach > extent : room <= 0)
            return;
        const centred = horizontal ? place.x + (place.width - width) / 2 : place.y + (place.height - height) / 2;
        const position = Math.max(0, Math.min(room, node.target.exists ? centred : room * node.value));
        if (horizontal)
            flick.contentX = position;
        else
            flick.contentY = position;
        pending = false;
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
    Connections {
        target: scroll.node
        function onScrollRequested() { scroll.request(); }
    }
    Connections {
        target: flick
        function onContentHeightChanged() { scroll.follow(); }
        function onContentWidthChanged() { scroll.follow(); }
    }
    Component.onCompleted: if (node.target.exists || node.value > 0) request()
}

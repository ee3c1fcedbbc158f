import QtQuick
import "../../controls"

// A group of the rank-up that fades in once its node shows.
NodeItem {
    id: group

    default property alias content: column.data

    x: 60
    width: 420
    height: column.height

    Column {
        id: column
        width: parent.width
        spacing: 8
        opacity: group.visible ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 250 } }
    }
}

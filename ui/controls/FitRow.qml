import QtQuick

// A centred row of tiles that shrinks to the width it is given when the logic hands it more tiles
// than fit, rather than sticking out of its frame.
Item {
    default property alias content: tiles.data
    property alias spacing: tiles.spacing

    height: tiles.height * tiles.scale

    Row {
        id: tiles
        anchors.horizontalCenter: parent.horizontalCenter
        transformOrigin: Item.Top
        scale: width > 0 ? Math.min(1, parent.width / width) : 1
    }
}

import QtQuick
import Verdona
import "../controls"

// Says why the factory or the depot cannot be entered; what it holds stands below the picture.
Item {
    id: notice
    default property alias content: details.data
    property string place
    property string title
    property string mark: "icons/lock"

    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: Qt.alpha(Theme.ink, 0.4) }
    MouseArea { anchors.fill: parent }
    Panel {
        x: 50
        y: Theme.pageTop + 50
        width: 440
        height: details.height + 70
        radius: 28
        color: Theme.places[notice.place].panel

        Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: -28; width: 300; color: Theme.places[notice.place].accent; text: notice.title }
        Column {
            id: details
            x: 24
            y: 42
            width: 392
            spacing: 12

            Sprite {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 160
                height: 160
                name: "buildings/" + notice.place

                Sprite { x: 110; y: 100; width: 60; height: 60; name: notice.mark }
            }
        }
    }
}

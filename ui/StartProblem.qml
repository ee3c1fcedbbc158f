import QtQuick

// Says why the game cannot start, in the player's language, with the error report beneath. It needs
// nothing but Qt, since anything else may be what failed. For a damaged save it offers the newest
// sound backup in its place.
Rectangle {
    id: notice
    property string heading
    property string problem
    property string restoreLabel: "Restore the backup"
    property string quitLabel: "Quit"
    property bool backupOffered: false
    property bool restoreChosen: false

    width: 480
    height: backupOffered ? 320 : 240
    color: "#fff6e0"

    Column {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; verticalCenterOffset: notice.backupOffered ? -36 : 0; margins: 24 }
        spacing: 12

        Text {
            width: parent.width
            color: "#2b1d3a"
            font { family: "Quicksand"; pixelSize: 20; bold: true }
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: notice.heading
        }
        Text {
            width: parent.width
            color: "#6b5a7a"
            font { family: "Quicksand"; pixelSize: 14 }
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: notice.problem
        }
    }

    Row {
        id: choices
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: notice.backupOffered ? 24 : 0 }
        height: notice.backupOffered ? 48 : 0
        visible: notice.backupOffered
        spacing: 16

        Repeater {
            model: [{ "label": notice.restoreLabel, "restore": true }, { "label": notice.quitLabel, "restore": false }]
            delegate: Rectangle {
                required property var modelData
                width: 190
                height: 48
                radius: 12
                color: modelData.restore ? "#4caf50" : "#f5453f"
                border { color: "#2b1d3a"; width: 3 }

                Text {
                    anchors.centerIn: parent
                    color: "white"
                    font { family: "Quicksand"; pixelSize: 18; bold: true }
                    text: parent.modelData.label
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        notice.restoreChosen = parent.modelData.restore
                        Qt.quit()
                    }
                }
            }
        }
    }
}

import QtQuick

// Says why the game cannot start. It needs nothing but Qt, since anything else may be what failed.
// For a damaged save it offers the newest sound backup in its place.
Rectangle {
    id: notice
    property string problem
    property bool backupOffered: false
    property bool restoreChosen: false

    width: 480
    height: backupOffered ? 300 : 200
    color: "#fff6e0"

    Text {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: choices.top; margins: 24 }
        color: "#2b1d3a"
        font { family: "Quicksand"; pixelSize: 18; bold: true }
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: notice.problem
    }

    Row {
        id: choices
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: notice.backupOffered ? 24 : 0 }
        height: notice.backupOffered ? 48 : 0
        visible: notice.backupOffered
        spacing: 16

        Repeater {
            model: [{ "label": "Restore the backup", "restore": true }, { "label": "Quit", "restore": false }]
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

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
    // As tall as its words need, for a long report or a long path, and never shorter than before.
    height: Math.max(backupOffered ? 320 : 240, content.height + 2 * content.margin)
    color: "#fff6e0"

    Column {
        id: content
        readonly property real margin: 24
        x: margin
        width: parent.width - 2 * margin
        anchors.verticalCenter: parent.verticalCenter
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
        // Room between the words and the choices.
        Item {
            width: 1
            height: 12
            visible: notice.backupOffered
        }
        Row {
            id: choices
            anchors.horizontalCenter: parent.horizontalCenter
            visible: notice.backupOffered
            spacing: 16

            Repeater {
                model: [{ "label": notice.restoreLabel, "restore": true }, { "label": notice.quitLabel, "restore": false }]
                delegate: Rectangle {
                    required property var modelData
                    // Each as wide as its label needs, both within the notice.
                    width: Math.min(Math.max(190, label.implicitWidth + 32), (content.width - choices.spacing) / 2)
                    height: Math.max(48, label.height + 16)
                    radius: 12
                    color: modelData.restore ? "#4caf50" : "#f5453f"
                    border { color: "#2b1d3a"; width: 3 }

                    Text {
                        id: label
                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, parent.width - 24)
                        color: "white"
                        font { family: "Quicksand"; pixelSize: 18; bold: true }
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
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
}

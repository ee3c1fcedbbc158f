import QtQuick

// Says why the game cannot start. It needs nothing but Qt, since anything else may be what failed.
Rectangle {
    id: notice
    property string problem

    width: 480
    height: 200
    color: "#fff6e0"

    Text {
        anchors { fill: parent; margins: 24 }
        color: "#2b1d3a"
        font { family: "Quicksand"; pixelSize: 18; bold: true }
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: notice.problem
    }
}

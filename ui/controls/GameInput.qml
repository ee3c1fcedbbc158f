import QtQuick
import Verdona

// A field that the player types into.
NodeItem {
    id: field
    property string hint
    // Shows dots in place of what is typed.
    property bool secret: false

    implicitWidth: 360
    implicitHeight: 52

    Plate {
        anchors.fill: parent
        radius: 12
        lip: -3
        outlineColor: editor.activeFocus ? Theme.blue : Theme.ink
    }
    TextInput {
        id: editor
        anchors.fill: parent
        padding: 13
        clip: true
        color: Theme.ink
        font { family: "Quicksand"; pixelSize: 19; bold: true }
        wrapMode: field.height > 70 ? TextInput.Wrap : TextInput.NoWrap
        maximumLength: 2000
        echoMode: field.secret ? TextInput.Password : TextInput.Normal
        text: field.node.text
        onTextEdited: field.node.type(text)
    }
    GameText {
        x: 14
        y: 14
        width: parent.width - 28
        visible: editor.text === ""
        align: Qt.AlignLeft
        baseColor: Theme.grey
        text: field.hint
    }
}

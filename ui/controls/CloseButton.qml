import QtQuick

// The red cross of a window; absent when the window has no close button.
GameButton {
    visible: node.exists && node.visible
    width: 50
    height: 50
    tone: Theme.Red
    icon: "icons/close"
    text: ""
}

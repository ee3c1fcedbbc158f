import QtQuick

// Makes an item throb now and then: `Pulse on scale { running: button.visible }`.
SequentialAnimation {
    loops: Animation.Infinite
    alwaysRunToEnd: true

    NumberAnimation { to: 1.08; duration: 260; easing.type: Easing.OutQuad }
    NumberAnimation { to: 1; duration: 260; easing.type: Easing.InQuad }
    PauseAnimation { duration: 900 }
}

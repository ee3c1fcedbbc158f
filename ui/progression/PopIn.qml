import QtQuick

// A card's entrance on a level's window: it grows from small and overshoots a little.
NumberAnimation {
    from: 0.3
    to: 1
    duration: 260
    easing.type: Easing.OutBack
}

/*
 * Supplies the QML source of the reference windows as text, for callers to load into a component
 * of their own. Nothing is parsed here, so a mistake in the markup shows only when a component
 * loads it.
 */
#include "Floor.h"

namespace bench {

// Bar `index` takes 800 + 150 * index ms, from 800 for the first to 1850 for the eighth, so they
// wrap at different moments.
QByteArray FloorView(Floor floor) {
    if (floor == Floor::Bare) {
        return "import QtQuick\nRectangle { color: '#1b1226' }\n";
    }
    // Laid out on the game's stage of 540 x 960 and scaled with the window, as the game is.
    return R"(import QtQuick
Rectangle {
    color: '#1b1226'
    Item {
        width: 540
        height: 960
        scale: Math.min(parent.width / 540, parent.height / 960)
        transformOrigin: Item.TopLeft
        Column {
            x: 50
            y: 200
            spacing: 30
            Repeater {
                model: 8
                Rectangle {
                    required property int index
                    width: 440
                    height: 34
                    radius: 12
                    color: '#3a2a4a'
                    Rectangle {
                        height: parent.height
                        radius: 12
                        color: '#5fbf4a'
                        NumberAnimation on width {
                            from: 24; to: 440; duration: 800 + 150 * index; loops: Animation.Infinite
                        }
                    }
                }
            }
        }
    }
}
)";
}

} // namespace bench

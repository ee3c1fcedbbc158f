import QtQuick
import Verdona

// A pulse, as `Pulse` on the scale of an item made of pictures, that in software draws the item
// again only in the frames where one of its pictures takes another size or pixel:
// `SteppedPulse { target: button; running: button.visible }`.
ScaleSteps {
    property alias running: pulse.running

    Pulse on scale { id: pulse }
}

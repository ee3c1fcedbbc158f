import QtQuick
import "../controls"

// A change of an amount in the top bar, under the amount. It stays on the bar's edge, clear of
// the title of a window below.
GameText {
    required property Item under
    x: under.x + (under.width - width) / 2 + 12
    y: Theme.topBarHeight - 22
    role: Theme.Amount
    size: 20
}

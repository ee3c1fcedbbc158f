import QtQuick
import Verdona
import "../controls"

// A window's buttons to the privacy policy and the terms of use.
Row {
    id: row
    property NodeProxy window
    spacing: Theme.gap

    component Link: GameButton {
        width: (row.width - row.spacing) / 2
        height: 52
        size: 17
        tone: Theme.Teal
    }

    Link { node: row.window.child("privacyButton"); text: Theme.term("Privacy Policy") }
    Link { node: row.window.child("termsButton"); text: Theme.term("Terms of Use") }
}

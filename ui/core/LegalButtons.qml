import QtQuick
import Verdona
import "../controls"

// A window's buttons to the privacy policy and the terms of use.
Row {
    id: row
    property NodeProxy window
    spacing: Theme.gap

    LegalLink { width: (row.width - row.spacing) / 2; node: row.window.child("privacyButton"); text: Theme.term("Privacy Policy") }
    LegalLink { width: (row.width - row.spacing) / 2; node: row.window.child("termsButton"); text: Theme.term("Terms of Use") }
}

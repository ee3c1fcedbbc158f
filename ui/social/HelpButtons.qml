import QtQuick
import Verdona
import "../controls"

// The main screen's help button, and the support team's answer waiting beside it.
NodeItem {
    id: holder

    IconButton {
        x: 8
        y: 734
        width: 44
        height: 44
        node: holder.node.child("faqButton")
        icon: "icons/help"
    }
    // The answer shows only while one waits, so it is made once one first does.
    OnceShown {
        id: waiting
        readonly property NodeProxy node: holder.node.child("helpbutton")
        shown: node.visible
        sourceComponent: IconButton {
            id: answer
            x: 58
            y: 732
            width: 48
            height: 48
            node: waiting.node
            icon: "icons/mail"
            SteppedPulse { target: answer; running: answer.visible }

            Badge { x: 30; y: -4; height: 22; node: holder.node.child("ctaCount") }
        }
    }
}

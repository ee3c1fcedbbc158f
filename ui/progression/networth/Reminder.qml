import QtQuick
import "../../controls"

NodeItem {
    id: reminder

    GameButton {
        id: button
        node: reminder.node.child("reminderButton")
        x: Theme.width - width - 12
        y: Theme.pageBottom - height - 20
        width: 280
        height: 54
        size: 18
        tone: Theme.Gold
        icon: "icons/city_hall"
        text: Theme.term("Networth Reminder")
        Pulse on scale { running: button.visible }
    }
}

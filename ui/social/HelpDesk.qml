import QtQuick
import Verdona
import "../controls"

GamePopup {
    id: popup
    title: Theme.term(popup.node.traits.mode === "conversation" ? "HelpDeskSupportTitle" : "HelpDeskFaqTitle")
    tone: popup.node.traits.mode === "conversation" ? Theme.Teal : Theme.Purple

    Well {
        visible: popup.node.child("faqList").visible
        width: popup.innerWidth
        height: 520

        GameScroll {
            anchors { fill: parent; margins: 12 }

            Column {
                spacing: 14

                NodeRepeater {
                    node: popup.node.child("faqList")
                    delegate: FaqSection { required node }
                }
            }
        }
    }
    Column {
        visible: popup.node.child("faqView").visible
        spacing: 12

        GameText { node: popup.node.child("questionText"); width: popup.innerWidth; role: Theme.Heading; size: 26; wrap: true }
        Well {
            width: popup.innerWidth
            height: Math.min(answer.implicitHeight, 360) + 28

            GameText { id: answer; node: popup.node.child("answerText"); x: 14; y: 14; width: parent.width - 28; wrap: true; align: Text.AlignLeft }
        }
        GameButton { node: popup.node.child("backButton"); anchors.horizontalCenter: parent.horizontalCenter; tone: Theme.Grey; icon: "icons/arrow_left"; text: Theme.term("HelpDeskBack") }
    }
    Column {
        visible: popup.node.child("conversation").visible
        spacing: 12

        Well {
            width: popup.innerWidth
            height: 400

            GameText { node: popup.node.child("emptyText"); anchors.centerIn: parent; width: parent.width - 40; wrap: true; text: Theme.term("HelpDeskEmpty") }
            GameScroll {
                node: popup.node.child("messages")
                anchors { fill: parent; margins: 10 }

                Column {
                    spacing: 8

                    NodeRepeater {
                        node: popup.node.child("messages")
                        delegate: SupportMessage { required node }
                    }
                }
            }
        }
        GameInput { node: popup.node.child("messageInput"); width: popup.innerWidth; height: 110; hint: Theme.term("HelpDeskHint") }
        GameButton { node: popup.node.child("sendButton"); anchors.horizontalCenter: parent.horizontalCenter; icon: "icons/mail"; text: Theme.term("HelpDeskSend") }
    }
    GameButton { node: popup.node.child("contactButton"); anchors.horizontalCenter: parent.horizontalCenter; tone: Theme.Teal; icon: "icons/help"; text: Theme.term("HelpDeskContact") }
}

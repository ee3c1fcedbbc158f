import QtQuick
import Verdona
import "../controls"

GamePopup {
    id: popup
    title: Theme.term("Purchase Complete!")
    tone: Theme.Purple

    PassBenefits { width: popup.innerWidth; owned: true }
}

import QtQuick
import Verdona
import "../../controls"

// A tab of the investments' window that shows one category, or all of them.
GameTab {
    property NodeProxy window
    property int type
    property string name

    node: window.child("filter" + name)
    width: 138
    height: 48
    text: Theme.term(name)
    color: Theme.investmentCategories[type]
    selected: window.traits.filter === type
}

import QtQuick
import Verdona

// Shows a node through the view that the node itself names.
Loader {
    property NodeProxy node: Bridge.blank
    readonly property string view: node ? node.view : ""
    property NodeProxy loadedNode
    property string loadedView

    function reload() {
        if (node === loadedNode && node.view === loadedView)
            return;
        loadedNode = node;
        loadedView = node ? node.view : "";
        if (loadedView)
            setSource(Bridge.viewUrl(loadedView), { node: node });
        else
            setSource("");
    }

    visible: node ? node.visible : false
    onViewChanged: reload()
    onNodeChanged: reload()
    Component.onCompleted: reload()
}

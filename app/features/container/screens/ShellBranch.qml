import QtQuick
import Orvantis

// One tab of the shell with its own stack of pages; it shows only while its tab is the current one.
// The stack is made when the tab is first shown (the router opens the tab's first page then) and kept
// from then on, so opening the shell makes only the tab it opens on. It is made in steps after the
// shell, so the shell and the tab's first page are never made in one go.
Loader {
    id: branch

    required property int index
    readonly property bool current: AppRouter.currentBranch === index

    // By file with initial properties, as an inline component would read this file's ids unbound.
    function make() {
        if (current && status === Loader.Null)
            setSource("ShellBranchStack.qml", { branchIndex: index })
    }

    anchors.fill: parent
    visible: current
    asynchronous: true

    onCurrentChanged: make()
    Component.onCompleted: make()
}

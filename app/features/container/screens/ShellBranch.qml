import QtQuick
import Orvantis

// One tab of the shell with its own stack of pages; it shows only while its tab is the current one.
// The router opens a tab's first page when the tab is first shown.
RouteStack {
    required property int index

    objectName: "branch" + index
    anchors.fill: parent
    visible: AppRouter.currentBranch === index
    navigator: AppRouter.branchNavigator(index)
}

import QtQuick
import Orvantis

// The stack of pages of one tab of the shell.
RouteStack {
    required property int branchIndex

    objectName: "branch" + branchIndex
    navigator: AppRouter.branchNavigator(branchIndex)
}

import QtQuick
import Orvantis

// The app bar that floats over a scrolling list: a transparent 56-high bar with the back control, the
// title and trailing actions. Place it as a ListView's header with
// `headerPositioning: ListView.PullBackHeader`, so it scrolls away and comes back as soon as the user
// scrolls back. The route goes back on `backRequested`.
Item {
    id: root
    signal backRequested

    property string title
    property bool showBackButton: false
    // Shown at the bar's trailing end.
    property alias actions: actionRow.children

    implicitHeight: 56

    AppBarLeading {
        id: leading
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        showBackButton: root.showBackButton
        onBackRequested: root.backRequested()
    }

    AppBarTitle {
        objectName: "title"
        anchors.left: leading.right
        anchors.leftMargin: 16
        anchors.right: actionRow.left
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignLeft
        title: root.title
    }

    Row {
        id: actionRow
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
    }
}

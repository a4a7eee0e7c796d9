import QtQuick
import Orvantis

// The navigation shell: the side drawer on the left, the current tab in a card on the right, and the
// window buttons in the top-right corner. Each tab keeps its own stack of pages; a tab's view is made
// when the tab is first shown and kept from then on.
Rectangle {
    id: root
    objectName: "containerScreen"

    readonly property ContainerCubit cubit: ContainerCubit {
        myUser: AppScope.holders ? AppScope.holders.myUserCubit : null
    }
    readonly property bool drawerExpanded: cubit.state.isDrawerExpanded

    color: Theme.colorScheme.surface

    // The strip above the content moves the window.
    WindowDragArea {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 17
    }

    SideDrawerWidget {
        id: drawer
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.topMargin: 17
        anchors.bottom: parent.bottom
        width: root.drawerExpanded ? 200 : 35
        isExpanded: root.drawerExpanded
        onToggleSidebar: root.cubit.toggleSidebar()

        Behavior on width {
            NumberAnimation { duration: 180; easing.type: Easing.OutCubic }
        }
    }

    Item {
        id: cardArea
        anchors.left: drawer.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 17
        anchors.bottom: parent.bottom

        Rectangle {
            id: card
            objectName: "contentCard"
            anchors.fill: parent
            anchors.margins: 10
            radius: 10
            color: Theme.colorScheme.surface
            clip: true

            Repeater {
                model: 4
                ShellBranch {}
            }
        }

        // Rounds the card's corners over its content: a ring in the shell's colour whose inner edge
        // is the card's outline.
        Rectangle {
            anchors.fill: card
            anchors.margins: -8
            radius: card.radius + 8
            color: "transparent"
            border.width: 8
            border.color: root.color
        }

        // The card's shadow just outside it, one pixel down.
        Rectangle {
            anchors.fill: card
            anchors.leftMargin: -2
            anchors.rightMargin: -2
            anchors.topMargin: -1
            anchors.bottomMargin: -3
            radius: card.radius + 2
            color: "transparent"
            border.width: 2
            border.color: Theme.tints.shadowEdge
        }
    }

    WindowButtons {
        anchors.right: parent.right
        anchors.top: parent.top
    }

    Connections {
        target: root.cubit
        function onSignedOut() {
            AppRouter.go("/login")
        }
    }

    Component.onCompleted: cubit.initialize(root)
    Component.onDestruction: cubit.close()
}

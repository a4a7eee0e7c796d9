import QtQuick
import Orvantis

// The shell's side drawer: the user, the catalogue's entries (a tab's entry shows that tab, the others
// push their route), "Hide Sidebar" and the updater at the bottom.
Rectangle {
    id: root
    objectName: "sideDrawer"
    signal toggleSidebar

    property bool isExpanded: true
    readonly property SideDrawerCubit cubit: SideDrawerCubit {}

    color: Theme.colorScheme.surface
    clip: true

    Column {
        id: top
        width: parent.width

        DrawerHeader {
            width: parent.width
            isExpanded: root.isExpanded
        }

        Repeater {
            model: DrawerMenuModel {
                isExpanded: root.isExpanded
            }

            DrawerMenuItem {
                id: item
                required property string glyph
                required property bool solidIcon
                required property int entryIndex
                required title
                required isExpanded
                objectName: "drawerItem" + entryIndex
                width: parent ? parent.width : 0
                onClicked: DrawerMenuItems.handleNavigation(entryIndex)

                DrawerMenuIcon {
                    anchors.centerIn: parent
                    text: item.glyph
                    solid: item.solidIcon
                    isExpanded: item.isExpanded
                }
            }
        }
    }

    Column {
        anchors.bottom: parent.bottom
        width: parent.width
        bottomPadding: 6

        DrawerMenuItem {
            objectName: "hideSidebarItem"
            width: root.width
            title: "Hide Sidebar"
            isExpanded: root.isExpanded
            onClicked: root.toggleSidebar()

            SidebarToggleIcon {
                anchors.centerIn: parent
                isExpanded: root.isExpanded
            }
        }

        UpdaterWidget {
            width: root.width
            isExpanded: root.isExpanded
        }
    }

    Component.onDestruction: cubit.close()
}

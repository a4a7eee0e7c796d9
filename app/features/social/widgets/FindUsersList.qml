import QtQuick
import Orvantis

// The users found or suggested, with a progress row at the end while more may come. Rows and the
// progress row reach this list through their view: a file with bound components gets no footer made
// on Qt 6.4 ("Component is not ready").
Item {
    id: root

    required property FindUsersCubit cubit
    property bool hasMore: false
    readonly property alias count: list.count

    signal profileRequested(var route)

    ListView {
        id: list
        objectName: "userList"
        anchors.fill: parent
        clip: true
        model: root.cubit.users
        onContentYChanged: root.cubit.listScrolled(contentY - originY, Math.max(0, contentHeight - height))

        delegate: FollowUserCellBloc {
            id: cell
            // The row's roles fill the cell's own properties.
            required user
            required busy
            readonly property FindUsersList owner: ListView.view.parent as FindUsersList

            width: ListView.view.width
            onFollowTapped: cell.owner.cubit.toggleFollow(cell.user.userId)
            onClicked: cell.owner.profileRequested(cell.owner.cubit.profileRoute(cell.user.userId))
        }

        footer: Item {
            id: progressRow
            objectName: "progressRow"
            width: ListView.view.width
            height: visible ? 56 : 0
            visible: (ListView.view.parent as FindUsersList).hasMore

            // Turning only while the row is in view.
            CircularSpinner {
                anchors.centerIn: parent
                width: 24
                height: 24
                visible: progressRow.ListView.view.contentY + progressRow.ListView.view.height > progressRow.y
            }
        }
    }
}

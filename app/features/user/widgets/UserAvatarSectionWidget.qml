import QtQuick
import Orvantis

// The signed-in user's photo (or a placeholder face) above the user's name, at the top of the side
// drawer and of the settings screen. It follows the app-wide user holder.
Item {
    id: root

    // The holder it shows: the app-wide one.
    property MyUserCubit cubit: AppScope.holders ? AppScope.holders.myUserCubit : null
    readonly property string photoUrl: cubit ? cubit.state.photoUrl : ""
    readonly property string name: cubit ? cubit.state.shownName : ""
    readonly property color onSurface: Theme.colorScheme.onSurface

    implicitWidth: Math.max(avatar.width, nameText.implicitWidth)
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: root.width

        Item { width: 1; height: 16 }

        Item {
            id: avatar
            anchors.horizontalCenter: parent.horizontalCenter
            width: 100
            height: 100

            Rectangle {
                objectName: "placeholder"
                anchors.fill: parent
                visible: root.photoUrl === ""
                radius: 50
                color: Theme.colorScheme.secondary

                Text {
                    objectName: "placeholderFace"
                    anchors.centerIn: parent
                    text: "😈"
                    color: "white"
                    font.pixelSize: 50
                }
            }

            RoundedImage {
                objectName: "photo"
                anchors.fill: parent
                visible: root.photoUrl !== ""
                radius: 50
                source: root.photoUrl
            }

            Rectangle {
                objectName: "photoFrame"
                anchors.fill: parent
                visible: root.photoUrl !== ""
                radius: 50
                color: "transparent"
                border.width: 1
                border.color: Qt.rgba(root.onSurface.r, root.onSurface.g, root.onSurface.b, 0.5)
            }
        }

        Item { width: 1; height: 16; visible: nameText.visible }

        Text {
            id: nameText
            objectName: "name"
            width: root.width
            visible: root.name !== ""
            text: root.name
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 1
            elide: Text.ElideRight
            font: Theme.textTheme.bodyMedium.withWeight(400).font
            color: Theme.colorScheme.onPrimary
        }

        Item { width: 1; height: 16 }
    }
}

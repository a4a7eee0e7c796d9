import QtQuick
import QtQuick.Layouts
import Orvantis

// The signed-in user's photo (or a placeholder face) above the user's name, at the top of the side
// drawer and of the settings screen. It follows the app-wide user holder.
Item {
    id: root

    // The holder it shows: the app-wide one.
    property MyUserCubit cubit: AppScope.holders ? AppScope.holders.myUserCubit : null
    readonly property string photoUrl: cubit ? cubit.state.photoUrl : ""
    readonly property string name: cubit ? cubit.state.shownName : ""

    implicitWidth: Math.max(avatar.width, nameText.implicitWidth)
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        width: root.width
        spacing: 0

        Item {
            id: avatar
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.spacing.lg
            Layout.bottomMargin: nameText.visible ? 0 : Theme.spacing.lg
            Layout.preferredWidth: 100
            Layout.preferredHeight: 100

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
                    color: Theme.tints.onBrand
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
                border.color: Theme.tints.faintText
            }
        }

        Text {
            id: nameText
            objectName: "name"
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacing.lg
            Layout.bottomMargin: Theme.spacing.lg
            visible: root.name !== ""
            text: root.name
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 1
            elide: Text.ElideRight
            font: Theme.textTheme.bodyMedium.withWeight(400).font
            color: Theme.colorScheme.onPrimary
        }
    }
}

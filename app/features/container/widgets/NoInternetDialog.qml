import QtQuick
import QtQuick.Controls
import Orvantis

// The alert for a lost network connection. It opens when the connectivity watch asks for it and only
// its button (or Escape) closes it; a tap outside does not.
Popup {
    id: root
    objectName: "noInternetDialog"

    modal: true
    closePolicy: Popup.CloseOnEscape
    anchors.centerIn: Overlay.overlay
    width: 340
    padding: 24

    background: Rectangle {
        radius: 16
        color: Theme.colorScheme.surface
        border.width: 1
        border.color: "#26FFFFFF"
    }

    Overlay.modal: Rectangle {
        color: "#99000000"
    }

    contentItem: Column {
        spacing: 16

        Text {
            objectName: "title"
            width: parent.width
            wrapMode: Text.Wrap
            text: "No Internet Connection"
            font: Theme.textTheme.titleLarge.font
            color: Theme.colorScheme.onSurface
        }

        Text {
            objectName: "message"
            width: parent.width
            wrapMode: Text.Wrap
            text: "Please check your internet connection."
            font: Theme.textTheme.bodyMedium.font
            color: Theme.textTheme.bodyMedium.color
        }

        Item {
            width: parent.width
            height: childrenRect.height

            Text {
                objectName: "okButton"
                anchors.right: parent.right
                padding: 8
                text: "OK"
                font: Theme.textTheme.labelLarge.font
                color: Theme.colorScheme.primary

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.close()
                }
            }
        }
    }

    onClosed: ConnectivityManager.dialogClosed()

    Connections {
        target: ConnectivityManager
        function onDialogShowingChanged() {
            if (ConnectivityManager.isDialogShowing)
                root.open()
            else
                root.close()
        }
    }

    Component.onCompleted: if (ConnectivityManager.isDialogShowing) open()
}

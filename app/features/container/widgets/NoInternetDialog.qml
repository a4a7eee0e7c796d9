import QtQuick
import QtQuick.Templates as T
import Orvantis

// The alert for a lost network connection. It opens when the connectivity watch asks for it and only
// its button (or Escape) closes it; a tap outside does not.
ModalPopup {
    id: root
    objectName: "noInternetDialog"

    closePolicy: T.Popup.CloseOnEscape
    anchors.centerIn: parent
    width: 340
    implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
    padding: Theme.spacing.xxl

    background: Rectangle {
        radius: Theme.radii.lg
        color: Theme.colorScheme.surface
        border.width: 1
        border.color: Theme.tints.divider
    }

    contentItem: Column {
        spacing: Theme.spacing.lg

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

        DialogTextButton {
            objectName: "okButton"
            anchors.right: parent.right
            title: "OK"
            emphasised: true
            labelFont: Theme.textTheme.labelLarge.font
            onClicked: root.close()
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

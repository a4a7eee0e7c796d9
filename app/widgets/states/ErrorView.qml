import QtQuick
import QtQuick.Layouts
import Orvantis

// The error state of a screen's body: a warning sign, the error's text and a "Retry" button.
Item {
    id: root
    objectName: "errorView"
    signal retry

    property string message
    property bool retryable: true
    // The "Retry" button, for a list that moves the keyboard focus itself.
    readonly property alias retryButton: retryButton

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 2 * Theme.spacing.xxl)
        spacing: Theme.spacing.lg

        IconGlyph {
            Layout.alignment: Qt.AlignHCenter
            glyph: "\uf06a"
            size: 48
            color: Theme.colorScheme.error
        }

        Text {
            objectName: "errorText"
            Layout.fillWidth: true
            Layout.maximumWidth: 480
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.message
            font: Theme.textTheme.bodyLarge.font
            color: Theme.colorScheme.onSurface
        }

        MainButton {
            id: retryButton
            objectName: "retryButton"
            Layout.alignment: Qt.AlignHCenter
            visible: root.retryable
            title: "Retry"
            leftPadding: Theme.spacing.xxxl
            rightPadding: Theme.spacing.xxxl
            topPadding: 10
            bottomPadding: 10
            onClicked: root.retry()
        }
    }
}

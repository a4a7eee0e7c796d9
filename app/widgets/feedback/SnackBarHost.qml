import QtQuick
import QtQuick.Layouts
import Orvantis

// Where a screen's short notices show: a bar at the bottom of its parent that goes away by itself after
// a few seconds, with an optional action ("Retry", "Undo"). A new notice replaces the one on show.
Item {
    id: root
    objectName: "snackBar"
    signal actionTriggered

    readonly property alias text: label.text
    readonly property alias actionText: action.title
    property bool shown: false
    property int duration: 4000
    // The theme's snack-bar colours ("backgroundColor", "actionTextColor", "contentTextColor").
    readonly property var snackTheme: Theme.snackBar
    // The bar's fill: the theme's, unless a notice asks for another (an error's, a success's).
    property color barColor: snackTheme.backgroundColor

    function show(message, actionLabel) {
        label.text = message
        action.title = actionLabel === undefined ? "" : actionLabel
        shown = true
        hideTimer.restart()
    }

    function dismiss() {
        shown = false
        hideTimer.stop()
    }

    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    anchors.margins: Theme.spacing.lg
    height: bar.height
    z: 100
    visible: opacity > 0
    opacity: shown ? 1 : 0
    Accessible.role: Accessible.AlertMessage
    Accessible.name: label.text

    Behavior on opacity { NumberAnimation { duration: 180 } }

    Timer {
        id: hideTimer
        interval: root.duration
        onTriggered: root.shown = false
    }

    Rectangle {
        id: bar
        width: parent.width
        height: row.implicitHeight + 2 * Theme.spacing.sm
        radius: Theme.radii.sm
        color: root.barColor
        transform: Translate { y: root.shown ? 0 : 12; Behavior on y { NumberAnimation { duration: 180 } } }

        TapHandler {
            onTapped: root.dismiss()
        }

        RowLayout {
            id: row
            anchors.fill: parent
            anchors.leftMargin: Theme.spacing.lg
            anchors.rightMargin: Theme.spacing.sm
            spacing: Theme.spacing.sm

            Text {
                id: label
                objectName: "snackBarText"
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacing.xs
                Layout.bottomMargin: Theme.spacing.xs
                wrapMode: Text.Wrap
                font: Theme.textTheme.bodyMedium.font
                color: Theme.colorScheme.onPrimary
            }

            DialogTextButton {
                id: action
                objectName: "snackBarAction"
                visible: title.length > 0
                onClicked: {
                    root.dismiss()
                    root.actionTriggered()
                }
            }
        }
    }
}

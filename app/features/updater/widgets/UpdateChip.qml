import QtQuick
import QtQuick.Controls.Basic
import Orvantis

// The update control's chip: an icon (a progress ring while downloading) and, when the drawer is
// expanded, the label; its tooltip explains what a press does.
ButtonBase {
    id: root

    property appUpdateState updateState
    property bool isExpanded: true

    readonly property color accent: updateState.isError ? Theme.colorScheme.error
                                  : updateState.isReadyToInstall ? Theme.colorScheme.secondaryContainer
                                  : Theme.colorScheme.primary

    text: updateState.label
    Accessible.description: updateState.tooltip
    implicitWidth: isExpanded ? 184 : 35
    implicitHeight: 36
    leftInset: isExpanded ? 8 : 2
    rightInset: isExpanded ? 8 : 2

    background: Rectangle {
        radius: height / 2
        color: Qt.alpha(root.accent, root.down ? 0.34 : root.hovered ? 0.26 : 0.18)
        border.width: 1
        border.color: Qt.alpha(root.accent, 0.55)

        FocusRing {
            visible: root.visualFocus
            controlRadius: parent.radius
        }
    }

    contentItem: Item {
        Row {
            anchors.centerIn: parent
            spacing: 8

            Item {
                width: 16
                height: 16
                anchors.verticalCenter: parent.verticalCenter

                ProgressRing {
                    objectName: "downloadProgress"
                    anchors.centerIn: parent
                    width: 15
                    height: 15
                    strokeWidth: 2
                    visible: root.updateState.isDownloading && root.updateState.progress >= 0
                    value: root.updateState.progress
                    color: Theme.colorScheme.onSurface
                }

                CircularSpinner {
                    anchors.centerIn: parent
                    width: 15
                    height: 15
                    strokeWidth: 2
                    visible: root.updateState.isDownloading && root.updateState.progress < 0
                }

                IconGlyph {
                    anchors.centerIn: parent
                    visible: !root.updateState.isDownloading
                    glyph: root.updateState.isError ? "\uf071" : root.updateState.isReadyToInstall ? "\uf058" : "\uf0ab"
                    size: 14
                    color: root.accent
                }
            }

            Text {
                objectName: "chipLabel"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.isExpanded
                text: root.updateState.label
                font: Theme.textTheme.bodyMedium.withSize(12).withWeight(500).font
                color: Theme.colorScheme.onSurface
            }
        }

        ToolTip {
            objectName: "chipTooltip"
            visible: root.hovered
            delay: 400
            text: root.updateState.tooltip
            padding: Theme.spacing.sm
            contentItem: Text {
                text: root.updateState.tooltip
                font: Theme.textTheme.bodyMedium.withSize(12).font
                color: Theme.colorScheme.onSurface
                wrapMode: Text.Wrap
            }
            background: Rectangle {
                radius: Theme.radii.sm
                color: Theme.tints.sunkenSurface
                border.width: 1
                border.color: Theme.tints.border
            }
        }
    }
}

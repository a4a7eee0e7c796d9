import QtQuick
import QtQuick.Controls.Basic
import Orvantis

// The update control's chip: an icon (a progress ring while downloading) and, when the drawer is
// expanded, the label; its tooltip explains what a press does.
Item {
    id: root
    signal pressed

    property appUpdateState updateState
    property bool isExpanded: true

    readonly property color accent: updateState.isError ? Theme.colorScheme.error
                                  : updateState.isReadyToInstall ? Theme.colorScheme.secondaryContainer
                                  : Theme.colorScheme.primary

    implicitWidth: isExpanded ? 184 : 35
    implicitHeight: 36

    Rectangle {
        id: pill
        anchors.fill: parent
        anchors.leftMargin: root.isExpanded ? 8 : 2
        anchors.rightMargin: root.isExpanded ? 8 : 2
        radius: height / 2
        color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, mouse.pressed ? 0.34 : mouse.containsMouse ? 0.26 : 0.18)
        border.width: 1
        border.color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.55)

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

        MouseArea {
            id: mouse
            objectName: "chipArea"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: root.updateState.isDownloading ? Qt.ArrowCursor : Qt.PointingHandCursor
            onClicked: root.pressed()
        }

        ToolTip {
            objectName: "chipTooltip"
            visible: mouse.containsMouse
            delay: 400
            text: root.updateState.tooltip
            padding: 8
            contentItem: Text {
                text: root.updateState.tooltip
                font: Theme.textTheme.bodyMedium.withSize(12).font
                color: Theme.colorScheme.onSurface
                wrapMode: Text.Wrap
            }
            background: Rectangle {
                radius: 8
                color: Qt.darker(Theme.colorScheme.surface, 1.4)
                border.width: 1
                border.color: Qt.rgba(1, 1, 1, 0.12)
            }
        }
    }
}

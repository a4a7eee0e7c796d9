import QtQuick
import QtQuick.Layouts
import Orvantis

// A modal panel that rises from the bottom edge with a head row (its title and a close button) above
// its content. Dragging the head resizes it between `minimumFraction` and `maximumFraction` of the
// window's height; each opening starts at `initialFraction`. The content fills the rest (a list there
// scrolls by itself).
ModalPopup {
    id: root

    property string title
    property real initialFraction: 0.8
    property real minimumFraction: 0.5
    property real maximumFraction: 0.95
    property real fraction: initialFraction
    default property alias content: body.data

    readonly property real windowHeight: parent ? parent.height : 0

    padding: 0
    width: parent ? parent.width : 0
    height: windowHeight * fraction
    x: 0
    y: windowHeight - height

    onAboutToShow: fraction = initialFraction

    enter: Transition {
        NumberAnimation { property: "y"; from: root.windowHeight; to: root.windowHeight - root.height; duration: 220; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "y"; to: root.windowHeight; duration: 160; easing.type: Easing.InCubic }
    }

    background: Rectangle {
        color: Theme.colorScheme.surface
        radius: Theme.radii.lg

        // Square bottom corners: only the top of the sheet is rounded.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: parent.radius
            color: parent.color
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            id: head
            objectName: "sheetHead"
            Layout.fillWidth: true
            implicitHeight: headRow.implicitHeight + 2 * Theme.spacing.md

            Rectangle {
                objectName: "sheetHandle"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.topMargin: Theme.spacing.sm
                width: 36
                height: 4
                radius: 2
                color: Theme.tints.strongBorder
            }

            RowLayout {
                id: headRow
                anchors.fill: parent
                anchors.leftMargin: Theme.spacing.xl
                anchors.rightMargin: Theme.spacing.md
                anchors.topMargin: Theme.spacing.md
                spacing: Theme.spacing.md

                Text {
                    objectName: "sheetTitle"
                    Layout.fillWidth: true
                    text: root.title
                    elide: Text.ElideRight
                    font: Theme.textTheme.titleMedium.withWeight(Font.Bold).font
                    color: Theme.colorScheme.onSurface
                }

                IconButton {
                    objectName: "sheetClose"
                    text: "Close"
                    glyph: "\uf00d"
                    onClicked: root.close()
                }
            }

            // The head moves with the pointer: the sheet's top follows it within the allowed heights.
            DragHandler {
                id: drag
                objectName: "sheetDrag"
                target: null
                xAxis.enabled: false
                cursorShape: Qt.SizeVerCursor
                property real startFraction
                onActiveChanged: if (drag.active) drag.startFraction = root.fraction
                onTranslationChanged: {
                    if (drag.active && root.windowHeight > 0)
                        root.fraction = Math.max(root.minimumFraction, Math.min(root.maximumFraction,
                                                 drag.startFraction - drag.translation.y / root.windowHeight))
                }
            }
        }

        Item {
            id: body
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}

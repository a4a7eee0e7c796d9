import QtQuick
import Orvantis

// The app's modal dialog: a rounded card over the dimmed window with a title (after an optional icon
// glyph), the content, which scrolls when it is taller than the window allows, and the actions in a row
// at the end. Escape closes it and focus returns where it was.
ModalPopup {
    id: root

    property string title
    // A glyph of the icon font before the title, or none.
    property string titleGlyph
    property real preferredWidth: 420
    default property alias content: body.data
    property alias actions: actionRow.children

    anchors.centerIn: parent
    width: Math.min(preferredWidth, parent ? parent.width - 48 : preferredWidth)
    implicitHeight: contentHeight + topPadding + bottomPadding
    padding: Theme.spacing.xxl

    background: Rectangle {
        radius: Theme.radii.xl
        color: Theme.tints.raisedSurface
        border.width: 1
        border.color: Theme.tints.border
    }

    Column {
        width: parent.width
        spacing: Theme.spacing.xl

        Row {
            spacing: Theme.spacing.sm

            IconGlyph {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.titleGlyph.length > 0
                glyph: root.titleGlyph
                size: 18
                color: Theme.colorScheme.primary
            }

            Text {
                objectName: "dialogTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: root.title
                font: Theme.textTheme.titleSmall.font
                color: Theme.colorScheme.onSurface
            }
        }

        Flickable {
            width: parent.width
            height: Math.min(body.implicitHeight, root.parent ? root.parent.height * 0.6 : body.implicitHeight)
            contentHeight: body.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: body
                width: parent.width
                spacing: Theme.spacing.sm
            }
        }

        Row {
            id: actionRow
            anchors.right: parent.right
            spacing: Theme.spacing.sm
        }
    }
}

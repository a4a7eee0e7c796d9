import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Orvantis

// The app's modal dialog: a rounded card over the dimmed window with a title (after an optional icon
// glyph), the content, which scrolls when it is taller than the window allows, and the actions in a row
// at the end.
Popup {
    id: root

    property string title
    // A glyph of the icon font before the title, or none.
    property string titleGlyph
    property real preferredWidth: 420
    default property alias content: body.data
    property alias actions: actionRow.children

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(preferredWidth, parent ? parent.width - 48 : preferredWidth)
    modal: true
    focus: true
    padding: 24

    T.Overlay.modal: Rectangle {
        color: "#99000000"
    }

    background: Rectangle {
        radius: 20
        color: Qt.lighter(Theme.colorScheme.surface, 1.2)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.08)
    }

    Column {
        width: root.availableWidth
        spacing: 20

        Row {
            spacing: 10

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
                spacing: 8
            }
        }

        Row {
            id: actionRow
            anchors.right: parent.right
            spacing: 8
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Orvantis

// The empty state of a screen's body: a quiet line (after an optional glyph) that says there is
// nothing to show.
Item {
    id: root
    objectName: "emptyView"

    property string text
    // A glyph of the icon font above the text, or none.
    property string glyph

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 2 * Theme.spacing.xxl)
        spacing: Theme.spacing.md

        IconGlyph {
            Layout.alignment: Qt.AlignHCenter
            visible: root.glyph.length > 0
            glyph: root.glyph
            size: 36
            color: Theme.tints.mutedText
        }

        Text {
            objectName: "emptyText"
            Layout.fillWidth: true
            Layout.maximumWidth: 480
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.text
            font: Theme.textTheme.bodyLarge.font
            color: Theme.tints.mutedText
        }
    }
}

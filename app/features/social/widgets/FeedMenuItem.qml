import QtQuick
import QtQuick.Layouts
import Orvantis

// An entry of a post's menu that destroys something: a glyph and a label in the error colour.
ButtonBase {
    id: root

    property string glyph

    leftPadding: Theme.spacing.md
    rightPadding: Theme.spacing.lg
    topPadding: Theme.spacing.sm
    bottomPadding: Theme.spacing.sm

    background: Rectangle {
        radius: Theme.radii.sm
        color: root.down ? Theme.tints.pressedOverlay
                         : root.hovered || root.visualFocus ? Theme.tints.hoverOverlay : "transparent"
    }

    contentItem: RowLayout {
        spacing: Theme.spacing.sm

        IconGlyph {
            glyph: root.glyph
            size: 14
            color: Theme.colorScheme.error
        }

        Text {
            text: root.text
            font: Theme.textTheme.bodyMedium.font
            color: Theme.colorScheme.error
        }
    }
}

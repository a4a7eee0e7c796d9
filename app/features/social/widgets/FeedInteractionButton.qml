import QtQuick
import QtQuick.Layouts
import Orvantis

// A glyph and a count in a post's interaction bar. A disabled one only shows its count.
ButtonBase {
    id: root

    property string glyph
    property bool solid: true
    property string count
    property color tint: Theme.colorScheme.onSurface

    padding: Theme.spacing.xs
    leftPadding: Theme.spacing.sm
    rightPadding: Theme.spacing.sm

    background: Rectangle {
        radius: Theme.radii.pill
        color: root.down ? Theme.tints.pressedOverlay : root.hovered && root.enabled ? Theme.tints.hoverOverlay : "transparent"

        FocusRing {
            visible: root.visualFocus
            controlRadius: parent.radius
        }
    }

    contentItem: RowLayout {
        spacing: Theme.spacing.xs

        IconGlyph {
            glyph: root.glyph
            solid: root.solid
            size: 15
            color: root.enabled ? root.tint : Theme.tints.mutedText
        }

        Text {
            objectName: "count"
            text: root.count
            font: Theme.textTheme.bodySmall.font
            color: root.enabled ? root.tint : Theme.tints.mutedText
        }
    }
}

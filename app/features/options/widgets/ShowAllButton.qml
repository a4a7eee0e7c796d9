import QtQuick
import QtQuick.Layouts
import Orvantis

// The "Show all" row of the strategies lists: a flame, "Show all", the number of all trades and a chevron.
ButtonBase {
    id: root

    property int tradeCount: 0
    property bool highlighted: false

    objectName: "showAllButton"
    text: "Show all"
    implicitWidth: 320
    implicitHeight: 40

    background: Rectangle {
        radius: Theme.radii.md
        color: root.highlighted ? Qt.alpha(Theme.colorScheme.primary, 0.1) : "transparent"

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: root.down ? Theme.tints.pressedOverlay : root.hovered ? Theme.tints.hoverOverlay : "transparent"
        }

        FocusRing {
            visible: root.visualFocus
            controlRadius: parent.radius
        }
    }

    contentItem: RowLayout {
        spacing: Theme.spacing.sm

        IconGlyph {
            Layout.leftMargin: Theme.spacing.md
            glyph: "\uf06d"
            size: 16
            color: Theme.colorScheme.primary
        }

        Text {
            text: "Show all"
            font: Theme.textTheme.bodyMedium.withWeight(Font.Bold).font
            color: Theme.colorScheme.onSurface
        }

        Text {
            objectName: "showAllCount"
            Layout.fillWidth: true
            text: "Trades: " + root.tradeCount
            font: Theme.textTheme.bodyMedium.font
            color: Theme.colorScheme.onSurface
        }

        IconGlyph {
            Layout.rightMargin: Theme.spacing.md
            glyph: "\uf054"
            size: 14
            color: Theme.tints.mutedText
        }
    }
}

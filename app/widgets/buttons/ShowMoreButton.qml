import QtQuick
import Orvantis

// A more-or-less toggle: a gradient label and an arrow. It keeps no state: the caller flips its own
// flag on `clicked` and passes the new value back.
ButtonBase {
    id: root

    property string showMoreText
    property string showLessText
    property bool isCollapsed: true
    readonly property string label: isCollapsed ? showMoreText : showLessText

    text: label
    // The flat button sits 20 below what comes before it and keeps 20 free to its right.
    topInset: 20
    rightInset: 20
    topPadding: 20
    rightPadding: 20
    implicitWidth: row.implicitWidth + leftPadding + rightPadding
    implicitHeight: row.implicitHeight + topPadding + bottomPadding

    background: Item {
        Rectangle {
            anchors.fill: parent
            anchors.margins: -Theme.spacing.xs
            radius: Theme.radii.sm
            color: root.down ? Theme.tints.pressedOverlay : root.hovered ? Theme.tints.hoverOverlay : "transparent"

            FocusRing {
                visible: root.visualFocus
                controlRadius: parent.radius
            }
        }
    }

    Row {
        id: row
        objectName: "row"
        x: root.leftPadding + (root.availableWidth - width) / 2
        y: root.topPadding + (root.availableHeight - height) / 2
        spacing: Theme.spacing.xs
        opacity: root.enabled ? 1 : 0.5

        GradientText {
            objectName: "label"
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            font: Theme.textTheme.bodySmall.font
            colors: Theme.gradientColors(GradientType.Primary)
            stops: Theme.gradientStops
        }

        ChevronIcon {
            objectName: "arrow"
            anchors.verticalCenter: parent.verticalCenter
            up: !root.isCollapsed
            color: Theme.gradientColors(GradientType.Primary)[2]
        }
    }
}

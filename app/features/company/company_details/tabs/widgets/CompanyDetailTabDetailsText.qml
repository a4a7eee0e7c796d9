import QtQuick
import Orvantis

// An explanatory text that opens and closes when tapped anywhere on it (mouse, Space or Enter). The
// caller's holder makes the styled text for either state and flips it on `clicked`.
ButtonBase {
    id: root

    property string html
    property bool open: false
    // Text.RichText for texts with a font family of their own (formulas in Courier).
    property int textFormat: Text.StyledText

    text: open ? "Show less" : "Learn more"
    implicitHeight: contentItem.implicitHeight

    background: Rectangle {
        radius: Theme.radii.sm
        color: root.down ? Theme.tints.pressedOverlay : root.hovered ? Theme.tints.hoverOverlay : "transparent"

        FocusRing {
            visible: root.visualFocus
            controlRadius: parent.radius
        }
    }

    contentItem: Text {
        objectName: "detailsText"
        text: root.html
        textFormat: root.textFormat
        wrapMode: Text.Wrap
        font: Theme.textTheme.bodyMedium.font
        color: Theme.textTheme.bodyMedium.color
    }
}

import QtQuick
import Orvantis

// A drawer entry's glyph of the icon font, in the theme's on-primary colour.
Text {
    property bool solid: true
    property bool isExpanded: true

    font.family: "Font Awesome 6 Free"
    font.weight: solid ? Font.Black : Font.Normal
    font.pixelSize: isExpanded ? 14 : 16
    color: Theme.colorScheme.onPrimary
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}

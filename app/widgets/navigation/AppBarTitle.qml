import QtQuick
import Orvantis

// The app bar's title.
Text {
    property string title
    text: title
    horizontalAlignment: Text.AlignHCenter
    elide: Text.ElideRight
    font: Theme.textTheme.bodyLarge.withSize(18).font
    color: Theme.colorScheme.onPrimary
}

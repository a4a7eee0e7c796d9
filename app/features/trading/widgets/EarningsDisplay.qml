import QtQuick
import Orvantis

// The one line of the next earnings date.
Text {
    // " Next earnings date: Mar 05, 2025".
    property string line

    objectName: "nextEarnings"
    text: line
    font: Theme.textTheme.bodyMedium.withSize(16).withWeight(Font.Normal).font
    color: Qt.alpha(Theme.colorScheme.onSurface, 0.5)
}

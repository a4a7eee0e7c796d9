import QtQuick
import Orvantis

// A market row's right part: the figure's label, muted, over its value in the verdict colour (the main
// text colour when the row gives none).
Column {
    id: root

    property string label
    property string value
    property color valueColor: Theme.colorScheme.onSurface

    spacing: 2

    Text {
        objectName: "tileValueLabel"
        anchors.right: parent.right
        text: root.label
        font: Theme.textTheme.bodySmall.font
        color: Theme.tints.mutedText
    }
    Text {
        objectName: "tileValue"
        anchors.right: parent.right
        text: root.value
        font: Theme.textTheme.bodyMedium.withWeight(500).font
        color: root.valueColor
    }
}

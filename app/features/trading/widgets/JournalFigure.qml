import QtQuick
import QtQuick.Layouts
import Orvantis

// One figure of a trades log card: a small grey label over its value in bold.
ColumnLayout {
    id: root

    property alias label: labelText.text
    property alias value: valueText.text
    property alias valueColor: valueText.color
    // The value's object name, for tests.
    property string valueName

    // The label is never cut: the card gives the figures at least their labels' widths.
    Layout.minimumWidth: labelText.implicitWidth
    spacing: Theme.spacing.xxs

    Text {
        id: labelText
        objectName: "figureLabel"
        Layout.fillWidth: true
        font: Theme.textTheme.bodySmall.font
        color: Theme.tints.mutedText
    }
    Text {
        id: valueText
        objectName: root.valueName
        Layout.fillWidth: true
        elide: Text.ElideRight
        font: Theme.textTheme.bodyMedium.withWeight(Font.Bold).font
        color: Theme.colorScheme.onSurface
    }
}

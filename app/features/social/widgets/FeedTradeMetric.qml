import QtQuick
import QtQuick.Layouts
import Orvantis

// One figure of a shared trade: a small grey label above a bold value.
ColumnLayout {
    id: root

    property string label
    property string value
    property color valueColor: Theme.colorScheme.onSurface

    spacing: Theme.spacing.xxs

    Text {
        text: root.label
        font: Theme.textTheme.labelSmall.font
        color: Theme.tints.mutedText
    }

    Text {
        text: root.value
        font: Theme.textTheme.bodyMedium.withWeight(700).font
        color: root.valueColor
    }
}

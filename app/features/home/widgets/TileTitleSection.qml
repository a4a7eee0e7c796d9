import QtQuick
import Orvantis

// A market row's left part: the title (the ticker) large and bold, under it the price label and price.
Column {
    id: root

    property string title
    property string subtitleLabel
    property string subtitle

    spacing: 2

    Text {
        objectName: "tileTitle"
        text: root.title
        font: Theme.textTheme.titleMedium.withWeight(700).font
        color: Theme.colorScheme.onSurface
    }

    Row {
        spacing: Theme.spacing.xs

        Text {
            objectName: "tileSubtitleLabel"
            text: root.subtitleLabel
            font: Theme.textTheme.bodySmall.font
            color: Theme.tints.mutedText
        }
        Text {
            objectName: "tileSubtitle"
            text: root.subtitle
            font: Theme.textTheme.bodySmall.font
            color: Theme.colorScheme.onSurface
        }
    }
}

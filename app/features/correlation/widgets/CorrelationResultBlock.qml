import QtQuick
import QtQuick.Layouts
import Orvantis

// One block of the results: a title, its emphasised lead lines (figures) and its explanatory lines,
// then its chart (the block's children).
ColumnLayout {
    id: root

    property string title
    // Lines are joined by "\n"; an empty text takes no room.
    property string leadText
    property string text
    default property alias chart: chartArea.data

    spacing: Theme.spacing.xs

    Text {
        objectName: "blockTitle"
        Layout.fillWidth: true
        text: root.title
        wrapMode: Text.Wrap
        font: Theme.textTheme.titleMedium.withWeight(600).font
        color: Theme.colorScheme.onSurface
    }

    Text {
        objectName: "blockLead"
        Layout.fillWidth: true
        visible: text !== ""
        text: root.leadText
        wrapMode: Text.Wrap
        font: Theme.textTheme.bodyLarge.withWeight(600).font
        color: Theme.colorScheme.onSurface
    }

    Text {
        objectName: "blockText"
        Layout.fillWidth: true
        visible: text !== ""
        text: root.text
        wrapMode: Text.Wrap
        lineHeight: 1.15
        font: Theme.textTheme.bodySmall.font
        color: Theme.tints.mutedText
    }

    Item {
        id: chartArea
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacing.sm
        implicitHeight: childrenRect.height
    }
}

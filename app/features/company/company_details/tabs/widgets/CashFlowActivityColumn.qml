import QtQuick
import QtQuick.Layouts
import Orvantis

// One activity of the Cash Flow tab: its title, its four bars in a box sized for them, and its verdict.
ColumnLayout {
    id: root

    // {"title", "chartData", "boxHeight", "hasSummary", "summary"}
    property var column: ({})

    objectName: "activityColumn"
    spacing: Theme.spacing.sm

    Text {
        objectName: "activityTitle"
        Layout.fillWidth: true
        text: root.column.title || ""
        elide: Text.ElideRight
        font: Theme.textTheme.bodyMedium.font
        color: Theme.colorScheme.onPrimary
    }

    CustomBarGraphWidget {
        objectName: "activityChart"
        Layout.fillWidth: true
        Layout.preferredHeight: root.column.boxHeight || 0
        chartData: root.column.chartData || []
        backend: 0
        barWidth: 40
    }

    Text {
        objectName: "activitySummary"
        Layout.fillWidth: true
        visible: root.column.hasSummary === true
        text: root.column.summary || ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Theme.textTheme.bodySmall.font
        color: Theme.textTheme.bodySmall.color
    }
}

import QtQuick
import QtQuick.Layouts
import Orvantis

// One term of the financial position: its title, the bars of assets and liabilities (a skeleton while
// there are none) and, when there is data to judge, the verdict. `column` is made in C++.
ColumnLayout {
    id: root

    property var column: ({})
    readonly property var bars: column.chartData || []

    spacing: 10

    Text {
        text: root.column.title || ""
        font: Theme.textTheme.bodyMedium.font
        color: Theme.colorScheme.onPrimary
    }

    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: root.column.boxHeight || 0

        CustomBarGraphWidget {
            objectName: "positionChart"
            anchors.fill: parent
            visible: root.bars.length > 0
            chartData: root.bars
            backend: 0
            barWidth: 40
        }

        SkeletonBarGraph {
            anchors.fill: parent
            visible: root.bars.length === 0
            bars: 4
            barWidth: 40
        }
    }

    Text {
        objectName: "positionSummary"
        Layout.fillWidth: true
        visible: root.column.hasSummary === true
        text: "<b>Summary: </b>" + (root.column.summary || "")
        textFormat: Text.StyledText
        wrapMode: Text.Wrap
        font: Theme.textTheme.bodyMedium.font
        color: Theme.colorScheme.onPrimary
    }
}

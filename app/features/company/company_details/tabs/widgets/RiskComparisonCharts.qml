pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvantis

// A comparison of the company's two scores with others ({"title", "zBars", "fBars", "zText", "fText"}):
// its title, then a box per score that has bars to compare, each with its small title, an optional
// note and a bar chart 200 high. Shows nothing for an empty comparison.
ColumnLayout {
    id: root

    property var comparison: ({})

    visible: comparison.title !== undefined
    spacing: Theme.spacing.sm

    component ChartBox: Rectangle {
        id: box
        property string title
        property string note
        property var bars: []

        Layout.fillWidth: true
        visible: bars.length > 0
        implicitHeight: content.implicitHeight + 2 * Theme.spacing.md
        radius: Theme.radii.md
        color: Theme.tints.cardFill
        border.width: 1
        border.color: Theme.tints.border

        ColumnLayout {
            id: content
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.spacing.md
            spacing: Theme.spacing.xs
            Text {
                text: box.title
                font: Theme.textTheme.titleSmall.withWeight(Font.DemiBold).font
                color: Theme.textTheme.titleSmall.color
            }
            Text {
                Layout.fillWidth: true
                visible: box.note !== ""
                wrapMode: Text.Wrap
                text: box.note
                font: Theme.textTheme.bodySmall.font
                color: Theme.tints.mutedText
            }
            CustomBarGraphWidget {
                objectName: "comparisonChart"
                Layout.fillWidth: true
                Layout.preferredHeight: 200
                backend: 0
                barWidth: 40
                chartData: box.bars
            }
        }
    }

    Text {
        objectName: "comparisonTitle"
        Layout.topMargin: Theme.spacing.sm
        text: root.comparison.title || ""
        font: Theme.textTheme.titleMedium.withWeight(Font.Bold).font
        color: Theme.textTheme.titleMedium.color
    }
    ChartBox {
        objectName: "zScoreComparison"
        title: "Altman Z-Score Comparison"
        note: root.comparison.zText || ""
        bars: root.comparison.zBars || []
    }
    ChartBox {
        objectName: "fScoreComparison"
        title: "Piotroski F-Score Comparison"
        note: root.comparison.fText || ""
        bars: root.comparison.fBars || []
    }
}

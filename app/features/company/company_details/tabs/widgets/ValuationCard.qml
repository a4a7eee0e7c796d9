import QtQuick
import QtQuick.Layouts
import Orvantis

// One page of a Valuation card section: the card's title in bold over its bars. A card without bars
// leaves its page blank. Wide windows (1024 and up) draw the bars upright; narrower ones leave the
// choice to the chart, which lays them horizontally.
Rectangle {
    id: root

    property var card: ({})
    readonly property var bars: card.bars || []

    radius: Theme.radii.lg
    color: bars.length > 0 ? Theme.tints.cardFill : "transparent"

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacing.md
        visible: root.bars.length > 0
        spacing: Theme.spacing.sm

        Text {
            objectName: "cardTitle"
            Layout.fillWidth: true
            text: root.card.title || ""
            elide: Text.ElideRight
            font: Theme.textTheme.titleMedium.withWeight(Font.Bold).font
            color: Theme.colorScheme.onSurface
        }

        CustomBarGraphWidget {
            objectName: "cardChart"
            Layout.fillWidth: true
            // Within the page: a chart as high as the card asks for, less when the page is lower.
            Layout.fillHeight: true
            Layout.maximumHeight: root.card.chartHeight || 200
            chartData: root.bars
            backend: 0
            barWidth: 40
            // Told upright on a wide window; left to the chart (horizontal) on a narrow one.
            transposed: ChartBackends.barsTransposed(undefined, Window.width) ? undefined : false
        }
    }
}

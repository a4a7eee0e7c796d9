pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvantis

// Everything of the results page above the match cells: the introduction, the ticker's chart with the
// compared stretch highlighted, then the strategy choice before the start, the progress while the
// first matches are awaited, "No correlations found", or the statistics and charts of the matches.
ColumnLayout {
    id: root

    required property CorrelationResultsPage page
    // Charts stand two side by side from this width of the page.
    readonly property bool wide: width >= 900
    readonly property real blockWidth: wide ? width / 2 - 20 : width

    spacing: Theme.spacing.md

    Text {
        objectName: "introTitle"
        Layout.fillWidth: true
        text: root.page.introTitle
        wrapMode: Text.Wrap
        font: Theme.textTheme.titleLarge.withWeight(600).font
        color: Theme.colorScheme.onSurface
    }

    Text {
        objectName: "introText"
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        lineHeight: 1.2
        text: "Find similar graphs in the past, and see what happened next.\n\n"
              + "Orvantis will look for charts that look very similar to the current one (last 40d, highlighted on the graph below) and will show you what happened next.\n"
              + "The highlighted part of the chart is the one that is being correlated.\n\n"
              + "Historical data is not a guarantee of future performance."
        font: Theme.textTheme.bodyMedium.font
        color: Theme.tints.mutedText
    }

    Text {
        objectName: "graphTitle"
        Layout.fillWidth: true
        text: root.page.graphTitle
        font: Theme.textTheme.titleMedium.withWeight(600).font
        color: Theme.colorScheme.onSurface
    }

    TrevascaView {
        objectName: "mainChart"
        Layout.fillWidth: true
        Layout.preferredHeight: 450
        candles: root.page.mainCandles
        trendLineMode: false
        maDays: [5, 100, 1000]
        rightPadding: 70
        highlightFrom: root.page.highlightFrom
        highlightUntil: root.page.highlightUntil
    }

    ColumnLayout {
        objectName: "strategySection"
        Layout.fillWidth: true
        visible: root.page.showStrategies
        spacing: Theme.spacing.xs

        Text {
            text: "Correlation strategy"
            font: Theme.textTheme.titleMedium.withWeight(600).font
            color: Theme.colorScheme.onSurface
        }

        Repeater {
            model: root.page.strategies
            CorrelationStrategyChoice {
                required property var modelData
                objectName: "strategy_" + modelData.key
                title: modelData.text
                selected: root.page.selectedStrategy === modelData.key
                onClicked: root.page.chooseStrategy(modelData.key)
            }
        }

        MainButton {
            objectName: "startButton"
            Layout.topMargin: Theme.spacing.sm
            Layout.preferredWidth: 220
            title: "Start"
            gradientType: GradientType.Secondary
            onClicked: root.page.start()
        }
    }

    RowLayout {
        objectName: "progress"
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacing.lg
        visible: root.page.showProgress
        spacing: Theme.spacing.md

        CircularSpinner {
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            visible: parent.visible
        }

        Text {
            objectName: "progressLine"
            Layout.fillWidth: true
            text: root.page.progressLine
            wrapMode: Text.Wrap
            font: Theme.textTheme.bodyMedium.font
            color: Theme.colorScheme.onSurface
        }
    }

    Text {
        objectName: "noResults"
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacing.lg
        visible: root.page.showNoResults
        horizontalAlignment: Text.AlignHCenter
        text: "No correlations found"
        font: Theme.textTheme.titleMedium.font
        color: Theme.tints.mutedText
    }

    Flow {
        objectName: "results"
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacing.lg
        visible: root.page.showResults
        spacing: 40

        CorrelationResultBlock {
            objectName: "allMovesBlock"
            width: root.blockWidth
            title: "All correlated moves"
            leadText: "Next 30 days"
            text: "Each line shows what happened historically after similar correlation patterns\n"
                  + "Higher lines = price went up, Lower lines = price went down"
            CorrelationMovesChart {
                width: parent.width
                rows: root.page.allMoves
                colors: root.page.moveColors
            }
        }

        CorrelationResultBlock {
            objectName: "distributionBlock"
            width: root.blockWidth
            title: "Moves distribution"
            text: "How often move of each magnitude happened historically\n"
                  + "Bar height shows frequency of each price movement percentage"
            CorrelationMovesHistogram {
                width: parent.width
                visible: root.page.histogramBars.length > 0
                chartData: root.page.histogramBars
                barLabels: root.page.histogramLabels
                valueMax: root.page.histogramMax
            }
        }

        CorrelationResultBlock {
            objectName: "bullishBlock"
            width: root.blockWidth
            title: "Bullish moves"
            leadText: root.page.bullishShare + "\n" + root.page.bullishAverage
            text: "Only showing historical cases where price increased"
            CorrelationMovesChart {
                width: parent.width
                rows: root.page.bullishMoves
                colors: root.page.moveColors
            }
        }

        CorrelationResultBlock {
            objectName: "bearishBlock"
            width: root.blockWidth
            title: "Bearish moves"
            leadText: root.page.bearishShare + "\n" + root.page.bearishAverage
            text: "Only showing historical cases where price decreased"
            CorrelationMovesChart {
                width: parent.width
                rows: root.page.bearishMoves
                colors: root.page.moveColors
            }
        }

        CorrelationResultBlock {
            objectName: "predictionBlock"
            width: root.wide ? root.width : root.blockWidth
            title: "Predicted Price Movement"
            text: "Historical price trend followed by multiple prediction scenarios based on past correlations\n"
                  + "Each prediction line represents what happened after a similar pattern in history"
            CorrelationPredictionChart {
                width: root.wide ? root.blockWidth : parent.width
                visible: root.page.predictionRows.length > 0
                rows: root.page.predictionRows
            }
        }
    }
}

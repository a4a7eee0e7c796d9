import QtQuick
import QtQuick.Layouts
import Orvantis

// One match of the search as a card: which instrument matched and when, its beta and predicted move,
// and the candles around the matched stretch with the stretch highlighted. The cell makes its chart's
// holder when it is made (a list makes cells only near the view) and closes it when it goes.
Rectangle {
    id: root
    objectName: "correlationCell"

    required property string key
    required property string title
    required property string dates
    required property string beta
    required property string prediction
    // "up", "down" or "flat".
    required property string direction
    required property string horizon
    required property string note
    required property real highlightFrom
    required property real highlightUntil
    property CorrelationResultsPage page

    // The page makes one holder per match key, so a cell that moves keeps its chart.
    readonly property CorrelationCellCubit cubit: page ? page.cellCubit(key) : null
    readonly property bool waiting: !cubit || cubit.state.isWaiting

    implicitHeight: 610
    radius: Theme.radii.lg
    color: Theme.tints.cardFill
    border.width: 1
    border.color: Theme.tints.border

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacing.lg
        spacing: Theme.spacing.sm

        Text {
            objectName: "cellTitle"
            Layout.fillWidth: true
            text: root.title
            elide: Text.ElideRight
            font: Theme.textTheme.titleMedium.withWeight(600).font
            color: Theme.colorScheme.onSurface
        }

        Flow {
            Layout.fillWidth: true
            spacing: Theme.spacing.xs
            Text {
                text: "Previous correlation dates: "
                font: Theme.textTheme.bodyMedium.font
                color: Theme.tints.mutedText
            }
            Text {
                objectName: "cellDates"
                text: root.dates
                font: Theme.textTheme.bodyMedium.withWeight(600).font
                color: Theme.colorScheme.onSurface
            }
        }

        Flow {
            Layout.fillWidth: true
            spacing: Theme.spacing.xs
            Text {
                text: "Beta: "
                font: Theme.textTheme.bodyMedium.font
                color: Theme.tints.mutedText
            }
            Text {
                objectName: "cellBeta"
                text: root.beta
                font: Theme.textTheme.bodyMedium.withWeight(600).font
                color: Theme.colorScheme.onSurface
            }
        }

        Flow {
            Layout.fillWidth: true
            spacing: Theme.spacing.xs
            Text {
                text: "Prediction: "
                font: Theme.textTheme.bodyMedium.font
                color: Theme.tints.mutedText
            }
            Text {
                objectName: "cellPrediction"
                text: root.prediction
                font: Theme.textTheme.bodyMedium.withWeight(600).font
                color: root.direction === "up" ? Theme.tints.gain
                     : root.direction === "down" ? Theme.tints.loss : Theme.tints.mutedText
            }
            Text {
                objectName: "cellHorizon"
                text: root.horizon
                font: Theme.textTheme.bodyMedium.font
                color: Theme.tints.mutedText
            }
        }

        Text {
            Layout.fillWidth: true
            text: root.note
            wrapMode: Text.Wrap
            font: Theme.textTheme.bodySmall.font
            color: Theme.tints.mutedText
        }

        Item {
            objectName: "cellChartArea"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 400
            Layout.maximumHeight: 400

            CircularSpinner {
                objectName: "cellLoading"
                anchors.centerIn: parent
                visible: root.waiting
            }

            // A match whose candles could not be read has nothing to wait for.
            Text {
                objectName: "cellNoData"
                anchors.centerIn: parent
                visible: !root.waiting && !root.cubit.state.hasCandles
                text: "No chart data"
                font: Theme.textTheme.bodyMedium.font
                color: Theme.tints.mutedText
            }

            TrevascaView {
                id: chart
                objectName: "cellChart"
                anchors.fill: parent
                visible: !root.waiting && root.cubit.state.hasCandles
                trendLineMode: true
                maDays: [1, 100, 1000]
                rightPadding: 50
                highlightFrom: root.highlightFrom
                highlightUntil: root.highlightUntil
            }

            Binding {
                target: chart
                property: "candles"
                value: root.cubit ? root.cubit.state.chartCandles : undefined
                when: root.cubit !== null
            }
        }
    }

    Component.onDestruction: {
        if (cubit)
            cubit.close()
    }
}

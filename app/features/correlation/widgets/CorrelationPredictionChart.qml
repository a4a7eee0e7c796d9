import QtQuick
import Orvantis

// The searched ticker's last 90 days (100 = the first) and a straight 30-day line per scenario of
// matches, green when it rises and red otherwise, with a dashed line at today; a touched line dims
// the others.
GrammarSeriesChart {
    objectName: "predictionChart"
    height: 400
    xField: "dayOffset"
    yField: "price"
    groupField: "label"
    styleField: "type"
    styles: ({
        "historical": { "color": Theme.colorScheme.primary, "width": 2 },
        "prediction_bullish": { "color": Qt.alpha(Theme.tints.gain, 0.7), "width": 1 },
        "prediction_bearish": { "color": Qt.alpha(Theme.tints.loss, 0.7), "width": 1 }
    })
    fallbackColor: Theme.tints.mutedText
    xLabels: GrammarSeriesChartItem.DaysFromToday
    yDecimals: 0
    ruleAt: 0
    unselectedAlpha: 50
    tooltipFields: ["label", "priceText"]
}

import QtQuick
import QtQuick.Layouts
import Orvantis

// The parts of a strategy row: the payoff picture, the readable name, the trade count and the market
// outlook, the last two when asked.
ColumnLayout {
    id: root

    // A StrategyCellBlocState.
    property var cellState
    property bool compact: false

    spacing: compact ? 2 : Theme.spacing.xs

    Image {
        objectName: "strategyImage"
        visible: !root.compact
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 100
        Layout.preferredHeight: 100
        sourceSize.width: 200
        sourceSize.height: 200
        fillMode: Image.PreserveAspectFit
        // A missing picture leaves the box empty.
        source: root.cellState.strategy.graphImage !== "" ? AppAssets.url(root.cellState.strategy.graphImage) : ""
    }

    Text {
        objectName: "strategyName"
        Layout.alignment: root.compact ? Qt.AlignLeft : Qt.AlignHCenter
        text: root.cellState.strategy.readableName
        font: Theme.textTheme.bodyMedium.withSize(root.compact ? 14 : 16).withWeight(Font.Medium).font
        color: Theme.colorScheme.onPrimary
    }

    Text {
        objectName: "tradeCount"
        visible: root.cellState.showTradeCount
        Layout.alignment: root.compact ? Qt.AlignLeft : Qt.AlignHCenter
        text: root.cellState.tradeCountText
        font: Theme.textTheme.bodySmall.font
        color: root.compact ? Qt.alpha(Theme.colorScheme.onSurface, 0.6) : Theme.colorScheme.onSurface
    }

    Text {
        objectName: "outlook"
        visible: root.cellState.showBullishness && !root.compact
        Layout.alignment: Qt.AlignHCenter
        text: root.cellState.strategy.outlook
        font: Theme.textTheme.bodyMedium.font
        color: Theme.colorScheme.onSurface
    }
}

import QtQuick
import QtQuick.Layouts
import Orvantis

// The strategy's payoff picture; nothing without a strategy.
// A part the trade cells share; `row` is the cell's row of the trades list model.
Image {
    property var row
    property real size: 40
    objectName: "tradeGraph"
    width: size
    Layout.preferredWidth: size
    height: size
    Layout.preferredHeight: size
    sourceSize.width: 200
    sourceSize.height: 200
    fillMode: Image.PreserveAspectFit
    // A large picture read small: decoded on Qt's image thread, never on the screen's.
    asynchronous: true
    // No strategy: no picture (an empty box).
    source: row?.graphImage ? AppAssets.url(row.graphImage) : ""
}

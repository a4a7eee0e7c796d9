import QtQuick
import Orvantis

// The place of one market-list row. The row is made between frames: making a whole list at once held
// the window for tens of milliseconds. The slot keeps the row's height meanwhile. (Not a bound component
// file: Qt 6.4 refuses to make a bound inline component from an asynchronous Loader in a delegate.)
Loader {
    id: slot
    objectName: "rowSlot"

    // The row's roles: ticker, priceText, trailingLabel, trailingValue, valueColor.
    required property var model

    height: 64
    asynchronous: true
    sourceComponent: ListTileWithGraph {
        objectName: "row_" + slot.model.ticker
        title: slot.model.ticker
        subtitleLabel: "Price:"
        subtitle: slot.model.priceText
        graphTicker: slot.model.ticker
        trailingLabel: slot.model.trailingLabel
        trailingValue: slot.model.trailingValue
        valueColor: slot.model.valueColor
        onTapped: AppRouter.push("/company/" + slot.model.ticker)
    }
}

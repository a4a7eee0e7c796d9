import QtQuick
import Orvantis

// One row of a market list, over the list model's row: its roles are ticker, priceText, trailingLabel,
// trailingValue and valueColor. The model row goes before the row does when the list changes: the row
// then reads blank roles until it is taken away.
ListTileWithGraph {
    required property var model

    objectName: "row_" + (model?.ticker ?? "")
    title: model?.ticker ?? ""
    subtitleLabel: "Price:"
    subtitle: model?.priceText ?? ""
    graphTicker: model?.ticker ?? ""
    trailingLabel: model?.trailingLabel ?? ""
    trailingValue: model?.trailingValue ?? ""
    valueColor: model?.valueColor
    onTapped: AppRouter.push("/company/" + model.ticker)
}

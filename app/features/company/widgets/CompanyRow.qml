import QtQuick
import Orvantis

// One row of a companies list, over the list model's row (roles ticker, logoUrl, isSelected, isPending,
// tradesCount, tradesText, errorText) and the list, which takes its taps and ticks. The model row goes
// before the row does when the list changes: the row then reads blank roles until it is taken away.
CompanyCell {
    id: row

    required property var model
    required property CompaniesListWidget list

    objectName: "companyCell_" + row.ticker
    ticker: row.model?.ticker ?? ""
    logoUrl: row.model?.logoUrl ?? ""
    isSelected: row.model?.isSelected ?? false
    isPending: row.model?.isPending ?? false
    hasTrades: (row.model?.tradesCount ?? 0) > 0
    tradesText: row.model?.tradesText ?? ""
    errorText: row.model?.errorText ?? ""
    isSearchSettingsMode: row.list.isSearchSettingsMode
    showTrades: row.list.inputs.showTrades
    isCompact: row.list.isCompact
    onClicked: row.list.companyTapped(row.ticker)
    onSelectionToggled: selected => row.list.selectionChanged(row.ticker, selected)
}

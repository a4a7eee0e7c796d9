import QtQuick
import QtQuick.Layouts
import Orvantis

// The Trades tab of a company: the insiders' verdict and totals, their recent transactions and the
// congressional trades of the last 90 days (each with a monthly chart), the major shareholders and the
// institutional holdings. Its holder loads once the tab has its company and closes with the tab; every
// section turns from its placeholder into its content as its own answer arrives. "Show more" opens a
// sheet of every trade as it stood at that moment.
ColumnLayout {
    id: root

    // The company the details screen shows; the holder loads with the first one that has a ticker.
    property companyValue company
    // Made with the tab; a view test may hand in another.
    property CompanyTradesCubitV2 cubit: CompanyTradesCubitV2 {}
    // The sheet of all insider or congressional trades.
    readonly property alias sheet: sheet

    spacing: Theme.spacing.md

    CompanyDetailTabHeader {
        Layout.fillWidth: true
        title: "Insider Trading Summary"
    }
    TradesSummaryCard {
        objectName: "summarySection"
        Layout.fillWidth: true
        section: root.cubit.summary
    }

    CompanyDetailTabHeader {
        Layout.fillWidth: true
        title: "Recent Insider Transactions"
    }
    TradesActivitySection {
        objectName: "insiderSection"
        Layout.fillWidth: true
        section: root.cubit.insiderActivity
        rows: root.cubit.insiderRows
        skeletonRows: 5
        tint: Theme.colorScheme.primary
        onShowMoreClicked: {
            root.cubit.showAllInsiderTrades()
            sheet.open()
        }
    }

    CompanyDetailTabHeader {
        Layout.fillWidth: true
        title: "Senate Trading"
    }
    TradesActivitySection {
        objectName: "congressionalSection"
        Layout.fillWidth: true
        section: root.cubit.congressionalActivity
        rows: root.cubit.congressionalRows
        caption: "Congressional trading activity in the last 90 days"
        skeletonRows: 3
        tint: Theme.colorScheme.secondary
        onShowMoreClicked: {
            root.cubit.showAllCongressionalTrades()
            sheet.open()
        }
    }

    CompanyDetailTabHeader {
        Layout.fillWidth: true
        title: "Major Shareholders"
    }
    TradesHoldersTable {
        objectName: "shareholdersSection"
        Layout.fillWidth: true
        section: root.cubit.majorShareholders
        rows: root.cubit.shareholderRows
        nameCaption: "Shareholder"
        skeletonRows: 3
    }

    CompanyDetailTabHeader {
        Layout.fillWidth: true
        title: "Institutional Holdings"
    }
    TradesHoldersTable {
        objectName: "institutionsSection"
        Layout.fillWidth: true
        Layout.bottomMargin: Theme.spacing.xxl
        section: root.cubit.institutionalHoldings
        rows: root.cubit.institutionRows
        nameCaption: "Institution"
        skeletonRows: 5
    }

    DraggableSheet {
        id: sheet
        objectName: "tradesSheet"
        title: root.cubit.sheetTitle

        ListView {
            objectName: "sheetList"
            anchors.fill: parent
            anchors.leftMargin: Theme.spacing.lg
            anchors.rightMargin: Theme.spacing.lg
            clip: true
            spacing: Theme.spacing.sm
            bottomMargin: Theme.spacing.lg
            model: root.cubit.sheetRows
            delegate: TradesRowItem {
                width: ListView.view.width
            }
        }
    }

    // Once: a newer company object of the same ticker keeps the holder and its load.
    function load() {
        if (company.ticker !== "" && cubit !== null && !cubit.state.hasLoadedData)
            cubit.loadTradingData(company.ticker)
    }
    onCompanyChanged: load()
    Component.onCompleted: load()
    Component.onDestruction: cubit.close()
}

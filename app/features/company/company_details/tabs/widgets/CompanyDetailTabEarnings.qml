import QtQuick
import QtQuick.Layouts
import Orvantis

// The Earnings tab of a company: returns on equity, assets and capital against the company's industry,
// sector and market, its profit margins and its operational efficiency. Its holder loads once the tab
// has its company and closes with the tab; every section turns from its spinner into its content as its
// answer arrives.
ColumnLayout {
    id: root

    // The company the details screen shows; the holder loads with the first one that has a ticker.
    property companyValue company
    // Made with the tab; a view test may hand in another.
    property CompanyEarningsCubitV2 cubit: CompanyEarningsCubitV2 {}

    spacing: Theme.spacing.md

    CompanyDetailTabHeader {
        Layout.fillWidth: true
        title: "Return on equity"
    }
    EarningsComparisonSection {
        objectName: "returnOnEquitySection"
        Layout.fillWidth: true
        section: root.cubit.returnOnEquity
        onToggled: key => root.cubit.toggleShowMore(key)
    }

    CompanyDetailTabHeader {
        Layout.fillWidth: true
        title: "Return on assets"
    }
    EarningsComparisonSection {
        objectName: "returnOnAssetsSection"
        Layout.fillWidth: true
        section: root.cubit.returnOnAssets
        onToggled: key => root.cubit.toggleShowMore(key)
    }

    CompanyDetailTabHeader {
        Layout.fillWidth: true
        title: "Return on capital employed"
    }
    EarningsComparisonSection {
        objectName: "returnOnCapitalSection"
        Layout.fillWidth: true
        section: root.cubit.returnOnCapital
        onToggled: key => root.cubit.toggleShowMore(key)
    }

    CompanyDetailTabHeader {
        Layout.fillWidth: true
        title: "Profit Margins"
    }
    EarningsTableCard {
        objectName: "profitMarginsSection"
        Layout.fillWidth: true
        Layout.bottomMargin: Theme.spacing.xxl
        section: root.cubit.profitMargins
    }

    CompanyDetailTabHeader {
        Layout.fillWidth: true
        title: "Operational Efficiency"
    }
    EarningsTableCard {
        objectName: "operationalEfficiencySection"
        Layout.fillWidth: true
        Layout.bottomMargin: Theme.spacing.xxl
        section: root.cubit.operationalEfficiency
    }

    // Once: a newer company object of the same ticker keeps the holder and its load.
    function load() {
        if (company.ticker !== "" && cubit !== null && !cubit.state.hasLoadedData)
            cubit.loadFinancialMetrics(company.ticker)
    }
    onCompanyChanged: load()
    Component.onCompleted: load()
    Component.onDestruction: cubit.close()
}

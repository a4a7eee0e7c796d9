import QtQuick
import QtQuick.Layouts
import Orvantis

// The Dividends tab of a company: the stability of its payments, its yield beside its industry, sector
// and market, the share of earnings it pays out, and whether its cash and earnings carry the dividend.
// Its holder loads once the tab has its company and closes with the tab. While the statements load the
// tab is one spinner; when they failed, their error.
ColumnLayout {
    id: root

    // The company the details screen shows; the holder loads with the first one that has a ticker.
    property companyValue company
    // Made with the tab; a view test may hand in another.
    property CompanyDividendsAlternativeCubitV2 cubit: CompanyDividendsAlternativeCubitV2 {}

    readonly property bool hasContent: cubit.status === ScreenStatus.Content

    spacing: Theme.spacing.md

    CompanyDetailTabMessage {
        objectName: "tabMessage"
        Layout.fillWidth: true
        visible: !root.hasContent
        status: root.cubit.status
        message: root.cubit.message
    }

    CompanyDetailTabHeader {
        Layout.fillWidth: true
        visible: root.hasContent
        title: "Stability and Growth of payments"
    }
    DividendStabilityBody {
        objectName: "stabilitySection"
        Layout.fillWidth: true
        visible: root.hasContent
        section: root.cubit.stability
        onYieldToggled: root.cubit.toggleShowMore("divYield")
        onPayoutRatioToggled: root.cubit.toggleDescriptionPayoutRatio()
        onCoverageToggled: root.cubit.toggleDescriptionDivPaidAndCapexCoverageRatio()
    }

    CompanyDetailTabHeader {
        Layout.fillWidth: true
        visible: root.hasContent
        title: "Dividend Yield vs Market"
    }
    DividendYieldBody {
        objectName: "yieldSection"
        Layout.fillWidth: true
        visible: root.hasContent
        section: root.cubit.dividendYield
    }

    CompanyDetailTabHeader {
        Layout.fillWidth: true
        visible: root.hasContent
        title: "Earnings Payout to Shareholders"
    }
    DividendPayoutBody {
        objectName: "payoutSection"
        Layout.fillWidth: true
        visible: root.hasContent
        section: root.cubit.payout
        onToggled: root.cubit.toggleShowMore("earningsPayout")
    }

    CompanyDetailTabHeader {
        Layout.fillWidth: true
        visible: root.hasContent
        title: "Dividend Sustainability Metrics"
    }
    DividendSustainabilityBody {
        objectName: "sustainabilitySection"
        Layout.fillWidth: true
        Layout.bottomMargin: 24
        visible: root.hasContent
        section: root.cubit.sustainability
    }

    // Once: a newer company object of the same ticker keeps the holder and its load.
    function load() {
        if (company.ticker !== "" && cubit !== null && !cubit.state.hasLoadedData)
            cubit.loadDividendData(company.ticker)
    }
    onCompanyChanged: load()
    Component.onCompleted: load()
    Component.onDestruction: cubit.close()
}

import QtQuick
import QtQuick.Layouts
import Orvantis

// The Valuation tab of a company: P/E, P/B and P/S against the averages, over time and against the
// competitors, then the enterprise-value, cash-flow and yield cards and the fair value from the DCF
// model. It makes its holder, which loads once the tab has its company and closes with the tab; each
// section turns from its skeleton into its content as its data arrives.
ColumnLayout {
    id: root

    // The company the details screen shows; the holder loads with the first one that has a ticker, and
    // newer ones (a refreshed price, the full profile) reach its sections without a new load.
    property companyValue company
    // Made with the tab; a view test may hand in another.
    property CompanyValuationCubitV2 cubit: CompanyValuationCubitV2 {}
    readonly property var sections: cubit.sections
    property bool started: false

    function toggle(key) {
        cubit.toggleShowMore(key)
    }

    function start() {
        if (cubit === null || company.ticker === "")
            return
        if (started) {
            cubit.setCompany(company)
            return
        }
        started = true
        cubit.loadValuationData(company)
    }
    onCompanyChanged: start()
    Component.onCompleted: start()
    Component.onDestruction: cubit.close()

    // The section headers bring their own space above.
    spacing: Theme.spacing.lg

    // A section's header over its body, or its failure text; `section` is the holder's map of it.
    component Section: CompanyDetailTabSection {
        property var section: ({})
        Layout.fillWidth: true
        title: section.title || ""
        failure: section.failure || ""
    }

    Section {
        id: peOverview
        objectName: "peOverviewSection"
        section: root.sections.peOverview || ({})
        ValuationOverviewSection { Layout.fillWidth: true; section: peOverview.section; onToggled: key => root.toggle(key) }
    }
    Section {
        id: peHistory
        objectName: "peHistorySection"
        section: root.sections.peHistory || ({})
        ValuationChartSection { Layout.fillWidth: true; section: peHistory.section; line: true; chartHeight: 400 }
    }
    Section {
        id: peCompetitors
        objectName: "peCompetitorsSection"
        section: root.sections.peCompetitors || ({})
        ValuationChartSection { Layout.fillWidth: true; section: peCompetitors.section; chartHeight: 350; barWidth: 20 }
    }
    Section {
        id: pbOverview
        objectName: "pbOverviewSection"
        section: root.sections.pbOverview || ({})
        ValuationOverviewSection { Layout.fillWidth: true; section: pbOverview.section; onToggled: key => root.toggle(key) }
    }
    Section {
        id: pbHistory
        objectName: "pbHistorySection"
        section: root.sections.pbHistory || ({})
        ValuationChartSection { Layout.fillWidth: true; section: pbHistory.section; line: true; chartHeight: 400 }
    }
    Section {
        id: pbCompetitors
        objectName: "pbCompetitorsSection"
        section: root.sections.pbCompetitors || ({})
        ValuationChartSection { Layout.fillWidth: true; section: pbCompetitors.section; chartHeight: 350; barWidth: 20 }
    }
    Section {
        id: psOverview
        objectName: "psOverviewSection"
        section: root.sections.psOverview || ({})
        ValuationOverviewSection { Layout.fillWidth: true; section: psOverview.section; onToggled: key => root.toggle(key) }
    }
    Section {
        id: psHistory
        objectName: "psHistorySection"
        section: root.sections.psHistory || ({})
        ValuationChartSection { Layout.fillWidth: true; section: psHistory.section; line: true; chartHeight: 400 }
    }
    Section {
        id: psCompetitors
        objectName: "psCompetitorsSection"
        section: root.sections.psCompetitors || ({})
        ValuationChartSection { Layout.fillWidth: true; section: psCompetitors.section; chartHeight: 350; barWidth: 20 }
    }
    Section {
        id: enterpriseValue
        objectName: "enterpriseValueSection"
        section: root.sections.enterpriseValue || ({})
        ValuationCardSection { Layout.fillWidth: true; section: enterpriseValue.section; onToggled: key => root.toggle(key) }
    }
    Section {
        id: cashFlow
        objectName: "cashFlowSection"
        section: root.sections.cashFlow || ({})
        ValuationCardSection { Layout.fillWidth: true; section: cashFlow.section; onToggled: key => root.toggle(key) }
    }
    Section {
        id: yieldMetrics
        objectName: "yieldSection"
        section: root.sections.yield || ({})
        ValuationCardSection { Layout.fillWidth: true; section: yieldMetrics.section; onToggled: key => root.toggle(key) }
    }
    Section {
        id: fairValue
        objectName: "fairValueSection"
        section: root.sections.fairValue || ({})
        Layout.bottomMargin: Theme.spacing.xxl
        ValuationChartSection { Layout.fillWidth: true; section: fairValue.section; chartHeight: 200 }
    }
}

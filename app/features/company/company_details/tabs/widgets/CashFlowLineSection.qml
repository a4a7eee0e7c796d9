import QtQuick
import QtQuick.Layouts
import Orvantis

// A section of the Cash Flow tab over one line chart of years: the chart, its caption and the
// explanatory text.
CompanyDetailTabSection {
    id: root

    // The section as the holder made it (see CashFlowTabSections).
    property var section: ({})
    property CompanyDetailTabCashFlowCubit cubit

    visible: section.shown === true
    title: section.title || ""
    failure: section.failure || ""

    CustomLineGraphWidget {
        objectName: "lineChart"
        Layout.fillWidth: true
        chartData: root.section.chartData || []
        backend: 0
        hideArea: true
        showPoints: true
        labelsOnTop: true
    }

    CashFlowDetails {
        Layout.fillWidth: true
        section: root.section
        cubit: root.cubit
    }
}

import QtQuick
import QtQuick.Layouts
import Orvantis

// "Market at a Glance": the daily candles of SPY, QQQ or IWM, chosen with a three-way switch. Only SPY's
// section decides between the chart and its placeholder: a fund still on its way charts empty.
ColumnLayout {
    id: root

    signal graphSelected(string ticker)
    signal retryRequested(string section)

    // The chosen fund's candles, one per day, oldest first.
    property var candles: []
    property string selectedGraph: "SPY"
    property var phase: ({ phase: "loading" })
    readonly property var funds: ["SPY", "QQQ", "IWM"]

    spacing: Theme.spacing.sm

    CompanyDetailTabHeader {
        Layout.fillWidth: true
        title: "Market at a Glance"
    }

    SlidingSegmentedControl {
        objectName: "fundSwitch"
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: Theme.spacing.sm
        visible: root.phase.phase === "rows"
        segments: root.funds
        currentIndex: Math.max(0, root.funds.indexOf(root.selectedGraph))
        onSelected: (index) => root.graphSelected(root.funds[index])
    }

    SkeletonLineGraph {
        objectName: "chartPlaceholder"
        Layout.fillWidth: true
        Layout.preferredHeight: 200
        visible: root.phase.phase === "loading"
        lines: 1
    }

    HomeSectionMessage {
        objectName: "sectionMessageView"
        Layout.fillWidth: true
        phase: root.phase
        onRetry: (section) => root.retryRequested(section)
    }

    CustomCandlesGraphWidget {
        objectName: "indexChart"
        Layout.fillWidth: true
        Layout.preferredHeight: 200
        visible: root.phase.phase === "rows"
        candles: root.candles
    }
}

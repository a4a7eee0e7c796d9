import QtQuick
import QtQuick.Layouts
import Orvantis

// A section of the Valuation tab made of a lead text and one chart: a multiple's history (`line`), its
// competitors' bars, or the fair price against the share price with the verdict and the note below.
// While it loads it shows the skeleton of its chart; without data, the holder's text.
ColumnLayout {
    id: root

    property var section: ({})
    property bool line: false
    property real chartHeight: 200
    property int barWidth: 40

    readonly property int status: section.status === undefined ? ScreenStatus.Loading : section.status

    spacing: Theme.spacing.md

    SkeletonAnimation {
        Layout.fillWidth: true
        Layout.preferredHeight: root.line ? root.chartHeight : 200
        visible: root.status === ScreenStatus.Loading

        SkeletonLineGraph {
            anchors.fill: parent
            visible: root.line
            lines: 1
        }
        SkeletonBarGraph {
            anchors.fill: parent
            visible: !root.line
            bars: 4
            barWidth: 40
        }
    }

    CompanyDetailTabMessage {
        Layout.fillWidth: true
        visible: root.status === ScreenStatus.Empty
        status: ScreenStatus.Empty
        message: root.section.message || ""
    }

    Text {
        objectName: "chartLead"
        Layout.fillWidth: true
        visible: root.status === ScreenStatus.Content && text.length > 0
        wrapMode: Text.Wrap
        text: root.section.lead || ""
        font: Theme.textTheme.bodyMedium.font
        color: Theme.textTheme.bodyMedium.color
    }

    CustomLineGraphWidget {
        objectName: "historyChart"
        Layout.fillWidth: true
        Layout.preferredHeight: root.chartHeight
        visible: root.line && root.status === ScreenStatus.Content
        chartData: visible ? root.section.chartData : []
        backend: 0
        labelsOnTop: true
    }

    CustomBarGraphWidget {
        objectName: "barChart"
        Layout.fillWidth: true
        Layout.preferredHeight: root.chartHeight
        visible: !root.line && root.status === ScreenStatus.Content
        chartData: visible ? root.section.chartData : []
        backend: 0
        barWidth: root.barWidth
    }

    Text {
        objectName: "chartVerdict"
        Layout.fillWidth: true
        visible: root.status === ScreenStatus.Content && text.length > 0
        wrapMode: Text.Wrap
        text: root.section.verdict || ""
        font: Theme.textTheme.bodyMedium.withWeight(Font.DemiBold).font
        color: Theme.textTheme.bodyMedium.color
    }

    Text {
        objectName: "chartNote"
        Layout.fillWidth: true
        visible: root.status === ScreenStatus.Content && text.length > 0
        wrapMode: Text.Wrap
        text: root.section.explanation || ""
        font: Theme.textTheme.bodySmall.font
        color: Theme.tints.mutedText
    }
}

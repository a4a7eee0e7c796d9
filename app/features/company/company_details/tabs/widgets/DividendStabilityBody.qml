import QtQuick
import QtQuick.Layouts
import Orvantis

// The Dividends tab's stability section: dividends paid beside net income per year, and the dividend
// yield, payout ratio and coverage explanations, each opened or closed by a tap on it.
Item {
    id: root

    property dividendStabilitySection section
    signal yieldToggled
    signal payoutRatioToggled
    signal coverageToggled

    readonly property bool hasContent: section.status === ScreenStatus.Content

    implicitHeight: hasContent ? content.implicitHeight : message.implicitHeight

    CompanyDetailTabMessage {
        id: message
        anchors.left: parent.left
        anchors.right: parent.right
        visible: !root.hasContent
        status: root.section.status
        message: root.section.message
    }

    ColumnLayout {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        visible: root.hasContent
        spacing: 10

        CustomLineGraphWidget {
            objectName: "stabilityChart"
            Layout.fillWidth: true
            chartData: root.section.chartData
            backend: 0
            hideArea: true
            showPoints: true
            labelsOnTop: false
        }
        CompanyDetailTabDetailsText {
            objectName: "yieldExplanation"
            Layout.fillWidth: true
            textFormat: Text.RichText
            html: root.section.yieldExplanation
            open: root.section.yieldOpen
            onClicked: root.yieldToggled()
        }
        CompanyDetailTabDetailsText {
            objectName: "payoutRatioExplanation"
            Layout.fillWidth: true
            textFormat: Text.RichText
            html: root.section.payoutRatioExplanation
            open: root.section.payoutRatioOpen
            onClicked: root.payoutRatioToggled()
        }
        CompanyDetailTabDetailsText {
            objectName: "coverageExplanation"
            Layout.fillWidth: true
            textFormat: Text.RichText
            html: root.section.coverageExplanation
            open: root.section.coverageOpen
            onClicked: root.coverageToggled()
        }
    }
}

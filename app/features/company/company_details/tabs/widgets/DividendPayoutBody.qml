import QtQuick
import QtQuick.Layouts
import Orvantis

// The Dividends tab's payout section: payout and retained earnings as a pie (or the ratio as a line when
// it lies outside 0 to 100), then the explanation that a tap or its button opens and closes.
Item {
    id: root

    property dividendPayoutSection section
    signal toggled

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

        CustomPieChartWidget {
            objectName: "payoutChart"
            Layout.fillWidth: true
            visible: root.section.chartData.length > 0
            chartData: root.section.chartData
            backend: 2
            // Payout and retention are shares of earnings in per cent.
            valueSuffix: "%"
        }
        Text {
            objectName: "payoutLine"
            Layout.fillWidth: true
            visible: root.section.payoutText.length > 0
            text: root.section.payoutText
            wrapMode: Text.Wrap
            font: Theme.textTheme.titleMedium.font
            color: Theme.textTheme.bodyMedium.color
        }
        CompanyDetailTabDetailsText {
            objectName: "payoutExplanation"
            Layout.fillWidth: true
            textFormat: Text.RichText
            html: root.section.explanation
            open: root.section.isOpen
            onClicked: root.toggled()
        }
        ShowMoreButton {
            objectName: "payoutShowMore"
            Layout.alignment: Qt.AlignLeft
            showMoreText: "Learn more"
            showLessText: "Hide details"
            isCollapsed: !root.section.isOpen
            onClicked: root.toggled()
        }
    }
}

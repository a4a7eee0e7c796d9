import QtQuick
import QtQuick.Layouts
import Orvantis

// The Dividends tab's yield section: the company's dividend yield beside its industry, sector and
// market as bars, and the summary against the sector.
Item {
    id: root

    property dividendYieldSection section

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

        CustomBarGraphWidget {
            objectName: "yieldChart"
            Layout.leftMargin: 60
            Layout.preferredWidth: Math.min(500, content.width - 60)
            Layout.preferredHeight: 200
            chartData: root.section.chartData
            backend: 0
            barWidth: 40
        }
        Text {
            objectName: "yieldSummary"
            Layout.fillWidth: true
            visible: root.section.summary.length > 0
            textFormat: Text.RichText
            wrapMode: Text.Wrap
            text: root.section.summary
            font: Theme.textTheme.bodyMedium.font
            color: Theme.textTheme.bodyMedium.color
        }
    }
}

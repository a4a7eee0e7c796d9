import QtQuick
import QtQuick.Layouts
import Orvantis

// The Dividends tab's sustainability section: the score card in the score's colour, the four figure
// rows and, when the company paid in years with a period end, its payment history.
Item {
    id: root

    property dividendSustainabilitySection section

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
        spacing: Theme.spacing.md

        Text {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: "Dividend sustainability metrics assess whether a company can maintain or grow its dividend payments over time based on its cash generation and earnings stability."
            font: Theme.textTheme.bodySmall.font
            color: Theme.tints.mutedText
        }

        Rectangle {
            objectName: "scoreCard"
            Layout.fillWidth: true
            implicitHeight: score.implicitHeight + 2 * Theme.spacing.md
            radius: Theme.radii.md
            color: Qt.alpha(root.section.scoreColor, 0.1)
            border.width: 1
            border.color: root.section.scoreColor

            Row {
                id: score
                anchors.centerIn: parent

                Text {
                    text: "Dividend Sustainability Score: "
                    font: Theme.textTheme.bodyLarge.font
                    color: root.section.scoreColor
                }
                Text {
                    objectName: "scoreLabel"
                    text: root.section.scoreLabel
                    font: Theme.textTheme.bodyLarge.withWeight(Font.Bold).font
                    color: root.section.scoreColor
                }
            }
        }

        CompanyDetailTabFigureCard {
            objectName: "sustainabilityRows"
            Layout.fillWidth: true
            rows: root.section.rows
            verdictColours: true
        }

        ColumnLayout {
            objectName: "paymentHistory"
            Layout.fillWidth: true
            visible: root.section.history.length > 0
            spacing: Theme.spacing.xs

            Text {
                text: "Dividend Payment History"
                font: Theme.textTheme.titleSmall.withWeight(Font.Bold).font
                color: Theme.textTheme.bodyMedium.color
            }
            Text {
                objectName: "historyCaption"
                text: root.section.historyCaption
                font: Theme.textTheme.bodySmall.font
                color: Theme.tints.mutedText
            }
            CustomLineGraphWidget {
                objectName: "historyChart"
                Layout.fillWidth: true
                plotHeight: 150
                chartData: root.section.history
                backend: 0
                hideArea: false
                showPoints: true
                labelsOnTop: true
            }
        }
    }
}

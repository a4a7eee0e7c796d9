pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvantis

// One comparison section of the Earnings tab (return on equity, on assets or on capital): the company's
// figure beside its industry, sector and market as bars and a table, the summary against the sector and
// the explanation that a tap opens or closes.
Item {
    id: root

    property earningsComparisonSection section
    signal toggled(string key)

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
        objectName: "comparisonContent"
        anchors.left: parent.left
        anchors.right: parent.right
        visible: root.hasContent
        spacing: Theme.spacing.md

        CustomBarGraphWidget {
            objectName: "comparisonChart"
            Layout.fillWidth: true
            Layout.preferredHeight: 200
            chartData: root.section.chartData
            backend: 0
            barWidth: 40
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: table.implicitHeight + 2 * Theme.spacing.md
            radius: Theme.radii.md
            color: Theme.tints.cardFill
            border.width: 1
            border.color: Theme.tints.border

            GridLayout {
                id: table
                objectName: "comparisonTable"
                anchors.fill: parent
                anchors.margins: Theme.spacing.md
                columns: 4
                rowSpacing: Theme.spacing.xs
                columnSpacing: Theme.spacing.sm

                Repeater {
                    model: root.section.columns
                    delegate: Text {
                        required property string modelData
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        text: modelData
                        font: Theme.textTheme.bodyMedium.withWeight(Font.Bold).font
                        color: Theme.textTheme.bodyMedium.color
                    }
                }
                Repeater {
                    model: root.section.figures
                    delegate: Text {
                        required property string modelData
                        objectName: "comparisonFigure"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData
                        font: Theme.textTheme.bodyMedium.font
                        color: Theme.textTheme.bodyMedium.color
                    }
                }
            }
        }

        Text {
            objectName: "comparisonSummary"
            Layout.fillWidth: true
            visible: root.section.summary.length > 0
            textFormat: Text.RichText
            wrapMode: Text.Wrap
            text: root.section.summary
            font: Theme.textTheme.bodyMedium.font
            color: Theme.textTheme.bodyMedium.color
        }

        Text {
            objectName: "comparisonExplanation"
            Layout.fillWidth: true
            textFormat: Text.RichText
            wrapMode: Text.Wrap
            text: root.section.explanation
            font: Theme.textTheme.bodyMedium.font
            color: Theme.tints.mutedText

            TapHandler {
                onTapped: root.toggled(root.section.showMoreKey)
            }
            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }

        ShowMoreButton {
            objectName: "comparisonShowMore"
            Layout.alignment: Qt.AlignLeft
            showMoreText: "Learn more"
            showLessText: "Show less"
            isCollapsed: !root.section.isOpen
            onClicked: root.toggled(root.section.showMoreKey)
        }
    }
}

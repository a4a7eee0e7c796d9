pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvantis

// The insider or congressional trades of the Trades tab: a table placeholder while they load, the empty
// text, or an optional caption, the monthly bar chart (a colour per bar) and a card of the first rows,
// ended by "Show more" when the sheet holds more.
Item {
    id: root

    property tradesActivitySection section
    // The holder's row model (TradesRowItem roles).
    property ListModelBase rows
    property string caption
    property int skeletonRows: 5
    // The card's tint, a colour role of the theme.
    property color tint: Theme.colorScheme.primary
    signal showMoreClicked()

    readonly property bool isLoading: section.status === ScreenStatus.Loading
    readonly property bool hasContent: section.status === ScreenStatus.Content

    implicitHeight: isLoading ? skeleton.implicitHeight : hasContent ? content.implicitHeight : message.implicitHeight

    SkeletonTable {
        id: skeleton
        objectName: "activitySkeleton"
        width: parent.width
        visible: root.isLoading
        rows: root.skeletonRows
        columns: 4
    }

    CompanyDetailTabMessage {
        id: message
        anchors.left: parent.left
        anchors.right: parent.right
        visible: !root.isLoading && !root.hasContent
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
            objectName: "activityCaption"
            Layout.fillWidth: true
            visible: root.caption !== ""
            text: root.caption
            wrapMode: Text.Wrap
            font: Theme.textTheme.bodySmall.font
            color: Theme.tints.mutedText
        }

        GrammarBarChart {
            objectName: "activityChart"
            Layout.fillWidth: true
            Layout.preferredHeight: 200
            visible: root.section.chartData.length > 0
            chartData: root.section.chartData
            barColors: root.section.barColors
            barWidth: 24
        }

        Rectangle {
            objectName: "activityCard"
            Layout.fillWidth: true
            implicitHeight: list.implicitHeight + 2 * Theme.spacing.md
            radius: Theme.radii.md
            color: Qt.alpha(root.tint, 0.08)
            border.width: 1
            border.color: Qt.alpha(root.tint, 0.3)

            ColumnLayout {
                id: list
                anchors.fill: parent
                anchors.margins: Theme.spacing.md
                spacing: Theme.spacing.sm

                Repeater {
                    model: root.rows
                    delegate: TradesRowItem {
                        Layout.fillWidth: true
                    }
                }

                ShowMoreButton {
                    objectName: "activityShowMore"
                    Layout.alignment: Qt.AlignHCenter
                    visible: root.section.hasMore
                    showMoreText: "Show more"
                    onClicked: root.showMoreClicked()
                }
            }
        }
    }
}

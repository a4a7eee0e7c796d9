pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvantis

// The overview of one price multiple: the company against the market, industry and sector as bars and a
// table, the summary against the sector and the explanation. `section` is the holder's map of it.
ColumnLayout {
    id: root

    property var section: ({})
    signal toggled(string key)

    readonly property int status: section.status === undefined ? ScreenStatus.Loading : section.status

    spacing: Theme.spacing.md

    SkeletonAnimation {
        Layout.fillWidth: true
        Layout.preferredHeight: 200
        visible: root.status === ScreenStatus.Loading

        SkeletonBarGraph {
            anchors.fill: parent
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

    CustomBarGraphWidget {
        objectName: "overviewChart"
        Layout.fillWidth: true
        Layout.preferredHeight: 200
        visible: root.status === ScreenStatus.Content
        chartData: root.section.chartData || []
        backend: 0
        barWidth: 40
    }

    Rectangle {
        Layout.fillWidth: true
        visible: root.status === ScreenStatus.Content
        implicitHeight: table.implicitHeight + 2 * Theme.spacing.md
        radius: Theme.radii.md
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.tints.cardFill }
            GradientStop { position: 1; color: Theme.tints.sunkenFill }
        }

        GridLayout {
            id: table
            anchors.fill: parent
            anchors.margins: Theme.spacing.md
            columns: 4
            rowSpacing: Theme.spacing.xs
            columnSpacing: Theme.spacing.sm

            Repeater {
                model: root.section.columns || []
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
                model: root.section.cells || []
                delegate: Text {
                    required property string modelData
                    objectName: "overviewCell"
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
        objectName: "overviewSummary"
        Layout.fillWidth: true
        visible: root.status === ScreenStatus.Content && text.length > 0
        textFormat: Text.StyledText
        wrapMode: Text.Wrap
        text: root.section.summary || ""
        font: Theme.textTheme.bodyMedium.font
        color: Theme.textTheme.bodyMedium.color
    }

    ValuationExplanation {
        objectName: "overviewExplanation"
        Layout.fillWidth: true
        visible: root.status === ScreenStatus.Content
        html: root.section.explanation || ""
        open: root.section.isOpen === true
        tappable: true
        onToggled: root.toggled(root.section.showMoreKey)
    }
}

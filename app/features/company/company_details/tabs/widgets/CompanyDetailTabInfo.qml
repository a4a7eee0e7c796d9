pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvantis

// The Info tab of a company: its profile, market figures, financial-health scores, shareholder returns
// beside the market's, leadership, head counts over time and, when known, executive pay. There is no
// overall loading or error state: each section shows its own spinner, skeleton or text. Its holder
// loads once the tab has its company and closes with the tab.
ColumnLayout {
    id: root

    // The company the details screen shows; newer objects of it reach the holder without a new load.
    property companyValue company
    // Made with the tab; a view test may hand in another.
    property CompanyInfoCubitV2 cubit: CompanyInfoCubitV2 {}

    spacing: Theme.spacing.md

    Binding {
        target: root.cubit
        property: "windowWidth"
        value: root.Window.width > 0 ? root.Window.width : root.width
    }

    InfoProfileCard {
        objectName: "profileCard"
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacing.md
        rows: root.cubit.profile.rows
        onWebsiteRequested: root.cubit.openWebsite()
    }

    CompanyDetailTabHeader {
        Layout.fillWidth: true
        title: "Market Data"
    }
    InfoMarketGrid {
        objectName: "marketGrid"
        Layout.fillWidth: true
        columns: root.cubit.marketData.columns
        tiles: root.cubit.marketData.rows
    }

    CompanyDetailTabHeader {
        Layout.fillWidth: true
        title: "Financial Health Scores"
    }
    CompanyDetailTabMessage {
        objectName: "healthScoresMessage"
        Layout.fillWidth: true
        visible: root.cubit.healthScores.status !== ScreenStatus.Content
        status: root.cubit.healthScores.status
        message: root.cubit.healthScores.message
    }
    CompanyScoreTable {
        objectName: "healthScoresTable"
        Layout.fillWidth: true
        visible: root.cubit.healthScores.status === ScreenStatus.Content
        rows: root.cubit.healthScores.rows
    }

    CompanyDetailTabHeader {
        Layout.fillWidth: true
        title: "Shareholder Returns"
    }
    CompanyDetailTabMessage {
        objectName: "returnsMessage"
        Layout.fillWidth: true
        visible: root.cubit.shareholderReturns.status !== ScreenStatus.Content
        status: root.cubit.shareholderReturns.status
        message: root.cubit.shareholderReturns.message
    }
    InfoReturnsTable {
        objectName: "returnsTable"
        Layout.fillWidth: true
        visible: root.cubit.shareholderReturns.status === ScreenStatus.Content
        headers: root.cubit.shareholderReturns.headers
        rows: root.cubit.shareholderReturns.rows
    }

    CompanyDetailTabHeader {
        Layout.fillWidth: true
        title: "Leadership Team"
    }
    SkeletonTable {
        objectName: "executivesSkeleton"
        Layout.fillWidth: true
        visible: root.cubit.executives.status === ScreenStatus.Loading
        rows: 3
        columns: 2
    }
    Repeater {
        model: root.cubit.executives.rows
        delegate: RowLayout {
            id: executive
            required property var modelData
            objectName: "executiveRow"
            Layout.fillWidth: true
            spacing: Theme.spacing.md
            Text {
                Layout.fillWidth: true
                elide: Text.ElideRight
                text: executive.modelData.name
                font: Theme.textTheme.bodyMedium.withWeight(Font.Medium).font
                color: Theme.textTheme.bodyMedium.color
            }
            Text {
                Layout.maximumWidth: root.width * 0.55
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideRight
                text: executive.modelData.title
                font: Theme.textTheme.bodyMedium.font
                color: Theme.tints.mutedText
            }
        }
    }

    CompanyDetailTabHeader {
        Layout.fillWidth: true
        title: "Historical Number of Employees"
    }
    SkeletonLineGraph {
        objectName: "employeesSkeleton"
        Layout.fillWidth: true
        visible: root.cubit.employees.status === ScreenStatus.Loading
        lines: 1
    }
    Text {
        Layout.fillWidth: true
        visible: root.cubit.employees.status === ScreenStatus.Content
        wrapMode: Text.Wrap
        text: root.cubit.employees.text
        font: Theme.textTheme.bodyMedium.font
        color: Theme.textTheme.bodyMedium.color
    }
    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 200
        visible: root.cubit.employees.status === ScreenStatus.Content
        radius: Theme.radii.md
        color: Theme.tints.cardFill
        border.width: 1
        border.color: Theme.tints.border

        GrammarLineChart {
            objectName: "employeesChart"
            anchors.fill: parent
            anchors.margins: Theme.spacing.sm
            chartData: root.cubit.employees.chartData
            colors: [Theme.colorScheme.primary]
            showPoints: true
        }
    }

    CompanyDetailTabHeader {
        Layout.fillWidth: true
        visible: root.cubit.compensation.status === ScreenStatus.Content
        title: "Executive Compensation"
    }
    ColumnLayout {
        objectName: "compensationPart"
        Layout.fillWidth: true
        Layout.bottomMargin: Theme.spacing.xxl
        visible: root.cubit.compensation.status === ScreenStatus.Content
        spacing: Theme.spacing.sm

        Text {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: "Executive compensation data provides insights into how the company rewards its leadership team."
            font: Theme.textTheme.bodyMedium.font
            color: Theme.textTheme.bodyMedium.color
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: total.implicitHeight + 2 * Theme.spacing.md
            radius: Theme.radii.md
            color: Theme.tints.cardFill
            border.width: 1
            border.color: Theme.tints.border
            RowLayout {
                id: total
                anchors.fill: parent
                anchors.margins: Theme.spacing.md
                Text {
                    Layout.fillWidth: true
                    text: "Total Executive Compensation"
                    font: Theme.textTheme.bodyMedium.withWeight(Font.DemiBold).font
                    color: Theme.textTheme.bodyMedium.color
                }
                Text {
                    objectName: "compensationTotal"
                    text: root.cubit.compensation.text
                    font: Theme.textTheme.headlineSmall.withWeight(Font.Bold).font
                    color: Theme.colorScheme.primary
                }
            }
        }
        Repeater {
            model: root.cubit.compensation.rows
            delegate: Rectangle {
                id: record
                required property var modelData
                objectName: "compensationRow"
                Layout.fillWidth: true
                implicitHeight: line.implicitHeight + 2 * Theme.spacing.sm
                radius: Theme.radii.sm
                color: Theme.tints.cardFill
                RowLayout {
                    id: line
                    anchors.fill: parent
                    anchors.margins: Theme.spacing.sm
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: Theme.spacing.xxs
                        Text {
                            Layout.fillWidth: true
                            elide: Text.ElideRight
                            text: record.modelData.name
                            font: Theme.textTheme.bodyMedium.withWeight(Font.Medium).font
                            color: Theme.textTheme.bodyMedium.color
                        }
                        Text {
                            text: record.modelData.year
                            font: Theme.textTheme.bodySmall.font
                            color: Theme.tints.mutedText
                        }
                    }
                    Text {
                        text: record.modelData.amount
                        font: Theme.textTheme.bodyMedium.withWeight(Font.DemiBold).font
                        color: Theme.textTheme.bodyMedium.color
                    }
                }
            }
        }
    }

    onCompanyChanged: cubit.show(company)
    Component.onCompleted: cubit.show(company)
    Component.onDestruction: cubit.close()
}

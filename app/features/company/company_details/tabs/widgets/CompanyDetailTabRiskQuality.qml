pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvantis

// The Risk & Quality tab of a company: its financial-quality scores against its market and sector, its
// leverage and coverage against its competitors, its beta and volatility over the last year, and its
// recent score history. One spinner stands for the whole tab until its loads are in; a failed load
// replaces the tab with its error. Its holder loads once the tab has its company and closes with the tab.
ColumnLayout {
    id: root

    // The company the details screen shows; newer objects of it reach the holder without a new load.
    property companyValue company
    // Made with the tab; a view test may hand in another.
    property CompanyRiskQualityCubitV2 cubit: CompanyRiskQualityCubitV2 {}

    spacing: Theme.spacing.md

    component SectionMessage: CompanyDetailTabMessage {
        property var section
        Layout.fillWidth: true
        visible: section.status !== ScreenStatus.Content
        status: section.status
        message: section.message
    }
    component BodyText: Text {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        font: Theme.textTheme.bodyMedium.font
        color: Theme.textTheme.bodyMedium.color
    }
    component BoxTitle: Text {
        Layout.topMargin: Theme.spacing.sm
        font: Theme.textTheme.titleMedium.withWeight(Font.Bold).font
        color: Theme.textTheme.titleMedium.color
    }

    CircularSpinner {
        objectName: "tabSpinner"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.spacing.xxxl
        visible: root.cubit.status === ScreenStatus.Loading
    }
    Text {
        objectName: "tabError"
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacing.xxxl
        visible: root.cubit.status === ScreenStatus.Error
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: root.cubit.message
        font: Theme.textTheme.bodyMedium.font
        color: Theme.tints.errorText
    }

    ColumnLayout {
        objectName: "tabContent"
        Layout.fillWidth: true
        Layout.bottomMargin: Theme.spacing.xxl
        visible: root.cubit.status === ScreenStatus.Content
        spacing: Theme.spacing.md

        // Financial quality scores
        CompanyDetailTabHeader {
            Layout.fillWidth: true
            title: "Financial Quality Scores"
        }
        SectionMessage {
            objectName: "qualityScoresMessage"
            section: root.cubit.qualityScores
        }
        ColumnLayout {
            objectName: "qualityScoresSection"
            Layout.fillWidth: true
            visible: root.cubit.qualityScores.status === ScreenStatus.Content
            spacing: Theme.spacing.md
            BodyText { text: root.cubit.qualityScores.text }
            CompanyScoreTable {
                Layout.fillWidth: true
                rows: root.cubit.qualityScores.rows
            }
            RiskComparisonCharts {
                objectName: "qualityComparison"
                Layout.fillWidth: true
                comparison: root.cubit.qualityScores.comparison
            }
            BoxTitle { text: "Earnings Quality Indicators" }
            CompanyDetailTabFigureCard {
                objectName: "qualityIndicators"
                Layout.fillWidth: true
                rows: root.cubit.qualityScores.indicators
                verdictColours: true
            }
        }

        // Risk metrics
        CompanyDetailTabHeader {
            Layout.fillWidth: true
            title: "Risk Metrics"
        }
        SectionMessage {
            objectName: "riskMetricsMessage"
            section: root.cubit.riskMetrics
        }
        ColumnLayout {
            objectName: "riskMetricsSection"
            Layout.fillWidth: true
            visible: root.cubit.riskMetrics.status === ScreenStatus.Content
            spacing: Theme.spacing.md
            BodyText { text: root.cubit.riskMetrics.text }
            CompanyDetailTabFigureCard {
                objectName: "riskRows"
                Layout.fillWidth: true
                rows: root.cubit.riskMetrics.rows
                verdictColours: true
            }
            RiskComparisonCharts {
                objectName: "competitorComparison"
                Layout.fillWidth: true
                comparison: root.cubit.riskMetrics.comparison
            }
        }

        // Volatility
        CompanyDetailTabHeader {
            Layout.fillWidth: true
            title: "Volatility Analysis"
        }
        SectionMessage {
            objectName: "volatilityMessage"
            section: root.cubit.volatility
        }
        ColumnLayout {
            objectName: "volatilitySection"
            Layout.fillWidth: true
            visible: root.cubit.volatility.status === ScreenStatus.Content
            spacing: Theme.spacing.lg
            BodyText {
                text: root.cubit.volatility.text
                font: Theme.textTheme.bodySmall.font
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing.lg
                Repeater {
                    model: root.cubit.volatility.cards
                    delegate: Rectangle {
                        id: card
                        required property var modelData
                        objectName: "volatilityCard"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        implicitHeight: cardColumn.implicitHeight + 2 * Theme.spacing.lg
                        radius: Theme.radii.md
                        color: Theme.colorScheme.surface
                        border.width: 1
                        border.color: Qt.alpha(Theme.colorScheme.outline, 0.2)
                        ColumnLayout {
                            id: cardColumn
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.margins: Theme.spacing.lg
                            spacing: Theme.spacing.xs
                            Text {
                                text: card.modelData.title
                                font: Theme.textTheme.titleMedium.font
                                color: Theme.textTheme.titleMedium.color
                            }
                            Text {
                                objectName: "cardValue"
                                Layout.topMargin: Theme.spacing.xs
                                text: card.modelData.value
                                font: Theme.textTheme.headlineMedium.withWeight(Font.Bold).font
                                color: card.modelData.colour
                            }
                            Text {
                                Layout.fillWidth: true
                                wrapMode: Text.Wrap
                                text: card.modelData.caption
                                font: Theme.textTheme.bodySmall.font
                                color: Theme.tints.mutedText
                            }
                        }
                    }
                }
            }
            Text {
                text: "Historical Volatility Trend"
                font: Theme.textTheme.titleMedium.withWeight(Font.DemiBold).font
                color: Theme.textTheme.titleMedium.color
            }
            GrammarLineChart {
                objectName: "volatilityChart"
                Layout.fillWidth: true
                Layout.preferredHeight: 200
                chartData: root.cubit.volatility.chartData
                colors: [Theme.colorScheme.primary]
                dateFormat: "MMM yy"
                valueDecimals: 1
                valueSuffix: "%"
            }
        }

        // Quality score history
        CompanyDetailTabHeader {
            Layout.fillWidth: true
            title: "Quality Score History"
        }
        SectionMessage {
            objectName: "historyMessage"
            section: root.cubit.history
        }
        ColumnLayout {
            objectName: "historySection"
            Layout.fillWidth: true
            visible: root.cubit.history.status === ScreenStatus.Content
            spacing: Theme.spacing.sm
            BoxTitle { text: "Recent Quality Score Trend" }
            BodyText { text: root.cubit.history.text }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: historyColumn.implicitHeight + 2 * Theme.spacing.md
                radius: Theme.radii.md
                color: Theme.tints.cardFill
                border.width: 1
                border.color: Theme.tints.border
                ColumnLayout {
                    id: historyColumn
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: Theme.spacing.md
                    spacing: Theme.spacing.sm
                    RowLayout {
                        Layout.fillWidth: true
                        Repeater {
                            model: ["Period", "Z-Score", "F-Score"]
                            delegate: Text {
                                required property string modelData
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                text: modelData
                                font: Theme.textTheme.bodyMedium.withWeight(Font.Bold).font
                                color: Theme.textTheme.bodyMedium.color
                            }
                        }
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: 1
                        color: Theme.tints.divider
                    }
                    Repeater {
                        model: root.cubit.history.rows
                        delegate: RowLayout {
                            id: period
                            required property var modelData
                            Layout.fillWidth: true
                            Text {
                                objectName: "historyPeriod"
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                text: period.modelData.period
                                font: Theme.textTheme.bodyMedium.font
                                color: Theme.textTheme.bodyMedium.color
                            }
                            Text {
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                text: period.modelData.z
                                font: Theme.textTheme.bodyMedium.withWeight(Font.DemiBold).font
                                color: period.modelData.zColour
                            }
                            Text {
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                text: period.modelData.f
                                font: Theme.textTheme.bodyMedium.withWeight(Font.DemiBold).font
                                color: period.modelData.fColour
                            }
                        }
                    }
                }
            }
        }
    }

    onCompanyChanged: cubit.show(company)
    Component.onCompleted: cubit.show(company)
    Component.onDestruction: cubit.close()
}

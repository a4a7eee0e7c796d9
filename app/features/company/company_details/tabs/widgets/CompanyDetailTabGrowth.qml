pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvantis

// The Growth tab of a company: analyst price targets against the day's price, the earnings, revenue and
// earnings-per-share forecasts, year-over-year growth, per-share figures, compound growth beside the
// competitors, and the forecasts and future return on equity beside industry, sector and market. Its
// holder loads once the tab has its company and closes with the tab; each section turns from its
// placeholder into its content as its own answers arrive.
ColumnLayout {
    id: root

    // The company the details screen shows; the holder loads with the first one that has a ticker.
    property companyValue company
    // Made with the tab; a view test may hand in another.
    property CompanyGrowthCubitV2 cubit: CompanyGrowthCubitV2 {}

    readonly property bool wide: Window.width >= 1024
    // The price-target chart's lines: the analysts' targets, and the price on each day, apart at a glance.
    readonly property var priceTargetColors: [Theme.colorScheme.primary, Theme.graphColors[2]]

    spacing: Theme.spacing.md

    component Intro: Text {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        font: Theme.textTheme.bodyMedium.font
        color: Theme.tints.mutedText
    }
    component Card: Rectangle {
        Layout.fillWidth: true
        radius: Theme.radii.md
        color: Theme.tints.cardFill
        border.width: 1
        border.color: Theme.tints.border
    }

    // Analyst price targets
    CompanyDetailTabHeader {
        Layout.fillWidth: true
        title: "Analyst Price Targets"
    }
    GrowthSectionFrame {
        objectName: "priceTargetsSection"
        Layout.fillWidth: true
        section: root.cubit.priceTargets

        Card {
            visible: root.cubit.priceTargets.rows.length > 0
            implicitHeight: cells.implicitHeight + 2 * Theme.spacing.sm

            ColumnLayout {
                id: cells
                anchors.fill: parent
                anchors.margins: Theme.spacing.sm
                spacing: Theme.spacing.xs

                Repeater {
                    model: root.cubit.priceTargets.rows
                    delegate: PriceTargetCell {
                        required property var modelData
                        objectName: "priceTargetCell"
                        Layout.fillWidth: true
                        analystLine: modelData.analystLine
                        targetLine: modelData.targetLine
                        priceLine: modelData.priceLine
                    }
                }
            }
        }
        ShowMoreButton {
            objectName: "priceTargetsShowMore"
            Layout.alignment: Qt.AlignHCenter
            visible: root.cubit.priceTargets.showMoreButton
            showMoreText: "Show All"
            showLessText: "Show Less"
            isCollapsed: !root.cubit.priceTargets.showAll
            onClicked: root.cubit.toggleShowAllPriceTargets()
        }
        Intro {
            visible: root.cubit.priceTargets.rows.length > 0
            text: root.cubit.priceTargets.introduction
        }
        GrowthLegend {
            objectName: "priceTargetsLegend"
            Layout.alignment: Qt.AlignHCenter
            visible: root.cubit.priceTargets.chartData.length > 0
            entries: root.cubit.priceTargets.legend
            colors: root.priceTargetColors
        }
        GrammarLineChart {
            objectName: "priceTargetsChart"
            Layout.fillWidth: true
            Layout.preferredHeight: 400
            visible: root.cubit.priceTargets.chartData.length > 0
            chartData: root.cubit.priceTargets.chartData
            colors: [root.priceTargetColors[0]]
            hideArea: true
            secondaryValueKey: "realPrice"
            secondaryColor: root.priceTargetColors[1]
            dateLabels: true
        }
    }

    // Forecasts
    CompanyDetailTabHeader {
        Layout.fillWidth: true
        title: "Earnings and revenue Growth Forecasts"
    }
    GrowthSectionFrame {
        objectName: "earningsRevenueSection"
        Layout.fillWidth: true
        section: root.cubit.earningsRevenueForecast
        placeholder: "line"

        Intro {
            text: root.cubit.earningsRevenueForecast.introduction
        }
        CustomLineGraphWidget {
            objectName: "earningsRevenueChart"
            Layout.fillWidth: true
            Layout.preferredHeight: 360
            chartData: root.cubit.earningsRevenueForecast.chartData
            backend: 0
            hideArea: true
            showPoints: false
            labelsOnTop: true
        }
    }

    CompanyDetailTabHeader {
        Layout.fillWidth: true
        title: "Earnings per Share Forecasts"
    }
    GrowthSectionFrame {
        objectName: "epsSection"
        Layout.fillWidth: true
        section: root.cubit.epsForecast
        placeholder: "line"

        Intro {
            text: root.cubit.epsForecast.introduction
        }
        CustomLineGraphWidget {
            objectName: "epsChart"
            Layout.fillWidth: true
            Layout.preferredHeight: 360
            chartData: root.cubit.epsForecast.chartData
            backend: 0
            hideArea: true
            showPoints: false
            labelsOnTop: true
        }
    }

    // Year over year
    CompanyDetailTabHeader {
        Layout.fillWidth: true
        title: "Year-over-Year Growth Rates"
    }
    GrowthSectionFrame {
        objectName: "yearOverYearSection"
        Layout.fillWidth: true
        section: root.cubit.yearOverYear

        Intro {
            text: root.cubit.yearOverYear.introduction
        }
        Card {
            implicitHeight: 300
            border.width: 0

            GrammarBarChart {
                objectName: "yearOverYearChart"
                anchors.fill: parent
                anchors.margins: Theme.spacing.sm
                chartData: root.cubit.yearOverYear.chartData
                groupColors: root.cubit.yearOverYear.chartColors
                percentLabels: true
                transposed: false
            }
        }
        GrowthLegend {
            Layout.alignment: Qt.AlignHCenter
            entries: root.cubit.yearOverYear.legend
        }
    }

    // Per share
    CompanyDetailTabHeader {
        Layout.fillWidth: true
        title: "Per Share Metrics Growth"
    }
    GrowthSectionFrame {
        objectName: "perShareSection"
        Layout.fillWidth: true
        section: root.cubit.perShare

        Intro {
            text: root.cubit.perShare.introduction
        }
        Card {
            implicitHeight: perShareRows.implicitHeight + 2 * Theme.spacing.md

            ColumnLayout {
                id: perShareRows
                anchors.fill: parent
                anchors.margins: Theme.spacing.md
                spacing: Theme.spacing.md

                Repeater {
                    model: root.cubit.perShare.rows
                    delegate: ColumnLayout {
                        id: perShareRow
                        required property var modelData
                        Layout.fillWidth: true
                        spacing: Theme.spacing.xxs

                        RowLayout {
                            Layout.fillWidth: true
                            Text {
                                Layout.fillWidth: true
                                wrapMode: Text.Wrap
                                text: perShareRow.modelData.title
                                font: Theme.textTheme.bodyMedium.font
                                color: Theme.textTheme.bodyMedium.color
                            }
                            Text {
                                objectName: "perShareValue"
                                text: perShareRow.modelData.value
                                font: Theme.textTheme.bodyMedium.withWeight(Font.Bold).font
                                color: Theme.colorScheme.primary
                            }
                        }
                        Text {
                            Layout.fillWidth: true
                            wrapMode: Text.Wrap
                            text: perShareRow.modelData.description
                            font: Theme.textTheme.bodySmall.font
                            color: Theme.tints.mutedText
                        }
                    }
                }
            }
        }
    }

    // Compound annual growth
    CompanyDetailTabHeader {
        Layout.fillWidth: true
        title: "Compound Annual Growth Rates (CAGR)"
    }
    GrowthSectionFrame {
        objectName: "cagrSection"
        Layout.fillWidth: true
        section: root.cubit.cagr

        Intro {
            text: root.cubit.cagr.introduction
        }
        CompanyDetailTabMessage {
            Layout.fillWidth: true
            visible: root.cubit.cagr.chartMessage !== ""
            status: ScreenStatus.Empty
            message: root.cubit.cagr.chartMessage
        }
        ColumnLayout {
            Layout.fillWidth: true
            visible: root.cubit.cagr.chartMessage === ""
            spacing: Theme.spacing.sm

            Text {
                text: "3-Year CAGR"
                font: Theme.textTheme.bodyMedium.withWeight(Font.Bold).font
                color: Theme.textTheme.bodyMedium.color
            }
            Card {
                implicitHeight: 250

                GrammarBarChart {
                    objectName: "cagrGroupedChart"
                    anchors.fill: parent
                    anchors.margins: Theme.spacing.sm
                    visible: root.cubit.cagr.grouped
                    chartData: root.cubit.cagr.grouped ? root.cubit.cagr.chartData : []
                    groupColors: root.cubit.cagr.chartColors
                    percentLabels: true
                    transposed: !root.wide
                }
                CustomBarGraphWidget {
                    objectName: "cagrChart"
                    anchors.fill: parent
                    anchors.margins: Theme.spacing.sm
                    visible: !root.cubit.cagr.grouped
                    chartData: root.cubit.cagr.grouped ? [] : root.cubit.cagr.chartData
                    backend: 0
                    barWidth: 40
                }
            }
            GrowthLegend {
                objectName: "cagrLegend"
                Layout.fillWidth: true
                visible: root.cubit.cagr.legend.length > 0
                entries: root.cubit.cagr.legend
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing.xs
                IconGlyph {
                    glyph: "\uf05a"
                    size: 14
                    color: Theme.tints.mutedText
                }
                Text {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: "Positive CAGR indicates growth, negative indicates decline over the period"
                    font: Theme.textTheme.bodySmall.font
                    color: Theme.tints.mutedText
                }
            }
        }
        Card {
            objectName: "fiveYearCard"
            visible: root.cubit.cagr.rows.length > 0
            implicitHeight: fiveYears.implicitHeight + 2 * Theme.spacing.md

            ColumnLayout {
                id: fiveYears
                anchors.fill: parent
                anchors.margins: Theme.spacing.md
                spacing: Theme.spacing.sm

                Text {
                    text: "5-Year CAGR"
                    font: Theme.textTheme.bodyMedium.withWeight(Font.Bold).font
                    color: Theme.textTheme.bodyMedium.color
                }
                Repeater {
                    model: root.cubit.cagr.rows
                    delegate: RowLayout {
                        id: fiveYearRow
                        required property var modelData
                        Layout.fillWidth: true
                        Text {
                            Layout.fillWidth: true
                            text: fiveYearRow.modelData.label
                            font: Theme.textTheme.bodyMedium.font
                            color: Theme.textTheme.bodyMedium.color
                        }
                        Text {
                            objectName: "fiveYearValue"
                            text: fiveYearRow.modelData.value
                            font: Theme.textTheme.bodyMedium.withWeight(Font.DemiBold).font
                            color: fiveYearRow.modelData.color
                        }
                    }
                }
            }
        }
    }

    // Company versus others
    CompanyDetailTabHeader {
        Layout.fillWidth: true
        title: "Company vs Others: Earnings and Revenue Growth Forecasts"
    }
    GrowthSectionFrame {
        objectName: "companyVsOthersSection"
        Layout.fillWidth: true
        section: root.cubit.companyVsOthers
        placeholder: "bars"

        Intro {
            text: root.cubit.companyVsOthers.introduction
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing.md

            Repeater {
                model: [
                    { caption: "Earnings Growth Forecasts", bars: root.cubit.companyVsOthers.chartData },
                    { caption: "Revenue Growth Forecasts", bars: root.cubit.companyVsOthers.secondChartData }
                ]
                delegate: ColumnLayout {
                    id: half
                    required property var modelData
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    spacing: Theme.spacing.xs

                    Text {
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        text: half.modelData.caption
                        font: Theme.textTheme.bodyMedium.withWeight(Font.DemiBold).font
                        color: Theme.textTheme.bodyMedium.color
                    }
                    CustomBarGraphWidget {
                        objectName: "forecastComparisonChart"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 230
                        chartData: half.modelData.bars
                        backend: 0
                        barWidth: 40
                    }
                }
            }
        }
    }

    // Future return on equity
    CompanyDetailTabHeader {
        Layout.fillWidth: true
        title: "Future Return on Equity"
    }
    GrowthSectionFrame {
        objectName: "futureRoeSection"
        Layout.fillWidth: true
        Layout.bottomMargin: Theme.spacing.xxl
        section: root.cubit.futureReturnOnEquity
        placeholder: "table"

        Intro {
            text: root.cubit.futureReturnOnEquity.introduction
        }
        Card {
            implicitHeight: roeTable.implicitHeight + 2 * Theme.spacing.md
            border.width: 0

            ColumnLayout {
                id: roeTable
                anchors.fill: parent
                anchors.margins: Theme.spacing.md
                spacing: Theme.spacing.sm

                Repeater {
                    model: root.cubit.futureReturnOnEquity.rows
                    delegate: ColumnLayout {
                        id: tableRow
                        required property var modelData
                        required property int index
                        Layout.fillWidth: true
                        spacing: Theme.spacing.sm

                        RowLayout {
                            Layout.fillWidth: true
                            Text {
                                Layout.fillWidth: true
                                Layout.preferredWidth: 2
                                text: tableRow.modelData.label
                                font: Theme.textTheme.bodyMedium.font
                                color: Theme.textTheme.bodyMedium.color
                            }
                            Repeater {
                                model: tableRow.modelData.cells
                                delegate: Text {
                                    required property string modelData
                                    objectName: "roeCell"
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 1
                                    horizontalAlignment: Text.AlignHCenter
                                    elide: Text.ElideRight
                                    text: modelData
                                    font: tableRow.modelData.header ? Theme.textTheme.bodyMedium.withWeight(Font.Bold).font
                                                                    : Theme.textTheme.bodyMedium.font
                                    color: Theme.textTheme.bodyMedium.color
                                }
                            }
                        }
                        Rectangle {
                            Layout.fillWidth: true
                            Layout.preferredHeight: 1
                            visible: tableRow.modelData.header
                            color: Theme.tints.divider
                        }
                    }
                }
            }
        }
        CustomBarGraphWidget {
            objectName: "roeChart"
            Layout.fillWidth: true
            Layout.preferredHeight: 230
            chartData: root.cubit.futureReturnOnEquity.chartData
            backend: 0
            barWidth: 40
        }
    }

    // Once: a newer company object of the same ticker keeps the holder and its load.
    function load() {
        if (company.ticker !== "" && cubit !== null && !cubit.state.hasLoadedData)
            cubit.load(company)
    }
    onCompanyChanged: load()
    Component.onCompleted: load()
    Component.onDestruction: cubit.close()
}

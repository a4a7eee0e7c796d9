import QtQuick
import QtQuick.Layouts
import Orvantis

// The Balance Sheet tab: the company's short- and long-term position, debt against equity over the
// years, the make-up of its assets and of its liabilities and equity, then the ratio sections. It makes
// its holder, which loads as soon as the tab has its ticker, and closes it when it goes.
Item {
    id: root

    property string ticker

    readonly property CompanyDetailTabBalanceSheetCubit cubit: CompanyDetailTabBalanceSheetCubit {}
    readonly property companyDetailTabBalanceSheetState tabState: cubit.state
    readonly property var sections: cubit.sections
    readonly property int status: tabState.isProcessing ? ScreenStatus.Loading
                                : tabState.hasError ? ScreenStatus.Error
                                : !tabState.hasValidData ? ScreenStatus.Empty : ScreenStatus.Content
    property bool started: false

    function start() {
        if (started || ticker === "")
            return
        started = true
        cubit.load(ticker)
    }

    // A section header's "Ask AI".
    function askAI(title) {
        cubit.askAI(title)
    }

    implicitHeight: status === ScreenStatus.Content ? content.implicitHeight : 400

    Component.onCompleted: start()
    onTickerChanged: start()
    Component.onDestruction: cubit.close()

    Connections {
        target: root.cubit
        function onChatRequested(arguments) {
            AppRouter.push("/chat", arguments)
        }
    }

    ScreenStateView {
        anchors.fill: parent
        status: root.status
        errorText: "Error: " + root.tabState.errorMessage
        emptyText: "No balance sheet data available"
        onRetry: {
            root.cubit.clearError()
            root.cubit.load(root.ticker)
        }

        ColumnLayout {
            id: content
            objectName: "balanceSheetContent"
            width: parent.width
            spacing: 0

            CompanyDetailTabSection {
                id: positionSection
                readonly property var section: root.sections.position || ({})
                objectName: "positionSection"
                Layout.fillWidth: true
                visible: section.shown === true
                title: section.title || ""
                askAI: root.askAI
                failure: section.failure || ""

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacing.lg

                    Repeater {
                        model: positionSection.section.columns || []

                        ColumnLayout {
                            required property var modelData
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            Layout.alignment: Qt.AlignTop
                            spacing: 10

                            Text {
                                text: modelData.title
                                font: Theme.textTheme.bodyMedium.font
                                color: Theme.colorScheme.onPrimary
                            }

                            Item {
                                Layout.fillWidth: true
                                Layout.preferredHeight: modelData.boxHeight

                                CustomBarGraphWidget {
                                    objectName: "positionChart"
                                    anchors.fill: parent
                                    visible: modelData.chartData.length > 0
                                    chartData: modelData.chartData
                                    backend: 0
                                    barWidth: 40
                                }

                                SkeletonBarGraph {
                                    anchors.fill: parent
                                    visible: modelData.chartData.length === 0
                                    bars: 4
                                    barWidth: 40
                                }
                            }

                            Text {
                                objectName: "positionSummary"
                                Layout.fillWidth: true
                                visible: modelData.hasSummary
                                text: "<b>Summary: </b>" + modelData.summary
                                textFormat: Text.StyledText
                                wrapMode: Text.Wrap
                                font: Theme.textTheme.bodyMedium.font
                                color: Theme.colorScheme.onPrimary
                            }
                        }
                    }
                }
            }

            CompanyDetailTabSection {
                id: debtSection
                readonly property var section: root.sections.debtToEquity || ({})
                objectName: "debtToEquitySection"
                Layout.fillWidth: true
                visible: section.shown === true
                title: section.title || ""
                askAI: root.askAI
                failure: section.failure || ""

                CustomLineGraphWidget {
                    objectName: "debtToEquityChart"
                    Layout.fillWidth: true
                    chartData: debtSection.section.chartData || []
                    backend: 0
                    hideArea: true
                    showPoints: true
                    labelsOnTop: true
                }

                CompanyDetailTabDetailsText {
                    objectName: "debtToEquityDetails"
                    Layout.fillWidth: true
                    Layout.topMargin: 10
                    html: debtSection.section.detailsHtml || ""
                    open: debtSection.section.detailsOpen === true
                    onClicked: root.cubit.toggleShowMore(debtSection.section.showMoreKey)
                }
            }

            Repeater {
                model: ["assets", "liabilities"]

                CompanyDetailTabSection {
                    id: compositionSection
                    required property string modelData
                    readonly property var section: root.sections[modelData] || ({})
                    objectName: modelData + "Section"
                    Layout.fillWidth: true
                    visible: section.shown === true
                    title: section.title || ""
                    askAI: root.askAI
                    failure: section.failure || ""

                    Text {
                        objectName: "compositionCaption"
                        Layout.fillWidth: true
                        text: compositionSection.section.caption || ""
                        wrapMode: Text.Wrap
                        font: Theme.textTheme.bodyMedium.withWeight(700).font
                        color: Theme.colorScheme.onPrimary
                    }

                    Item {
                        Layout.fillWidth: true
                        Layout.topMargin: 10
                        Layout.preferredHeight: pie.visible ? pie.implicitHeight : skeleton.implicitHeight

                        CustomPieChartWidget {
                            id: pie
                            objectName: "compositionChart"
                            width: parent.width
                            visible: (compositionSection.section.chartData || []).length > 0
                            chartData: compositionSection.section.chartData || []
                            backend: 2
                        }

                        SkeletonPieChart {
                            id: skeleton
                            anchors.centerIn: parent
                            visible: (compositionSection.section.chartData || []).length === 0
                            segments: 4
                        }
                    }

                    CompanyDetailTabDetailsText {
                        objectName: "compositionDetails"
                        Layout.fillWidth: true
                        Layout.topMargin: 10
                        Layout.bottomMargin: 20
                        html: compositionSection.section.detailsHtml || ""
                        open: compositionSection.section.detailsOpen === true
                        onClicked: root.cubit.toggleShowMore(compositionSection.section.showMoreKey)
                    }
                }
            }

            Repeater {
                model: ["liquidity", "leverage"]

                CompanyDetailTabSection {
                    required property string modelData
                    readonly property var section: root.sections[modelData] || ({})
                    objectName: modelData + "Section"
                    Layout.fillWidth: true
                    Layout.bottomMargin: 24
                    title: section.title || ""
                    failure: section.failure || ""
                }
            }
        }
    }
}

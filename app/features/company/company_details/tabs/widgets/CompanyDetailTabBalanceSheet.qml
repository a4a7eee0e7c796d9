import QtQuick
import QtQuick.Layouts
import Orvantis

// The Balance Sheet tab: the company's short- and long-term position, debt against equity over the
// years, the make-up of its assets and of its liabilities and equity, then its liquidity and leverage
// ratios against its peers. It makes its holder, which loads as soon as the tab has its company, and
// closes it when it goes.
Item {
    id: root

    // The company the details screen shows; the holder loads with the first one that has a ticker.
    property companyValue company

    readonly property CompanyDetailTabBalanceSheetCubit cubit: CompanyDetailTabBalanceSheetCubit {}
    readonly property companyDetailTabBalanceSheetState tabState: cubit.state
    readonly property var sections: cubit.sections
    readonly property int status: tabState.isProcessing ? ScreenStatus.Loading
                                : tabState.hasError ? ScreenStatus.Error
                                : !tabState.hasValidData ? ScreenStatus.Empty : ScreenStatus.Content
    property bool started: false

    function start() {
        if (started || company.ticker === "")
            return
        started = true
        cubit.load(company)
    }

    // A section header's "Ask AI".
    function askAI(title) {
        cubit.askAI(title)
    }

    implicitHeight: status === ScreenStatus.Content ? content.implicitHeight : 400

    Component.onCompleted: start()
    onCompanyChanged: start()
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
            root.cubit.load(root.company)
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

                    BalanceSheetPositionColumn {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.alignment: Qt.AlignTop
                        column: (positionSection.section.columns || [])[0] || ({})
                    }

                    BalanceSheetPositionColumn {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.alignment: Qt.AlignTop
                        column: (positionSection.section.columns || [])[1] || ({})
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

            BalanceSheetCompositionSection {
                objectName: "assetsSection"
                Layout.fillWidth: true
                section: root.sections.assets || ({})
                askAI: root.askAI
                onShowMoreToggled: key => root.cubit.toggleShowMore(key)
            }

            BalanceSheetCompositionSection {
                objectName: "liabilitiesSection"
                Layout.fillWidth: true
                section: root.sections.liabilities || ({})
                askAI: root.askAI
                onShowMoreToggled: key => root.cubit.toggleShowMore(key)
            }

            CompanyDetailTabSection {
                id: liquiditySection
                readonly property var section: root.sections.liquidity || ({})
                objectName: "liquiditySection"
                Layout.fillWidth: true
                Layout.bottomMargin: 24
                title: section.title || ""
                failure: section.failure || ""

                BalanceSheetRatioSection {
                    Layout.fillWidth: true
                    section: liquiditySection.section
                    tint: Theme.colorScheme.primaryContainer
                }
            }

            CompanyDetailTabSection {
                id: leverageSection
                readonly property var section: root.sections.leverage || ({})
                objectName: "leverageSection"
                Layout.fillWidth: true
                Layout.bottomMargin: 24
                title: section.title || ""
                failure: section.failure || ""

                BalanceSheetRatioSection {
                    Layout.fillWidth: true
                    section: leverageSection.section
                    tint: Theme.colorScheme.secondaryContainer
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Orvantis

// The Cash Flow tab: the latest year's operating, investing and financing activities with a verdict
// each, free cash flow over the years, where the year's cash came from and went, and how well earnings
// are backed by cash. It makes its holder, which loads as soon as the tab has its company, and closes it
// when it goes.
Item {
    id: root

    // The company the details screen shows; the holder loads with the first one that has a ticker.
    property companyValue company

    readonly property CompanyDetailTabCashFlowCubit cubit: CompanyDetailTabCashFlowCubit {}
    readonly property companyDetailTabCashFlowState tabState: cubit.state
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
        emptyText: "No cash flow data available"
        onRetry: {
            root.cubit.clearError()
            root.cubit.load(root.company)
        }

        ColumnLayout {
            id: content
            objectName: "cashFlowContent"
            width: parent.width
            // The section headers bring their own space above.
            spacing: 0

            CompanyDetailTabSection {
                id: activitiesSection
                readonly property var section: root.sections.activities || ({})
                objectName: "activitiesSection"
                Layout.fillWidth: true
                visible: section.shown === true
                title: section.title || ""
                askAI: root.askAI
                failure: section.failure || ""

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacing.lg

                    Repeater {
                        model: activitiesSection.section.columns || []

                        CashFlowActivityColumn {
                            required property var modelData
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            Layout.alignment: Qt.AlignTop
                            column: modelData
                        }
                    }
                }

                CashFlowDetails {
                    Layout.fillWidth: true
                    section: activitiesSection.section
                    cubit: root.cubit
                }
            }

            CashFlowLineSection {
                objectName: "fcfSection"
                Layout.fillWidth: true
                section: root.sections.fcf || ({})
                cubit: root.cubit
                askAI: root.askAI
            }

            CompanyDetailTabSection {
                id: sourcesSection
                readonly property var section: root.sections.sources || ({})
                objectName: "sourcesSection"
                Layout.fillWidth: true
                visible: section.shown === true
                title: section.title || ""
                askAI: root.askAI
                failure: section.failure || ""

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacing.lg

                    Repeater {
                        model: sourcesSection.section.columns || []

                        ColumnLayout {
                            id: pieColumn
                            required property var modelData
                            objectName: "cashFlowPieColumn"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            Layout.alignment: Qt.AlignTop
                            spacing: Theme.spacing.sm

                            Text {
                                objectName: "pieTitle"
                                text: pieColumn.modelData.title
                                font: Theme.textTheme.bodyMedium.font
                                color: Theme.colorScheme.onPrimary
                            }

                            CustomPieChartWidget {
                                Layout.fillWidth: true
                                chartData: pieColumn.modelData.chartData
                                backend: 2
                            }
                        }
                    }
                }

                CashFlowDetails {
                    Layout.fillWidth: true
                    section: sourcesSection.section
                    cubit: root.cubit
                }
            }

            CashFlowLineSection {
                objectName: "qualitySection"
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.spacing.xxl
                section: root.sections.quality || ({})
                cubit: root.cubit
                askAI: root.askAI
            }
        }
    }
}

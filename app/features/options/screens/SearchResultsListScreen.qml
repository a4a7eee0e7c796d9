import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvantis

// The strategy search while it runs and the trades it found: on a small window three tabs (Companies,
// Strategies, All Trades) that lead to other screens, on a wide one three columns (companies, the picked
// company's strategies, their trades). The search starts when the screen opens; leaving asks first.
Item {
    id: root
    objectName: "searchResultsScreen"

    readonly property SearchResultsCubit cubit: SearchResultsCubit {}
    // The "All Trades" tab's list: the displayed trades, seeded anew while the tab shows whenever they
    // change (a company's trades found, the best-trades switch), together with the counts above it.
    readonly property TradesListCubit tradesListCubit: TradesListCubit {}
    // What the page shows of the holder: its state and the companies lists' inputs as they stand when a
    // frame is made, taken at most once a frame (`takeShown`). A search reports faster than frames come
    // (a company's kinds end together, each with its progress line); every state taken re-evaluates the
    // page and, taken between frames, asked for a frame of its own.
    property searchResultsState results: cubit.state
    property companiesListInputs listInputs: cubit.companiesListInputs
    property companiesListInputs columnInputs: cubit.companiesColumnInputs
    readonly property bool isSmall: results.isSmallScreen
    readonly property bool runActive: results.isSearching || results.isSearchActive
    readonly property int shownTab: results.currentTab
    // The displayed trades changed since "All Trades" was last seeded.
    property bool allTradesStale: true

    function syncScreenSize() {
        const small = cubit.state.isSmallWidth(width)
        if (small !== cubit.state.isSmallScreen)
            cubit.setScreenSize(small)
    }

    // "All Trades" shows the displayed trades as the page takes them, so its rows and the counts agree.
    function updateTradesListCubit(index) {
        if (index === 2 && allTradesStale) {
            allTradesStale = false
            cubit.seedAllTrades(tradesListCubit)
        }
    }

    function navigateToTradeDetails(trade) {
        AppRouter.push("/trade-details", trade)
    }

    function confirmLeave() {
        leaveDialog.active = true
        const dialog = leaveDialog.item as AppDialog
        dialog.open()
    }

    onWidthChanged: syncScreenSize()
    Component.onCompleted: {
        syncScreenSize()
        cubit.initialize()
    }
    Component.onDestruction: {
        cubit.close()
        tradesListCubit.close()
    }

    // Escape, the mouse's back button and the back control ask before leaving.
    LeaveGuard {
        id: leaveGuard
        page: root
        onLeaveRequested: root.confirmLeave()
    }

    FrameAnimation {
        id: takeShown
        onTriggered: {
            stop()
            root.results = root.cubit.state
            root.listInputs = root.cubit.companiesListInputs
            root.columnInputs = root.cubit.companiesColumnInputs
            root.updateTradesListCubit(root.shownTab)
        }
    }
    Connections {
        target: root.cubit
        function onStateChanged() { takeShown.start() }
        function onCompaniesChanged() { takeShown.start() }
        function onResultsChanged() { root.allTradesStale = true }
    }

    Connections {
        target: root.tradesListCubit
        function onTradeOpened(trade) { root.navigateToTradeDetails(trade) }
    }
    Connections {
        target: root.cubit.selectedTradesList
        function onTradeOpened(trade) { root.navigateToTradeDetails(trade) }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scaffoldBackground
    }

    ScreenBackground {}

    // An icon, a title, a text and one action: the error view and the views of an empty selection.
    component Notice: ColumnLayout {
        id: notice
        property string glyph
        property string title
        property string text
        property color textColor: Theme.colorScheme.onSurface
        property string actionTitle
        signal action()

        spacing: Theme.spacing.lg
        IconGlyph {
            Layout.alignment: Qt.AlignHCenter
            glyph: notice.glyph
            size: 48
            color: notice.textColor
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: notice.title
            font: Theme.textTheme.titleLarge.font
            color: Theme.colorScheme.onSurface
        }
        Text {
            objectName: notice.objectName + "Text"
            Layout.fillWidth: true
            Layout.maximumWidth: 480
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: notice.text
            font: Theme.textTheme.bodyLarge.font
            color: notice.textColor
        }
        MainButton {
            objectName: notice.objectName + "Button"
            Layout.alignment: Qt.AlignHCenter
            title: notice.actionTitle
            onClicked: notice.action()
        }
    }

    // One tab of the small layout's tab bar, underlined while selected.
    component ResultsTab: ButtonBase {
        id: tab
        property string title
        property string glyph
        property bool selected

        text: title
        implicitWidth: tabRow.implicitWidth + 2 * Theme.spacing.lg
        implicitHeight: 44

        background: Rectangle {
            color: tab.down ? Theme.tints.pressedOverlay : tab.hovered ? Theme.tints.hoverOverlay : "transparent"
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 2
                visible: tab.selected
                color: Theme.colorScheme.primary
            }
            FocusRing {
                visible: tab.visualFocus
                controlRadius: 0
            }
        }

        RowLayout {
            id: tabRow
            anchors.centerIn: parent
            spacing: Theme.spacing.sm
            IconGlyph {
                glyph: tab.glyph
                size: 14
                color: tab.selected ? Theme.colorScheme.primary : Theme.colorScheme.onSurface
            }
            Text {
                text: tab.title
                font: Theme.textTheme.bodyMedium.withWeight(tab.selected ? Font.Bold : Font.Normal).font
                color: tab.selected ? Theme.colorScheme.primary : Theme.colorScheme.onSurface
            }
        }
    }

    // A titled column of the wide layout.
    component ResultsColumn: ColumnLayout {
        id: column
        property string title
        default property alias content: body.data
        spacing: Theme.spacing.sm
        Text {
            objectName: column.objectName + "Title"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spacing.md
            text: column.title
            elide: Text.ElideRight
            font: Theme.textTheme.titleMedium.withWeight(Font.Bold).font
            color: Theme.colorScheme.onSurface
        }
        Item {
            id: body
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        CustomSliverAppBarWidget {
            objectName: "appBar"
            Layout.fillWidth: true
            title: "Search Results"
            showBackButton: true
            onBackRequested: root.confirmLeave()
            actions: [
                IconButton {
                    objectName: "stopButton"
                    visible: root.results.isSearchActive
                    text: "Stop search"
                    glyph: "\uf04d"
                    onClicked: root.cubit.stopSearch()
                },
                IconButton {
                    objectName: "refreshButton"
                    visible: !root.results.isSearchActive
                    text: "Search again"
                    glyph: "\uf021"
                    onClicked: root.cubit.handleEvent()
                }
            ]
        }

        RowLayout {
            objectName: "tabBar"
            visible: root.isSmall
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spacing.md
            spacing: 0
            ResultsTab {
                objectName: "companiesTab"
                title: "Companies"
                glyph: "\uf1ad"
                selected: root.shownTab === 0
                onClicked: root.cubit.switchTab(0)
            }
            ResultsTab {
                objectName: "strategiesTab"
                title: "Strategies"
                glyph: "\uf201"
                selected: root.shownTab === 1
                onClicked: root.cubit.switchTab(1)
            }
            ResultsTab {
                objectName: "allTradesTab"
                title: "All Trades"
                glyph: "\uf03a"
                selected: root.shownTab === 2
                onClicked: root.cubit.switchTab(2)
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            CircularSpinner {
                objectName: "loadingSpinner"
                anchors.centerIn: parent
                visible: root.results.isLoading
            }

            // The error view or the view of an empty selection: one notice, whichever applies.
            Notice {
                readonly property string kind: root.results.isLoading ? ""
                    : root.results.hasError ? "error"
                    : root.results.userStrategiesCount === 0 ? "noStrategies"
                    : root.results.companiesCount === 0 ? "noCompanies" : ""

                objectName: kind + "Notice"
                anchors.centerIn: parent
                width: Math.min(parent.width - 2 * Theme.spacing.xl, 480)
                visible: kind !== ""
                glyph: kind === "error" ? "\uf06a" : kind === "noStrategies" ? "\uf201" : "\uf1ad"
                title: kind === "error" ? "Error" : kind === "noStrategies" ? "No Strategies Selected" : "No Companies Selected"
                text: kind === "error" ? root.results.errorMessage
                    : kind === "noStrategies" ? "Please select strategies to search for trades"
                    : "Please select companies to search for trades"
                textColor: kind === "error" ? Theme.colorScheme.error : Theme.colorScheme.onSurface
                actionTitle: kind === "error" ? "Retry" : kind === "noStrategies" ? "Select Strategies" : "Select Companies"
                onAction: {
                    if (kind === "error")
                        root.cubit.handleEvent()
                    else
                        AppRouter.push(kind === "noStrategies" ? "/strategies" : "/companies")
                }
            }

            ColumnLayout {
                objectName: "resultsContent"
                anchors.fill: parent
                visible: !root.results.isLoading && !root.results.hasError && root.results.userStrategiesCount > 0
                         && root.results.companiesCount > 0
                spacing: Theme.spacing.sm

                // The search header: progress while searching, the view settings, the counts.
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.spacing.xl
                    Layout.rightMargin: Theme.spacing.xl
                    Layout.topMargin: Theme.spacing.sm
                    spacing: Theme.spacing.sm

                    Rectangle {
                        objectName: "progressBar"
                        visible: root.results.isSearching
                        Layout.fillWidth: true
                        implicitHeight: 4
                        radius: 2
                        color: Theme.tints.sunkenFill
                        Rectangle {
                            width: parent.width * Math.max(0, root.results.progressValue)
                            height: parent.height
                            radius: parent.radius
                            color: Theme.colorScheme.primary
                        }
                    }
                    Text {
                        objectName: "progressMessage"
                        visible: root.results.isSearching
                        Layout.fillWidth: true
                        elide: Text.ElideRight
                        text: root.results.searchProgressMessage
                        font: Theme.textTheme.bodySmall.font
                        color: Theme.tints.mutedText
                    }

                    DesktopViewSettingsWidgetBloc {
                        objectName: "viewSettings"
                        showGrid: root.results.isGridView
                        shouldShowOnlyBestTrades: root.results.shouldShowOnlyBestTrades
                        onGridTap: root.cubit.setGridView(true)
                        onListTap: root.cubit.setGridView(false)
                        onBestChanged: root.cubit.toggleBestTrades()
                    }

                    // Centred in the header's whole width: a plain item keeps that width also when no
                    // other header line stretches it (the progress bar goes with the search).
                    Item {
                        objectName: "countsLine"
                        visible: root.results.proposedTradesCount > 0
                        Layout.fillWidth: true
                        implicitHeight: counts.implicitHeight
                        Row {
                            id: counts
                            objectName: "counts"
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: Theme.spacing.lg
                            Text {
                                objectName: "companiesWithTradesText"
                                text: root.results.companiesWithTradesText
                                font: Theme.textTheme.bodyMedium.withWeight(Font.DemiBold).font
                                color: Theme.colorScheme.onSurface
                            }
                            Text {
                                objectName: "totalTradesText"
                                text: root.results.totalTradesText
                                font: Theme.textTheme.bodyMedium.withWeight(Font.DemiBold).font
                                color: Theme.colorScheme.onSurface
                            }
                        }
                    }
                }

                // Small window: the current tab. Made the first time the window is small: a wide window
                // never shows it, and making it with the columns doubled the time the screen took to open.
                Loader {
                    id: tabContent
                    objectName: "tabContent"
                    visible: root.isSmall
                    active: root.isSmall || tabContent.item !== null
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Component.onCompleted: setSource("../widgets/SearchResultsTabs.qml",
                                                     { cubit: root.cubit, tradesListCubit: root.tradesListCubit,
                                                       results: root.results, listInputs: root.listInputs })
                }

                // Wide window: companies, the picked company's strategies, their trades.
                RowLayout {
                    objectName: "columns"
                    visible: !root.isSmall
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.leftMargin: Theme.spacing.lg
                    Layout.rightMargin: Theme.spacing.lg
                    Layout.bottomMargin: Theme.spacing.lg
                    spacing: Theme.spacing.md

                    ResultsColumn {
                        objectName: "companiesColumn"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredWidth: root.results.companiesFlex
                        title: "Companies"
                        CompaniesListWidget {
                            id: companiesColumnList
                            objectName: "companiesColumnList"
                            anchors.fill: parent
                            Binding on inputs {
                                when: companiesColumnList.visible
                                value: root.columnInputs
                                restoreMode: Binding.RestoreNone
                            }
                            isSearching: root.runActive
                            isCompact: root.results.isCompactColumn(root.results.companiesFlex, root.width)
                            searchTickers: root.results.companyTickers
                            searchTradesCount: root.results.displayedTradesCount
                            currentTickerIndex: root.results.currentTickerIndex
                            onCompanyTapped: ticker => root.cubit.selectCompany(ticker)
                        }
                    }

                    ResultsColumn {
                        objectName: "strategiesColumn"
                        visible: root.results.selectedTicker !== ""
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredWidth: root.results.strategiesFlex
                        title: "Strategies for " + root.results.selectedTicker
                        // Made once a company is picked; its values are bound below.
                        Loader {
                            id: strategiesColumnList
                            anchors.fill: parent
                            active: root.results.selectedTicker !== "" || item !== null
                            sourceComponent: SearchResultsStrategiesListWidget {
                                objectName: "strategiesColumnList"
                                allowShowAll: true
                            }
                        }
                    }

                    ResultsColumn {
                        objectName: "tradesColumn"
                        visible: root.results.selectedTicker !== ""
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredWidth: root.results.tradesFlex
                        title: root.results.tradesColumnTitle
                        // Made once a company is picked; its values are bound below.
                        Loader {
                            id: tradesColumnList
                            anchors.fill: parent
                            active: root.results.selectedTicker !== "" || item !== null
                            sourceComponent: TradesListWidget {
                                objectName: "tradesColumnList"
                            }
                        }
                    }
                }
            }
        }
    }

    // The small window's tabs show what the page shows.
    Binding {
        target: tabContent.item
        property: "results"
        value: root.results
        when: tabContent.item !== null
    }
    Binding {
        target: tabContent.item
        property: "listInputs"
        value: root.listInputs
        when: tabContent.item !== null
    }

    // The wide window's strategies and trades columns, once made.
    Binding {
        target: strategiesColumnList.item
        property: "strategies"
        value: root.cubit.selectedCompanyStrategies
        when: strategiesColumnList.item !== null
    }
    Binding {
        target: strategiesColumnList.item
        property: "trades"
        value: root.cubit.selectedCompanyTrades
        when: strategiesColumnList.item !== null
    }
    Binding {
        target: strategiesColumnList.item
        property: "selectedStrategy"
        value: root.cubit.selectedStrategyItem
        when: strategiesColumnList.item !== null
    }
    Binding {
        target: strategiesColumnList.item
        property: "isCompact"
        value: root.results.isCompactColumn(root.results.strategiesFlex, root.width)
        when: strategiesColumnList.item !== null
    }
    Connections {
        target: strategiesColumnList.item as SearchResultsStrategiesListWidget
        function onShowAllTapped() { root.cubit.selectStrategy("") }
        function onStrategyTapped(strategy) { root.cubit.selectStrategy(strategy.id) }
    }
    Binding {
        target: tradesColumnList.item
        property: "cubit"
        value: root.cubit.selectedTradesList
        when: tradesColumnList.item !== null
    }
    // Cards in the grid view, else desktop rows.
    Binding {
        target: tradesColumnList.item
        property: "cellType"
        value: root.results.isGridView ? 2 : 1
        when: tradesColumnList.item !== null
    }

    // Made the first time the user asks to leave.
    Loader {
        id: leaveDialog
        active: false
        sourceComponent: AppDialog {
            id: leaveDialogView
            objectName: "leaveDialog"
            title: "Are you sure?"

            Text {
                text: "All the strategies and trades found will be lost"
                font: Theme.textTheme.bodyMedium.font
                color: Theme.colorScheme.onSurface
                wrapMode: Text.Wrap
                width: 360
            }

            actions: [
                DialogTextButton {
                    objectName: "confirmLeave"
                    title: "Yes, exit"
                    destructive: true
                    onClicked: {
                        leaveDialogView.close()
                        AppRouter.pop()
                    }
                },
                DialogTextButton {
                    objectName: "cancelLeave"
                    title: "Cancel"
                    onClicked: leaveDialogView.close()
                }
            ]
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvantis

// The strategies: pick the kinds the option search checks (search-settings mode, every tick saves), pick
// a kind whose filter options to edit (filter-options mode), or open a kind's trades (trades mode).
Rectangle {
    id: root
    objectName: "strategiesListScreen"

    // The route's extra: a map of flags, "company", "strategies" and "trades".
    property var pageArguments

    readonly property StrategiesListCubit cubit: StrategiesListCubit {
        myUser: AppScope.holders ? AppScope.holders.myUserCubit : null
    }

    // The number of ticked strategies while loaded, else -1: it changes only with its value, so the list
    // is not rebuilt on every state.
    readonly property int listKey: cubit.state.isLoaded ? cubit.state.selectedIds.length : -1

    color: Theme.scaffoldBackground

    Image {
        anchors.top: parent.top
        anchors.right: parent.right
        width: parent.width
        fillMode: Image.PreserveAspectFit
        source: AppAssets.backgroundImage
        visible: root.cubit.state.isLoaded
    }

    ScreenStateView {
        objectName: "strategiesBody"
        anchors.fill: parent
        status: root.cubit.state.isError ? ScreenStatus.Error
                : root.cubit.state.isLoaded ? ScreenStatus.Content
                : root.cubit.state.isLoading ? ScreenStatus.Loading : ScreenStatus.Empty
        errorText: "Error: " + root.cubit.state.message
        onRetry: root.cubit.refresh()

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.spacing.md

            CustomSliverAppBarWidget {
                objectName: "appBar"
                Layout.fillWidth: true
                title: root.cubit.state.title
                showBackButton: root.StackView.index > 0
                onBackRequested: AppRouter.pop()
            }

            AppTextField {
                objectName: "strategySearchField"
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                placeholderText: "Search strategies"
                leadingGlyph: "\uf002"
                onTextChanged: root.cubit.searchStrategies(text)
            }

            // Built afresh, from the holder's selection, whenever the number of ticked strategies changes.
            Repeater {
                // A new value (a new count) makes a new list.
                model: root.listKey >= 0 ? [{ count: root.listKey, cubit: root.cubit }] : []

                SelectableStrategiesListWidget {
                    required property var modelData
                    readonly property StrategiesListCubit holder: modelData.cubit
                    objectName: "strategiesListWidget"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.leftMargin: 20
                    Layout.rightMargin: 20
                    strategies: holder.state.filteredStrategies
                    selectedStrategyIds: holder.state.selectedIds
                    trades: holder.state.trades
                    isSearchSettingsMode: holder.state.isSearchSettingsMode
                    isFilterOptions: holder.state.isFilterOptions
                    allowShowAll: holder.state.allowShowAll
                    onStrategyTapped: strategy => holder.onStrategyTapped(strategy)
                    onShowAllTapped: holder.onShowAllTradesForCompany()
                    onSelectionChanged: strategy => holder.toggleStrategySelectionWithAutoSave(strategy)
                }
            }
        }
    }

    Connections {
        target: root.cubit
        function onNavigationRequested(location, extra) { AppRouter.push(location, extra) }
    }

    Component.onCompleted: cubit.open(pageArguments)
    Component.onDestruction: cubit.close()
}

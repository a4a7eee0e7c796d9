import QtQuick
import Orvantis

// The search results on a small window: the tab picked of Companies, Strategies and All Trades.
Item {
    id: root

    required property SearchResultsCubit cubit
    // The "All Trades" tab's list, seeded by the screen with the displayed trades while the tab shows.
    required property TradesListCubit tradesListCubit

    // The holder's state and the companies list's inputs as the screen shows them.
    property searchResultsState results
    property companiesListInputs listInputs
    readonly property int shownTab: results.currentTab

    CompaniesListWidget {
        id: companiesTabList
        objectName: "companiesTabList"
        anchors.fill: parent
        visible: root.shownTab === 0
        // A hidden list keeps its rows as they were rather than rebuild them on every trade found.
        Binding on inputs {
            when: companiesTabList.visible
            value: root.listInputs
            restoreMode: Binding.RestoreNone
        }
        isSearching: root.results.isSearching || root.results.isSearchActive
        searchTickers: root.results.companyTickers
        searchTradesCount: root.results.displayedTradesCount
        currentTickerIndex: root.results.currentTickerIndex
        onCompanyTapped: ticker => AppRouter.push("/strategies", root.cubit.companyStrategiesArguments(ticker))
    }

    SearchResultsStrategiesListWidget {
        objectName: "strategiesTabList"
        anchors.fill: parent
        visible: root.shownTab === 1
        strategies: visible ? root.cubit.strategiesWithTrades : []
        trades: visible ? root.cubit.displayedTradeValues : []
        onStrategyTapped: strategy => AppRouter.push("/trades", root.cubit.strategyTradesArguments(strategy.id))
    }

    TradesListWidget {
        objectName: "allTradesList"
        anchors.fill: parent
        visible: root.shownTab === 2
        cubit: root.tradesListCubit
        cellType: 0
    }
}

import QtQuick
import QtTest
import Orvantis
import OrvantisTest

// The trades list screen and its cells: titles, the cells' texts and markers, the filter and sort dialog.
Item {
    id: scene
    width: 1400
    height: 900

    Component {
        id: screenView
        TradesListScreen {
            width: 1400
            height: 900
        }
    }

    Component {
        id: listView
        TradesListWidget {
            width: 1400
            height: 800
        }
    }

    Component {
        id: holder
        TradesListCubit {}
    }

    TestCase {
        name: "TradesList"
        when: windowShown

        function trade(fields) {
            return TradingFixtures.trade(fields)
        }

        function openScreen(pageArguments) {
            const screen = createTemporaryObject(screenView, scene, pageArguments === undefined ? {} : { pageArguments: pageArguments })
            tryVerify(() => screen.cubit.state.isLoaded)
            waitForRendering(screen)
            return screen
        }

        // The visible items of that name below root, top to bottom.
        function visibleItems(root, name) {
            const found = []
            const walk = (item) => {
                if (!item.visible)
                    return
                if (item.objectName === name)
                    found.push(item)
                const children = item.children || []
                for (let i = 0; i < children.length; ++i)
                    walk(children[i])
            }
            walk(root)
            found.sort((a, b) => a.mapToItem(root, 0, 0).y - b.mapToItem(root, 0, 0).y)
            return found
        }

        function texts(root, name) {
            return visibleItems(root, name).map(item => item.text)
        }

        // The texts of that name in each cell, in the list's order.
        function cellTexts(root, cellName, name) {
            const cells = visibleItems(root, cellName)
            cells.sort((a, b) => a.y - b.y)
            return cells.map(cell => visibleItems(cell, name).map(item => item.text).join(" "))
        }

        function test_titles_data() {
            return [
                { tag: "nothing given", arguments: undefined, title: "All Trades" },
                { tag: "not a map", arguments: "AAPL", title: "All Trades" },
                { tag: "company and strategy", arguments: { company: TradingFixtures.company("AAPL"), strategy: StrategyItems.withId("LONG_CALL") }, title: "AAPL - Long Call Trades" },
                { tag: "strategy alone", arguments: { strategy: StrategyItems.withId("LONG_CALL") }, title: "Long Call Trades" },
                { tag: "company alone", arguments: { company: TradingFixtures.company("MSFT") }, title: "MSFT Trades" },
            ]
        }

        function test_titles(data) {
            const screen = openScreen(data.arguments)
            compare(findChild(screen, "title").text, data.title)
            compare(texts(screen, "noTrades"), ["No trades found"])
        }

        function test_cellTextsOnTheDesktopRows() {
            const screen = openScreen({ trades: [
                trade({ id: "a", ticker: "AAPL", strategyType: "SHORT_PUT", tradeRating: 36.17, isOK: true,
                        underlyingPriceAtEntry: 186.4,
                        legs: [{ id: "l", action: "SELL", quantity: 1, optionType: "PUT", strike: 175.0, expiresInDays: 20 }] }),
                trade({ id: "b", ticker: "AAPL", createdAt: "2020-01-01T00:00:00Z" }),
            ] })
            const row = "tradeCellDesktopRow"
            compare(cellTexts(screen, row, "pointsText")[0], "36.17")
            compare(cellTexts(screen, row, "tickerLine"), ["AAPL, $186.40", "AAPL, "])
            compare(cellTexts(screen, row, "strategyName"), ["Short Naked Put", ""])
            compare(cellTexts(screen, row, "noStrikes"), ["", "No strikes"])
            compare(cellTexts(screen, row, "legLine"), ["-1x $175P", ""])
            compare(cellTexts(screen, row, "priceText"), ["$2.35", "$2.35"])
            // The desktop row never shows the bad-trade marker.
            compare(visibleItems(screen, "shittyTradeBadge").length, 0)
        }

        function test_aTradeWithoutIsOkIsMarkedInTheMobileCellAndTheCard() {
            const cubit = createTemporaryObject(holder, scene)
            cubit.open({ trades: [trade({ id: "unset" }), trade({ id: "ok", isOK: true }), trade({ id: "bad", isOK: false })] })
            const mobile = createTemporaryObject(listView, scene, { cubit: cubit, cellType: 0 })
            waitForRendering(mobile)
            compare(visibleItems(mobile, "shittyTradeBadge").length, 2)
            compare(texts(mobile, "pointsText").length, 3)
            const cards = createTemporaryObject(listView, scene, { cubit: cubit, cellType: 2 })
            waitForRendering(cards)
            compare(visibleItems(cards, "shittyRibbon").length, 2)
            // A candidate's points sit over the word "points".
            verify(texts(cards, "pointsText").length === 3)
        }

        function test_tapOpensTheTradesDetails() {
            SessionHooks.signIn()
            AppRouter.go("/settings")
            const screen = openScreen({ trades: [trade({ id: "t-42", legs: [] })] })
            mouseClick(visibleItems(screen, "tradeCellDesktopRow")[0])
            tryCompare(AppRouter.state, "matchedLocation", "/trade-details")
            compare(TradingFixtures.tradeId(AppRouter.state.extra), "t-42")
        }

        function test_applyTickerAscendingOpenShowsTheOpenTradesInTickerOrder() {
            const screen = openScreen({ trades: [
                trade({ id: "1", ticker: "MSFT" }),
                trade({ id: "2", ticker: "AAPL", exitDate: "2025-01-02T00:00:00Z" }),
                trade({ id: "3", ticker: "aapl" }),
                trade({ id: "4", ticker: "AAPL" }),
            ] })
            mouseClick(findChild(screen, "filterButton"))
            const dialog = findChild(screen, "tradesFilterDialog")
            tryVerify(() => dialog.opened && dialog.height > 200)
            compare(dialog.title, "Filter & Sort Trades")
            mouseClick(findChild(dialog.contentItem, "sort2"))
            mouseClick(findChild(dialog.contentItem, "ascendingSwitch"))
            mouseClick(findChild(dialog.contentItem, "status1"))
            mouseClick(findChild(dialog.contentItem, "applyButton"))
            tryVerify(() => !dialog.visible)
            waitForRendering(screen)
            compare(cellTexts(screen, "tradeCellDesktopRow", "tickerLine"), ["AAPL, ", "MSFT, ", "aapl, "])

            // "All" brings the given trades back, in the current sort, without asking the server.
            mouseClick(findChild(screen, "filterButton"))
            tryVerify(() => dialog.opened && dialog.height > 200)
            mouseClick(findChild(dialog.contentItem, "status0"))
            mouseClick(findChild(dialog.contentItem, "applyButton"))
            tryVerify(() => !dialog.visible)
            verify(screen.cubit.state.isLoaded)
            waitForRendering(screen)
            compare(cellTexts(screen, "tradeCellDesktopRow", "tickerLine"), ["AAPL, ", "AAPL, ", "MSFT, ", "aapl, "])
        }
    }
}

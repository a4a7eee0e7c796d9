import QtQuick
import QtTest
import Orvantis
import OrvantisTest

// The strategy rows and both strategies lists, and the legs view over a trade.
Item {
    id: scene
    width: 900
    height: 800

    Component {
        id: cellView
        StrategyCell {
            width: 400
        }
    }

    Component {
        id: selectableView
        SelectableStrategiesListWidget {
            width: 600
            height: 700
        }
    }

    Component {
        id: searchResultsView
        SearchResultsStrategiesListWidget {
            width: 600
            height: 700
        }
    }

    Component {
        id: strikesView
        TradeStrikesWidget {
            width: 400
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        name: "StrategyLists"
        when: windowShown

        function strategy(id) {
            return StrategyItems.withId(id)
        }

        function searchable(id) {
            const all = StrategyItems.searchable()
            for (let i = 0; i < all.length; ++i) {
                if (all[i].id === id)
                    return all[i]
            }
            return null
        }

        function spyOn(target, signalName) {
            return createTemporaryObject(spyComponent, scene, { target: target, signalName: signalName })
        }

        function visibleTexts(root, name) {
            const found = []
            const walk = (item) => {
                if (item.objectName === name && item.visible)
                    found.push(item.text)
                const children = item.children || []
                for (let i = 0; i < children.length; ++i)
                    walk(children[i])
            }
            walk(root)
            return found
        }

        function test_outlookOfTheSearchableKinds_data() {
            return [
                { tag: "SHORT_PUT", text: "Neutral to Bullish" },
                { tag: "SHORT_CALL", text: "Neutral to Bearish" },
                { tag: "LONG_CALL", text: "🐂 Bullish" },
                { tag: "LONG_PUT", text: "🐻 Bearish" },
                { tag: "SHORT_IRON_CONDOR", text: "🐔 Neutral" },
            ]
        }

        function test_outlookOfTheSearchableKinds(data) {
            const cell = createTemporaryObject(cellView, scene, { strategy: searchable(data.tag), showBullishness: true })
            tryVerify(() => cell.cellState.isLoaded)
            compare(findChild(cell, "outlook").text, data.text)
            verify(findChild(cell, "outlook").visible)
            verify(!findChild(cell, "tradeCount").visible)
        }

        function test_tradeCountWithoutTrades() {
            const cell = createTemporaryObject(cellView, scene, { strategy: strategy("SHORT_PUT"), showTradeCount: true })
            tryVerify(() => cell.cellState.isLoaded)
            compare(findChild(cell, "tradeCount").text, "Trades: 0")
            compare(findChild(cell, "strategyName").text, "Short Naked Put")
            verify(!findChild(cell, "outlook").visible)
        }

        function test_onlyARowWithoutCheckBoxReactsToATapOnItsName() {
            const plain = createTemporaryObject(cellView, scene, { strategy: strategy("SHORT_PUT") })
            const plainTaps = spyOn(plain, "strategyTapped")
            waitForRendering(plain)
            mouseClick(findChild(plain, "strategyName"))
            compare(plainTaps.count, 1)
            compare(plainTaps.signalArguments[0][0].id, "SHORT_PUT")

            const withBox = createTemporaryObject(cellView, scene, { strategy: strategy("LONG_CALL"), showCheckbox: true, y: 300 })
            const boxTaps = spyOn(withBox, "strategyTapped")
            const changes = spyOn(withBox, "selectionChanged")
            waitForRendering(withBox)
            mouseClick(findChild(withBox, "strategyName"))
            mouseClick(findChild(withBox, "strategyImage"))
            compare(boxTaps.count, 0)
            mouseClick(findChild(withBox, "strategyCheckBox"))
            compare(changes.count, 1)
            compare(changes.signalArguments[0][0], true)
            verify(withBox.cellState.isSelected)
        }

        function test_emptyListsShowTheirTextAndNoShowAllRow() {
            for (const view of [selectableView, searchResultsView]) {
                const list = createTemporaryObject(view, scene, { allowShowAll: true, trades: [TradingFixtures.trade({})] })
                waitForRendering(list)
                compare(visibleTexts(list, "noStrategies"), ["No strategies found"])
                const showAll = findChild(list, "showAllButton")
                verify(showAll === null || !showAll.visible)
            }
        }

        function test_selectedRowsComeFirstWithTheirBoxesTicked() {
            const list = createTemporaryObject(selectableView, scene, {
                strategies: [strategy("LONG_CALL"), strategy("SHORT_PUT"), strategy("SHORT_IRON_CONDOR")],
                selectedStrategyIds: ["SHORT_PUT", "SHORT_IRON_CONDOR"], isSearchSettingsMode: true })
            tryVerify(() => visibleTexts(list, "strategyName").length === 3)
            compare(visibleTexts(list, "strategyName"), ["Short Iron Condor", "Short Naked Put", "Long Call"])
            const boxes = []
            const walk = (item) => {
                if (item.objectName === "strategyCheckBox" && item.visible)
                    boxes.push(item)
                for (let i = 0; i < item.children.length; ++i)
                    walk(item.children[i])
            }
            walk(list)
            boxes.sort((a, b) => a.mapToItem(list, 0, 0).y - b.mapToItem(list, 0, 0).y)
            compare(boxes.map(box => box.checked), [true, true, false])
        }

        function test_showAllCountsEveryTradeGiven() {
            const trades = [
                TradingFixtures.trade({ id: "a", strategyType: "SHORT_PUT" }),
                TradingFixtures.trade({ id: "b", strategyType: "SHORT_PUT" }),
                TradingFixtures.trade({ id: "c", strategyType: "STOCK_TRADE_LONG" }),
            ]
            const list = createTemporaryObject(selectableView, scene,
                { strategies: [strategy("SHORT_PUT"), strategy("LONG_CALL")], trades: trades, allowShowAll: true })
            tryVerify(() => findChild(list, "showAllCount") !== null)
            compare(findChild(list, "showAllCount").text, "Trades: 3")
            const taps = spyOn(list, "showAllTapped")
            mouseClick(findChild(list, "showAllButton"))
            compare(taps.count, 1)
            // The strategy with trades comes first and counts its own.
            tryVerify(() => visibleTexts(list, "tradeCount").length === 2)
            compare(visibleTexts(list, "strategyName"), ["Short Naked Put", "Long Call"])
            compare(visibleTexts(list, "tradeCount"), ["Trades: 2", "Trades: 0"])
        }

        function test_searchResultsCountByTypeAndHighlightThePickedStrategy() {
            const trades = [
                TradingFixtures.trade({ id: "a", strategyType: "LONG_CALL" }),
                TradingFixtures.trade({ id: "b", strategyType: "OTHER", strategyName: "Short Naked Put" }),
            ]
            const list = createTemporaryObject(searchResultsView, scene, {
                strategies: [strategy("SHORT_PUT"), strategy("LONG_CALL")], trades: trades,
                selectedStrategy: strategy("LONG_CALL"), isSliver: false, allowShowAll: true })
            tryVerify(() => visibleTexts(list, "tradeCount").length === 2)
            compare(visibleTexts(list, "strategyName"), ["Long Call", "Short Naked Put"])
            compare(visibleTexts(list, "tradeCount"), ["Trades: 1", "Trades: 0"])
            verify(!findChild(list, "showAllButton").highlighted)
            verify(list.implicitHeight > 0)
        }

        // A row made before its trades arrive counts them when they do; its check box stays as the user set it.
        function test_aRowCountsTradesGivenAfterItWasMade() {
            const list = createTemporaryObject(searchResultsView, scene,
                { strategies: [strategy("SHORT_PUT"), strategy("LONG_CALL")], trades: [], isSliver: false })
            tryVerify(() => visibleTexts(list, "tradeCount").length === 2)
            compare(visibleTexts(list, "tradeCount"), ["Trades: 0", "Trades: 0"])
            list.trades = [TradingFixtures.trade({ id: "a", strategyType: "SHORT_PUT" })]
            tryVerify(() => visibleTexts(list, "tradeCount").indexOf("Trades: 1") >= 0)
            list.trades = [
                TradingFixtures.trade({ id: "a", strategyType: "SHORT_PUT" }),
                TradingFixtures.trade({ id: "b", strategyType: "SHORT_PUT" }),
                TradingFixtures.trade({ id: "c", strategyType: "LONG_CALL" }),
            ]
            tryVerify(() => String(visibleTexts(list, "tradeCount").sort()) === "Trades: 1,Trades: 2")

            const cell = createTemporaryObject(cellView, scene,
                { strategy: strategy("LONG_CALL"), showCheckbox: true, showTradeCount: true, y: 400 })
            waitForRendering(cell)
            mouseClick(findChild(cell, "strategyCheckBox"))
            verify(cell.cellState.isSelected)
            cell.trades = [TradingFixtures.trade({ id: "d", strategyType: "LONG_CALL" })]
            compare(cell.cellState.tradeCount, 1)
            verify(cell.cellState.isSelected)
        }

        function test_legsViewShowsLinesCodesAndNoStrikes() {
            const trade = TradingFixtures.trade({ legs: [
                { id: "l1", action: "SELL", quantity: 1, optionType: "PUT", strike: 150.0, expiresInDays: 30 },
                { id: "l2", action: "BUY", quantity: 2, optionType: "CALL", strike: 152.5, expiresInDays: 30 },
            ] })
            const lines = createTemporaryObject(strikesView, scene, { trade: trade })
            tryCompare(lines, "layout", "default")
            compare(visibleTexts(lines, "legLine"), ["Sell 1 x $150.00 Put", "Buy 2 x $152.50 Call"])
            const codes = createTemporaryObject(strikesView, scene, { trade: trade, minimal: true, minimalInRow: true })
            compare(visibleTexts(codes, "legLine"), ["-1x $150P", "+2x $152.5C"])
            const grid = createTemporaryObject(strikesView, scene, { trade: trade, maximal: true })
            tryVerify(() => visibleTexts(grid, "expirationHeading").length === 1)
            const noStrikes = createTemporaryObject(strikesView, scene,
                { trade: TradingFixtures.trade({ legs: [{ id: "l", action: "BUY", quantity: 1, optionType: "CALL" }] }), minimal: true })
            compare(visibleTexts(noStrikes, "noStrikes"), ["No strikes"])
        }
    }
}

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

        // The visible items of that name below root, top to bottom, each line left to right.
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
            const place = (item) => item.mapToItem(root, 0, 0)
            found.sort((a, b) => place(a).y - place(b).y || place(a).x - place(b).x)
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

        // A short iron condor of ten contracts a leg on a four-digit underlying: the widest leg codes a
        // searched kind makes, at an expiration beyond a month (a date, the longest expiration text).
        function fourLegTrade(id, isOK) {
            const leg = (action, type, strike) => ({ id: id + strike, action: action, quantity: 10, optionType: type,
                                                    strike: strike, expiresInDays: 60 })
            return trade({ id: id, ticker: "GOOGL", strategyType: "SHORT_IRON_CONDOR", isOK: isOK,
                           underlyingPriceAtEntry: 1186.4,
                           legs: [leg("SELL", "PUT", 1125), leg("SELL", "CALL", 1250), leg("BUY", "PUT", 1100),
                                  leg("BUY", "CALL", 1275)] })
        }

        function fourLegList(cellType, width) {
            const cubit = createTemporaryObject(holder, scene)
            cubit.open({ trades: [fourLegTrade("a", false), fourLegTrade("b", true), fourLegTrade("c", false)] })
            const list = createTemporaryObject(listView, scene, { cubit: cubit, cellType: cellType, width: width })
            waitForRendering(list)
            return list
        }

        // Whether the item lies wholly inside the container (a pixel of rounding allowed).
        function inside(item, container) {
            const p = item.mapToItem(container, 0, 0)
            return p.x >= -1 && p.y >= -1 && p.x + item.width <= container.width + 1
                   && p.y + item.height <= container.height + 1
        }

        function rightEdge(item, container) {
            return item.mapToItem(container, item.width, 0).x
        }

        // The widths a list of rows or cards takes: the trades screen at 800 and 1440, the search results'
        // trades column at 1440 (a company picked, a strategy picked) and at the narrowest wide window.
        function test_aFourLegTradeShowsAllLegsAndItsExpiration_data() {
            return [
                { tag: "rows, screen 800", cellType: 1, width: 800 },
                { tag: "rows, screen 1440", cellType: 1, width: 1440 },
                { tag: "rows, results column 1440", cellType: 1, width: 764 },
                { tag: "rows, results column 1440 with a strategy", cellType: 1, width: 983 },
                { tag: "rows, results column 1000", cellType: 1, width: 520 },
                { tag: "cards, results column 1440", cellType: 2, width: 764 },
                { tag: "cards, results column 1440 with a strategy", cellType: 2, width: 983 },
                { tag: "cards, results column 1000", cellType: 2, width: 520 },
                { tag: "mobile cells, all trades tab 800", cellType: 0, width: 752 },
                { tag: "mobile cells, narrow", cellType: 0, width: 400 },
            ]
        }

        function test_aFourLegTradeShowsAllLegsAndItsExpiration(data) {
            const list = fourLegList(data.cellType, data.width)
            const cellName = ["tradeCellMobile", "tradeCellDesktopRow", "tradeCellDesktopCard"][data.cellType]
            const cells = visibleItems(list, cellName)
            verify(cells.length > 0)
            for (const cell of cells) {
                // A card's border is its background, inside the tile's insets.
                const frame = data.cellType === 2 ? cell.background : cell
                verify(inside(frame, list), "cell inside the list")
                const legs = visibleItems(cell, "legLine")
                compare(legs.map(leg => leg.text), ["-10x $1125P", "-10x $1250C", "+10x $1100P", "+10x $1275C"])
                for (const leg of legs)
                    verify(inside(leg, frame), leg.text + " inside its cell")
                if (data.cellType === 1) {
                    const expiration = visibleItems(cell, "expiration")[0]
                    verify(inside(expiration, cell), "expiration inside the row")
                    verify(!expiration.truncated, "expiration whole")
                    for (const leg of legs)
                        verify(rightEdge(leg, cell) <= expiration.mapToItem(cell, 0, 0).x, leg.text + " left of the expiration")
                }
                for (const name of ["tickerLine", "strategyName", "priceText", "pointsText"]) {
                    const text = visibleItems(cell, name)[0]
                    verify(inside(text, frame), name + " inside its cell")
                    verify(!text.truncated, name + " whole")
                }
            }
        }

        // Each label of the band names the column under it: it starts where that column's texts start, in
        // the rows' own order, and nothing else labels the rows.
        function test_theHeaderLabelsStandOverTheirColumns_data() {
            return [
                { tag: "screen 1440", width: 1440 },
                { tag: "screen 800", width: 800 },
                { tag: "results column 1440", width: 764 },
                { tag: "results column 1000", width: 520 },
            ]
        }

        function test_theHeaderLabelsStandOverTheirColumns(data) {
            const list = fourLegList(1, data.width)
            const header = visibleItems(list, "tradesListHeader")
            compare(header.length, 1)
            const labels = ["Trade Points", "Premium", "Strategy", "Underlying, $", "Strikes", "Expiration"]
            const row = visibleItems(list, "tradeCellDesktopRow")[0]
            const columns = [["pointsLabel", "pointsText"], ["priceLabel", "priceText"], ["strategyLabel", "strategyName"],
                             ["underlyingLabel", "tickerLine"], ["strikesLabel", "legLine"], ["expirationLabel", "expiration"]]
            for (let i = 0; i < columns.length; ++i) {
                const label = findChild(header[0], columns[i][0])
                const cell = visibleItems(row, columns[i][1])[0]
                compare(label.text, labels[i])
                verify(label.visible && !label.truncated, label.text + " shown whole")
                fuzzyCompare(label.mapToItem(list, 0, 0).x, cell.mapToItem(list, 0, 0).x, 1, label.text + " over its column")
                verify(label.mapToItem(list, 0, 0).y < row.mapToItem(list, 0, 0).y, label.text + " above the rows")
            }
            for (const old of ["TICKER / STRATEGY", "STATUS", "ENTRY DATE", "DTE", "P&L"])
                verify(visibleItems(list, "").every(item => item.text !== old), old + " names no column")
        }

        // The ribbon of a card that is not a best trade crosses its corner, never the name or ticker line.
        function test_theRibbonLeavesTheCardTitleClear_data() {
            return [
                { tag: "results column 1440", width: 764 },
                { tag: "results column 1000", width: 520 },
                { tag: "wide", width: 1440 },
            ]
        }

        function test_theRibbonLeavesTheCardTitleClear(data) {
            const list = fourLegList(2, data.width)
            const cards = visibleItems(list, "tradeCellDesktopCard")
            const ribbons = cards.map(card => findChild(card, "shittyRibbon")).filter(ribbon => ribbon.visible)
            compare(ribbons.length, 2)
            for (const card of cards) {
                const ribbon = findChild(card, "shittyRibbon")
                if (!ribbon.visible)
                    continue
                for (const name of ["strategyName", "tickerLine"]) {
                    const text = visibleItems(card, name)[0]
                    // Points along the text's top and right edges, where the band comes nearest.
                    for (let step = 0; step <= 10; ++step) {
                        for (const point of [[text.width * step / 10, 0], [text.width, text.height * step / 10]]) {
                            const inRibbon = ribbon.mapFromItem(text, point[0], point[1])
                            verify(!ribbon.contains(inRibbon), name + " clear of the ribbon at " + point)
                        }
                    }
                }
            }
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

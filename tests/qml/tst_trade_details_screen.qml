import QtQuick
import QtTest
import Orvantis
import OrvantisTest

// The trade details screen: a journal trade and a candidate from their extras, the shared trade of the
// route with its loading view, a trade that cannot be found, sharing, and the open-trade dialog.
Item {
    id: scene
    width: 1200
    height: 900

    Component {
        id: screenComponent
        TradeDetailsScreen {
            anchors.fill: parent
            notFoundDelay: 600000 // the test stays on the screen
        }
    }

    Component {
        id: appView
        RoutedApp {
            width: 1200
            height: 900
        }
    }

    SignalSpy {
        id: correlations
        signalName: "correlationsRequested"
    }

    TestCase {
        name: "TradeDetailsScreen"
        when: windowShown

        function init() {
            TradeDetailsFixtures.start()
        }

        function condor(fields) {
            const legs = [
                { id: "l1", action: "BUY", quantity: 1, optionType: "PUT", strike: 480, premium: 1.1, expiresInDays: 31 },
                { id: "l2", action: "SELL", quantity: 1, optionType: "PUT", strike: 490, premium: 2.45, expiresInDays: 31 },
                { id: "l3", action: "SELL", quantity: 1, optionType: "CALL", strike: 530, premium: 2.2, expiresInDays: 31 },
                { id: "l4", action: "BUY", quantity: 1, optionType: "CALL", strike: 540, premium: 0.75, expiresInDays: 31 },
            ]
            return TradingFixtures.trade(Object.assign({
                ticker: "AAPL", type: "MULTI_LEG", legs: legs, strategyName: "Short Iron Condor",
                strategyType: "SHORT_IRON_CONDOR", maxProfit: 2.8, maxLoss: 7.2, probabilityOfProfit: 63.9,
                underlyingPriceAtEntry: 511.3, breakEvenPrices: [487.2, 532.8], marginRequirement: 720.0,
            }, fields || {}))
        }

        // A loaded trade's rows follow the load in turns: the stats, the description (which every trade has)
        // and, queued behind it, the points (which some trades have none of).
        function waitForRows(screen) {
            tryVerify(() => screen.cubit.descriptionRows.count > 0)
            wait(0) // lets the queued points come
        }

        function openScreen(properties) {
            const screen = createTemporaryObject(screenComponent, scene, properties)
            tryVerify(() => !screen.detailsState.isLoading, 10000)
            if (screen.detailsState.isLoaded)
                waitForRows(screen)
            tryVerify(() => LayoutProbe.laidOut(screen))
            return screen
        }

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

        function rowTexts(screen, list) {
            return visibleItems(findChild(screen, list), "detailRow").map(row =>
                visibleItems(row, "rowTitle")[0].text + visibleItems(row, "rowValue")[0].text)
        }

        function test_aJournalTradeShowsItsKindsRows_data() {
            return [
                { tag: "the trade", extra: () => condor() },
                { tag: "a map holding it", extra: () => ({ trade: condor() }) },
            ]
        }

        function test_aJournalTradeShowsItsKindsRows(data) {
            const screen = openScreen({ pageArguments: data.extra() })
            verify(screen.detailsState.isLoaded)
            compare(findChild(screen, "headline").text, "Short Iron Condor on $AAPL")
            // The trade carries no company: the loaded company's current price, not the price at entry, and
            // the loaded one's rows without their heading.
            compare(findChild(screen, "priceLine").text, "Current $AAPL price: $190.50")
            compare(texts(screen, "sectionHeading"), ["Trade Stats", "Trade Description", "Trade Points"])
            compare(rowTexts(screen, "companyRows")[0], "Current Price: $190.50")
            const stats = rowTexts(screen, "statsRows")
            // Stored per share, shown per contract: a 10-wide condor at 2.80.
            verify(stats.indexOf("💰 Potential Profit: $280.00") >= 0, stats)
            verify(stats.indexOf("📉 Potential Loss: $720.00") >= 0, stats)
            verify(!stats.some(t => t.startsWith("Max Profit")), stats)
            compare(rowTexts(screen, "pointsRows")[0].split(":")[0], "Total points")
            compare(visibleItems(screen, "strikeRow").map(row => row.strikeText), ["$480.00", "$490.00", "$530.00", "$540.00"])
            compare(TradeDetailsFixtures.requestCount("GET", "/companies/AAPL"), 1)
        }

        function test_aTradeOfNoKindShowsTheFixedRows() {
            const screen = openScreen({ pageArguments: TradingFixtures.trade({ probabilityOfProfit: 68, maxProfit: -1 }) })
            const stats = rowTexts(screen, "statsRows")
            verify(stats.indexOf("Win Rate: 68.0%") >= 0, stats)
            verify(stats.indexOf("Max Profit: Unlimited") >= 0, stats)
            compare(rowTexts(screen, "descriptionRows")[0], "Strategy: Multi-leg Strategy")
        }

        function test_theSharedTradeOfTheRouteAfterItsLoadingView() {
            TradeDetailsFixtures.delaySharedTrade(800)
            const screen = createTemporaryObject(screenComponent, scene, { routeParameters: { sharedTradeId: "share-spy-condor" } })
            tryVerify(() => screen.detailsState.isLoading)
            tryVerify(() => texts(screen, "loadingText").length === 1)
            compare(texts(screen, "loadingText")[0], "Loading trade details...")
            tryVerify(() => screen.detailsState.isLoaded, 10000)
            waitForRows(screen)
            tryVerify(() => LayoutProbe.laidOut(screen))
            compare(findChild(screen, "headline").text, "Iron Condor on $SPY")
            compare(findChild(screen, "priceLine").text, "Current $SPY price: N/A")
            verify(!findChild(screen, "strikesPanel").visible) // no legs
            // A condor shared for a credit reads as one; what its figures do not carry is no $0.00.
            const stats = rowTexts(screen, "statsRows")
            compare(stats[0], "Credit: $280.00")
            compare(visibleItems(findChild(screen, "statsRows"), "rowValue")[0].color, Theme.tints.loss)
            verify(!stats.some(t => t.endsWith(": $0.00")), stats)
            verify(stats.indexOf("💰 Lower Breakeven: -") >= 0, stats)
            const description = rowTexts(screen, "descriptionRows")
            verify(description.indexOf("Expiration: N/A") >= 0, description)
            verify(!description.some(t => t.startsWith("Days to Expiration")))
        }

        // Opened by its address, the page reads the shared trade that the address names.
        function test_theSharedTradeRouteReadsItsTrade() {
            AppRouter.go("/settings")
            const app = createTemporaryObject(appView, scene)
            const stack = findChild(app, "rootStack")
            tryVerify(() => stack.currentItem && !stack.busy)
            AppRouter.push("/shared-trade/share-spy-condor")
            tryVerify(() => stack.depth === 2 && !stack.busy)
            const screen = stack.currentItem
            tryVerify(() => screen.detailsState.isLoaded, 10000)
            compare(TradeDetailsFixtures.requestCount("GET", "/trading/shared-trades/share-spy-condor"), 1)
            compare(findChild(screen, "headline").text, "Iron Condor on $SPY")
            AppRouter.pop()
            tryVerify(() => stack.depth === 1 && !stack.busy)
        }

        function test_aTradeThatCannotBeFoundIsSaidSo() {
            const screen = openScreen({ pageArguments: "nothing", routeParameters: {} })
            compare(texts(screen, "emptyText"), ["No trade details available"])
            tryCompare(findChild(screen, "snackBarText"), "text", "Trade not found")
            compare(TradeDetailsFixtures.requestCount("GET", "/trading/shared-trades/"), 0)
        }

        function test_shareCopiesTheTextAndSaysSo_data() {
            return [
                { tag: "journal trade", userId: "u-1", text: "Check out this Short Iron Condor trade on $AAPL: ", notice: "Trade link copied to the clipboard" },
                { tag: "candidate", userId: "", text: "Check out this Short Iron Condor trade on $AAPL", notice: "Trade copied to the clipboard" },
            ]
        }

        function test_shareCopiesTheTextAndSaysSo(data) {
            const screen = openScreen({ pageArguments: condor({ userId: data.userId }) })
            mouseClick(findChild(screen, "shareButton"))
            const copied = TradeDetailsFixtures.clipboardText()
            verify(copied.startsWith(data.text), copied)
            if (data.userId === "")
                compare(copied, data.text)
            tryCompare(findChild(screen, "snackBarText"), "text", data.notice)
        }

        function test_theOpenTradeDialogRecordsTheOpening() {
            const screen = openScreen({ pageArguments: condor() })
            mouseClick(findChild(screen, "openTradeButton"))
            const dialog = findChild(screen, "openTradeDialog")
            tryVerify(() => dialog.opened)
            waitForRendering(dialog.contentItem) // the dialog's column lays out on the next frame
            compare(findChild(screen, "dialogTitle").text, "Open AAPL Trade")
            compare(findChild(screen, "openTradeSubtitle").text, "Short Iron Condor")
            const more = findChild(screen, "moreContracts")
            mouseClick(more)
            compare(findChild(screen, "contracts").text, "2")
            mouseClick(findChild(screen, "recordOpening"))
            tryCompare(findChild(screen, "openTradeMessage"), "text", "Recorded in your trade log")
            const body = JSON.parse(TradeDetailsFixtures.lastBody("POST", "/trading/trade-log"))
            compare(body.action, "sell_to_open")
            compare(body.quantity, 2)
            keyClick(Qt.Key_Escape)
        }

        function test_theCorrelationLinkAsksForTheTicker() {
            const screen = openScreen({ pageArguments: condor() })
            const link = findChild(screen, "correlationLink")
            compare(link.text, "Find historical correlations for $AAPL")
            correlations.target = findChild(screen, "tradeDetailsContent")
            link.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            compare(correlations.count, 1)
            compare(correlations.signalArguments[0][0], "AAPL")
        }
    }
}

import QtQuick
import QtTest
import Orvantis

// The search header's view settings control and the active-search progress view.
Item {
    id: scene
    width: 800
    height: 400

    TestCase {
        name: "SearchViews"
        when: windowShown

        Component {
            id: settingsView
            DesktopViewSettingsWidgetBloc {
                showGrid: true
                shouldShowOnlyBestTrades: false
            }
        }

        Component {
            id: progressView
            ActiveSearchWidget {
                width: 400
                height: 200
                companies: ["AAPL", "MSFT", "NVDA"]
                currentTickerIndex: 0
                isSearching: true
                tradesCount: 0
            }
        }

        SignalSpy {
            id: spy
        }

        function emphasised(view, name) {
            const label = findChild(view, name + "Label")
            return label.font.weight === Font.ExtraBold && label.opacity === 1
        }

        function test_theChosenViewIsEmphasisedFromTheStart() {
            const view = createTemporaryObject(settingsView, scene)
            verify(emphasised(view, "gridChoice"))
            verify(!emphasised(view, "listChoice"))
            compare(findChild(view, "listChoiceLabel").opacity, 0.5)
            verify(!findChild(view, "bestSwitch").checked)
        }

        function test_everyTapCallsBackAlsoOnTheChosenOption() {
            const view = createTemporaryObject(settingsView, scene)
            spy.clear()
            spy.target = view
            spy.signalName = "listTap"
            mouseClick(findChild(view, "listChoice"))
            verify(emphasised(view, "listChoice"))
            verify(!emphasised(view, "gridChoice"))
            mouseClick(findChild(view, "listChoice"))
            compare(spy.count, 2)
            verify(emphasised(view, "listChoice"))
        }

        function test_theSwitchReportsItsNewValue() {
            const view = createTemporaryObject(settingsView, scene)
            spy.clear()
            spy.target = view
            spy.signalName = "bestChanged"
            const toggle = findChild(view, "bestSwitch")
            mouseClick(toggle)
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], true)
            verify(view.cubit.state.shouldShowOnlyBestTrades)
            mouseClick(toggle)
            compare(spy.signalArguments[1][0], false)
        }

        function test_laterInputsChangeNothingShown() {
            const view = createTemporaryObject(settingsView, scene)
            view.showGrid = false
            view.shouldShowOnlyBestTrades = true
            verify(emphasised(view, "gridChoice"))
            verify(!findChild(view, "bestSwitch").checked)
        }

        function test_progressThenCompletion() {
            const view = createTemporaryObject(progressView, scene)
            compare(findChild(view, "progressText").text, "Processing AAPL (1/3)")
            compare(findChild(view, "foundTradesText").text, "Found trades: 0")
            verify(findChild(view, "activeSearchSpinner").visible)
            verify(!findChild(view, "openTradesTabButton").visible)

            view.currentTickerIndex = 1
            view.tradesCount = 5
            tryCompare(findChild(view, "progressText"), "text", "Processing MSFT (2/3)")
            compare(findChild(view, "foundTradesText").text, "Found trades: 5")

            view.isSearching = false
            tryVerify(() => findChild(view, "completeText").visible)
            compare(findChild(view, "completeText").text, "Found 5 trades")
            verify(findChild(view, "completeHint").visible)
            verify(!findChild(view, "progressText").visible)
            spy.clear()
            spy.target = view
            spy.signalName = "openTradesTab"
            const button = findChild(view, "openTradesTabButton")
            compare(button.title, "Open Trades Tab")
            mouseClick(button)
            compare(spy.count, 1)
        }
    }
}

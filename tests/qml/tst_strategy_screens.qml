import QtQuick
import QtQuick.Controls
import QtTest
import Orvantis
import OrvantisTest

// The strategies list, the strategy details and the filter editor over a local server: their loading,
// error and loaded views and what their controls send.
Item {
    id: scene
    width: 1000
    height: 800

    Component {
        id: listComponent
        StrategiesListScreenV2 { anchors.fill: parent }
    }

    Component {
        id: detailsComponent
        StrategyDetailsScreen { anchors.fill: parent }
    }

    Component {
        id: editorComponent
        StrategyFilterOptionsScreen { anchors.fill: parent }
    }

    TestCase {
        name: "StrategyScreens"
        when: windowShown

        function init() {
            StrategyScreensFixtures.start()
        }

        function openList(pageArguments) {
            const screen = createTemporaryObject(listComponent, scene, { pageArguments: pageArguments })
            tryVerify(() => screen.cubit.state.isLoaded)
            return screen
        }

        // The list's first delegate that `matches`, scrolled into view.
        function delegateOf(list, matches) {
            const find = () => {
                for (let i = 0; i < list.count; ++i) {
                    list.positionViewAtIndex(i, ListView.Contain)
                    const item = list.itemAtIndex(i)
                    if (item && matches(item))
                        return item
                }
                return null
            }
            tryVerify(() => find() !== null)
            return find()
        }

        function cell(screen, id) {
            return delegateOf(findChild(screen, "strategiesList"), item => item.strategy.id === id)
        }

        // Ticks a row's check box with the keyboard (no pointer position to go stale while the list lays out).
        function tick(screen, id) {
            const box = findChild(cell(screen, id), "strategyCheckBox")
            box.forceActiveFocus()
            keyClick(Qt.Key_Space)
        }

        function type(screen, text) {
            const field = findChild(screen, "strategySearchField")
            field.forceActiveFocus()
            field.selectAll()
            for (const key of text)
                keyClick(key)
        }

        function test_ticksSaveAndSearchFilters() {
            const screen = openList({ isSearchSettingsMode: true, isFilterOptions: false })
            compare(findChild(screen, "appBar").title, "Strategies List")
            const list = findChild(screen, "strategiesList")
            tryCompare(list, "count", 16)
            verify(findChild(cell(screen, "SHORT_PUT"), "strategyCheckBox").checked)

            tick(screen, "LONG_CALL")
            tryVerify(() => StrategyScreensFixtures.requestCount("PUT", "/users/profile/strategies") === 1)
            compare(StrategyScreensFixtures.lastBody("PUT", "/users/profile/strategies"),
                    '{"strategies":["SHORT_PUT","LONG_CALL"]}')
            tryVerify(() => !screen.cubit.state.isSaving)
            // The tick rebuilt the list with the new selection first.
            const rebuilt = findChild(screen, "strategiesList")
            verify(rebuilt !== list)
            verify(findChild(cell(screen, "LONG_CALL"), "strategyCheckBox").checked)

            type(screen, "iRoN")
            tryCompare(rebuilt, "count", 4)
            type(screen, "nothing like it")
            tryCompare(rebuilt, "count", 0)
            verify(findChild(screen, "noStrategies").visible)
        }

        function test_aFailedSaveShowsTheErrorThenTheListWithTheTick() {
            StrategyScreensFixtures.failSaves()
            const screen = openList({ isSearchSettingsMode: true })
            tick(screen, "LONG_PUT")
            const error = findChild(screen, "errorView")
            tryVerify(() => error.visible)
            verify(findChild(error, "errorText").text.startsWith("Error: Failed to save strategies: "))
            tryVerify(() => screen.cubit.state.isLoaded, 4000)
            verify(!error.visible)
            verify(findChild(cell(screen, "LONG_PUT"), "strategyCheckBox").checked)
        }

        function test_aCompanysStrategiesOpenTheirTrades() {
            const screen = openList({ company: { ticker: "AAPL", name: "Apple Inc." } })
            compare(findChild(screen, "appBar").title, "$AAPL strategies")
            const tradeCount = findChild(cell(screen, "SHORT_PUT"), "tradeCount")
            verify(tradeCount.visible)
            compare(tradeCount.text, "Trades: 0")
            verify(!findChild(cell(screen, "SHORT_PUT"), "strategyCheckBox").visible)
        }

        function test_detailsOfACatalogueEntry() {
            const screen = createTemporaryObject(detailsComponent, scene,
                                                 { pageArguments: StrategyDefinitions.withId("SHORT_PUT") })
            tryVerify(() => screen.cubit.state.isLoaded)
            verify(findChild(screen, "strategyName").text.length > 0)
            verify(findChild(screen, "riskChip").text.startsWith("Risk: "))
            verify(findChild(screen, "detailsScroll").visible)
            compare(findChild(screen, "noDetailsText").visible, false)
        }

        function test_detailsWithoutADefinitionOrWithAnUnknownId() {
            const wrong = createTemporaryObject(detailsComponent, scene, { pageArguments: { id: "SHORT_PUT" } })
            verify(findChild(wrong, "noDetailsText").visible)
            compare(findChild(wrong, "noDetailsText").text, "No strategy details available")
            verify(!wrong.cubit.state.isLoading && !wrong.cubit.state.isLoaded && !wrong.cubit.state.isError)

            const unknown = createTemporaryObject(detailsComponent, scene,
                                                  { pageArguments: StrategyScreensFixtures.bareDefinition("FOO") })
            tryVerify(() => findChild(unknown, "errorView").visible)
            compare(findChild(unknown, "errorMessage").text, "Strategy not found: FOO")
            verify(findChild(unknown, "goBackButton").visible)
        }

        function test_theEditorSavesAChangedSet() {
            const screen = createTemporaryObject(editorComponent, scene,
                                                 { pageArguments: StrategyItems.withId("SHORT_PUT") })
            tryVerify(() => screen.cubit.state.isLoaded)
            verify(findChild(screen, "appBar").title.endsWith(" Filter Options"))
            const save = findChild(screen, "saveButton")
            verify(save)
            verify(!save.enabled)

            const row = delegateOf(findChild(screen, "filterRows"), item => item.key === "minDelta")
            verify(row)
            compare(findChild(row, "valueLabel").text, "0.25")
            const slider = findChild(row, "slider")
            compare(slider.to, 1)
            slider.forceActiveFocus()
            keyClick(Qt.Key_Right)
            tryCompare(findChild(row, "valueLabel"), "text", "0.26")
            tryVerify(() => save.enabled)

            save.forceActiveFocus()
            keyClick(Qt.Key_Space)
            tryVerify(() => StrategyScreensFixtures.requestCount("PUT", "/trading/strategy-filters/SHORT_PUT") === 1)
            compare(JSON.parse(StrategyScreensFixtures.lastBody("PUT", "/trading/strategy-filters/SHORT_PUT")).minDelta, 0.26)
            const snackBar = findChild(screen, "snackBar")
            tryCompare(snackBar, "text", "Filter options saved successfully")
        }

        function test_theEditorWithoutAStrategy() {
            const screen = createTemporaryObject(editorComponent, scene, { pageArguments: "nothing" })
            tryVerify(() => findChild(screen, "noOptionsText").visible)
            compare(findChild(screen, "appBar").title, "Strategy Filter Options")
            tryCompare(findChild(screen, "snackBar"), "text", "No strategy selected")
        }
    }
}

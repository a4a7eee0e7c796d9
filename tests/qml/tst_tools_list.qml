import QtQuick
import QtTest
import Orvantis
import OrvantisTest

// The tools launcher: sections, badges, chips, the search dialog and launching a tool.
Item {
    id: scene
    width: 1000
    height: 900

    TestCase {
        name: "ToolsList"
        when: windowShown

        Component {
            id: screenView
            ToolsListScreen {
                width: 1000
                height: 900
            }
        }

        function init() {
            PreferenceFixtures.useEmptyStore()
            SessionHooks.signIn()
            AppRouter.go("/settings")
        }

        function cleanup() {
            PreferenceFixtures.useEmptyStore()
        }

        function openScreen() {
            const screen = createTemporaryObject(screenView, scene)
            tryVerify(() => screen.cubit.state.isLoaded)
            tryVerify(() => LayoutProbe.laidOut(screen))
            return screen
        }

        // Clicks a control of the screen once the screen is laid out after the last change.
        function tap(screen, name) {
            tryVerify(() => LayoutProbe.laidOut(screen))
            mouseClick(findChild(screen, name))
        }

        // The titles of the tiles in a section, top to bottom, and their badges ("" for none).
        function tilesOf(section) {
            const tiles = []
            for (let i = 0; i < section.children.length; ++i) {
                const child = section.children[i]
                if (child.objectName.startsWith("tile_") && child.visible)
                    tiles.push(child)
            }
            tiles.sort((a, b) => a.y - b.y)
            return tiles
        }

        function titles(screen, sectionName) {
            const section = findChild(screen, sectionName)
            tryVerify(() => !isPolishScheduled(section))
            return tilesOf(section).map(tile => tile.title)
        }

        function badges(screen, sectionName) {
            return tilesOf(findChild(screen, sectionName)).map(tile => {
                const badge = findChild(tile, "usageBadge")
                return badge.visible ? findChild(tile, "usageCount").text : ""
            })
        }

        function test_anEmptyStoreShowsMostUsedAndEveryToolWithoutBadges() {
            const screen = openScreen()
            verify(!findChild(screen, "recentlyUsedSection").visible)
            compare(titles(screen, "mostUsedSection"), ["Your Trades Log", "Company Fundamentals", "Options Trades Finder"])
            compare(badges(screen, "mostUsedSection"), ["", "", ""])
            compare(titles(screen, "toolsSection"), ["Your Trades Log", "Company Fundamentals", "Options Trades Finder",
                                                     "Historical Correlations", "Feed", "Your profile"])
            compare(findChild(screen, "appBar").title, "Orvantis Tools")
        }

        function test_launchCountsReorderMostUsedAndShowEverywhere() {
            PreferenceFixtures.setInt("tool_usage_feed", 2)
            PreferenceFixtures.setInt("tool_usage_profile", 1)
            const screen = openScreen()
            compare(titles(screen, "mostUsedSection"), ["Feed", "Your profile", "Your Trades Log"])
            compare(badges(screen, "mostUsedSection"), ["2", "1", ""])
            compare(badges(screen, "toolsSection"), ["", "", "", "", "2", "1"])
        }

        function test_recentlyUsedShowsOfferedToolsOfTheFirstThree() {
            PreferenceFixtures.setStringList("recent_tools", ["feed", "backtest", "trade_log", "profile"])
            const screen = openScreen()
            verify(findChild(screen, "recentlyUsedSection").visible)
            compare(titles(screen, "recentlyUsedSection"), ["Feed", "Your Trades Log"])
        }

        function test_aChipFiltersTheListAndClearShowsAllAgain() {
            const screen = openScreen()
            const row = findChild(screen, "categoryRow")
            verify(!row.visible)
            tap(screen, "chip_Analysis")
            compare(titles(screen, "toolsSection"), [])
            verify(row.visible)
            compare(findChild(screen, "categoryLabel").text, "Category: Analysis")

            tap(screen, "chip_Research")
            compare(titles(screen, "toolsSection"), ["Company Fundamentals", "Historical Correlations"])
            tap(screen, "chip_Research")
            compare(titles(screen, "toolsSection").length, 6)
            verify(!row.visible)

            tap(screen, "chip_Social")
            tap(screen, "clearCategoryButton")
            compare(titles(screen, "toolsSection").length, 6)
            compare(screen.selectedCategory, "")
        }

        function test_theSearchDialogFiltersAsTheUserTypesAndKeepsItsText() {
            const screen = openScreen()
            tap(screen, "chip_Social")
            tap(screen, "searchButton")
            const dialog = findChild(screen, "searchDialog")
            tryVerify(() => dialog.opened)
            const field = findChild(dialog.contentItem, "searchField")
            tryVerify(() => field.activeFocus)
            compare(field.placeholderText, "Enter tool name...")
            keyClick(Qt.Key_T)
            keyClick(Qt.Key_R)
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_D)
            compare(titles(screen, "toolsSection"), ["Your Trades Log", "Options Trades Finder", "Feed"])
            compare(screen.selectedCategory, "Social")

            mouseClick(findChild(dialog.contentItem, "doneButton"))
            tryVerify(() => !dialog.visible)
            compare(titles(screen, "toolsSection").length, 3)
            tap(screen, "searchButton")
            tryVerify(() => dialog.opened)
            compare(field.text, "trad")

            mouseClick(findChild(dialog.contentItem, "clearButton"))
            tryVerify(() => !dialog.visible)
            compare(field.text, "")
            compare(titles(screen, "toolsSection").length, 6)
        }

        function test_tappingAToolCountsItAndOpensIt() {
            const screen = openScreen()
            mouseClick(findChild(findChild(screen, "toolsSection"), "tile_options_finder"))
            compare(AppRouter.state.matchedLocation, "/options-tab")
            compare(AppRouter.currentBranch, 2)
            compare(PreferenceFixtures.getInt("tool_usage_options_finder"), 1)

            mouseClick(findChild(findChild(screen, "mostUsedSection"), "tile_company_fundamentals"))
            compare(AppRouter.state.matchedLocation, "/companies")
            compare(AppRouter.state.extra.isSearchSettingsMode, true)
            verify(AppRouter.canPop)
            compare(PreferenceFixtures.getStringList("recent_tools"), ["company_fundamentals", "options_finder"])
        }

        function test_aFailedLoadOffersRetry() {
            PreferenceFixtures.useEmptyStore(false)
            const screen = createTemporaryObject(screenView, scene)
            tryVerify(() => screen.cubit.state.isError)
            verify(findChild(screen, "errorView").visible)
            compare(findChild(screen, "errorText").text, "Failed to load tools")
            PreferenceFixtures.initialize()
            tap(screen, "retryButton")
            tryVerify(() => screen.cubit.state.isLoaded)
            verify(!findChild(screen, "errorView").visible)
        }
    }
}

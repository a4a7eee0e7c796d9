pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvantis

// The home tab's market overview: the index chart, the recent returns, the sector map and five cards of
// notable stocks on one scrolling page. The screen owns its holder and asks it for the data once, 100 ms
// after its first frame; every choice goes to the holder, every section shows its own state.
Item {
    id: root
    objectName: "homeScreen"

    readonly property HomeCubit cubit: HomeCubit {}
    readonly property bool wide: width >= 1000
    property bool framed: false

    Component.onDestruction: cubit.close()

    // The first frame that shows the screen starts the 100 ms wait; a screen gone by then loads nothing.
    Connections {
        target: root.Window.window
        enabled: !root.framed
        function onFrameSwapped() {
            root.framed = true
            startDelay.start()
        }
    }
    Timer {
        id: startDelay
        objectName: "startDelay"
        interval: 100
        // Only while the screen is still in a window: one that left it is on its way out.
        onTriggered: {
            if (root.Window.window)
                root.cubit.loadInitialData()
        }
    }

    // Tab keeps the focused control in view.
    Connections {
        target: root.Window.window
        function onActiveFocusItemChanged() {
            const item = root.Window.activeFocusItem
            let parent = item
            while (parent && parent !== content)
                parent = parent.parent
            if (!parent)
                return
            const top = item.mapToItem(content, 0, 0).y
            if (top < page.contentY)
                page.contentY = Math.max(0, top - Theme.spacing.xl)
            else if (top + item.height > page.contentY + page.height)
                page.contentY = Math.min(page.contentHeight - page.height, top + item.height - page.height + Theme.spacing.xl)
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scaffoldBackground
    }

    ScreenBackground {}

    Flickable {
        id: page
        objectName: "homePage"
        anchors.fill: parent
        // The page scrolls also when it is shorter than the window.
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.DragOverBounds
        contentWidth: width
        // Room to spare at the end of the page.
        contentHeight: content.implicitHeight + Theme.spacing.xxxl
        clip: true

        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: content
            x: (page.width - width) / 2
            width: Math.min(page.width - 2 * Theme.spacing.xl, 1200)
            // Each section header keeps its own room above it.
            spacing: 0

            CustomSliverAppBarWidget {
                objectName: "appBar"
                Layout.fillWidth: true
                title: "Orvantis"
            }

            MarketOverviewSection {
                objectName: "marketOverview"
                Layout.fillWidth: true
                candles: root.cubit.indexCandles
                selectedGraph: root.cubit.state.selectedGraph
                phase: root.cubit.chartPhase
                onGraphSelected: (ticker) => root.cubit.selectGraph(ticker)
                onRetryRequested: (section) => root.cubit.retry(section)
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                CompanyDetailTabHeader {
                    Layout.fillWidth: true
                    title: "Recent Returns"
                }
                MarketReturnsTableWidget {
                    objectName: "marketReturns"
                    Layout.fillWidth: true
                    cells: root.cubit.returnCells
                    phase: root.cubit.returnsPhase
                    onRetryRequested: (section) => root.cubit.retry(section)
                }
            }

            SectorsOverviewWidget {
                objectName: "sectorsOverview"
                Layout.fillWidth: true
                rows: root.cubit.sectorRows
                phase: root.cubit.sectorsPhase
                onRetryRequested: (section) => root.cubit.retry(section)
            }

            GridLayout {
                Layout.fillWidth: true
                columns: root.wide ? 2 : 1
                columnSpacing: Theme.spacing.xxl
                rowSpacing: Theme.spacing.lg

                // The cards lie below the first screen: each is made in steps once the page is up, so
                // opening Home does not wait for them.
                Repeater {
                    model: 5

                    HomeCardSlot {
                        required property int index

                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.alignment: Qt.AlignTop
                        cubit: root.cubit
                        cardIndex: index
                    }
                }
            }
        }
    }
}

import QtQuick
import Orvantis

// The results page's one scrolling list: everything above the cells as its header, a cell per shown
// match (made as it comes near the view), and the line of how many matches there were as its footer.
// Qt 6.4 makes no header from a bound component, so the parts reach the list through ListView.view.
ListView {
    id: list

    required property CorrelationResultsPage page
    property real margin: Theme.spacing.lg
    // How far below the page's top the reader stands. The header changes its height as the strategy
    // choice gives way to the progress and as the results arrive; the list then lays itself out anew
    // (with no cell yet, at its very top), so that place is put back once the layout has settled.
    property real placeBelowTop: 0
    property bool keepingPlace: false

    function holdPlace() {
        keepingPlace = true
        placeRelease.restart()
    }
    function restorePlace() {
        if (!keepingPlace)
            return
        const wanted = originY + Math.max(0, Math.min(placeBelowTop, contentHeight - height))
        if (contentY !== wanted)
            contentY = wanted
    }
    function releasePlace() {
        restorePlace()
        keepingPlace = false
    }

    clip: true
    spacing: Theme.spacing.lg
    boundsBehavior: Flickable.StopAtBounds
    // Cells are made only this far beyond the view.
    cacheBuffer: 600
    model: page.cells
    currentIndex: -1
    onContentYChanged: {
        if (keepingPlace)
            restorePlace()
        else
            placeBelowTop = contentY - originY
    }
    onOriginYChanged: restorePlace()
    onContentHeightChanged: restorePlace()

    // Lets the place go once the layout that followed a change of the header has run.
    Timer {
        id: placeRelease
        interval: 0
        onTriggered: list.releasePlace()
    }

    header: Item {
        readonly property CorrelationResultsList results: ListView.view as CorrelationResultsList
        width: results.width
        // The gap above the first cell.
        height: content.implicitHeight + Theme.spacing.xl
        onHeightChanged: results.holdPlace()

        CorrelationResultsHeader {
            id: content
            page: parent.results.page
            x: parent.results.margin
            width: parent.width - 2 * parent.results.margin
        }
    }

    delegate: CorrelationCell {
        readonly property CorrelationResultsList results: ListView.view as CorrelationResultsList
        page: results.page
        x: results.margin
        width: results.width - 2 * results.margin
        height: implicitHeight
    }

    footer: Text {
        readonly property CorrelationResultsList results: ListView.view as CorrelationResultsList
        objectName: "moreLine"
        width: results.width
        topPadding: Theme.spacing.xl
        bottomPadding: Theme.spacing.xl
        horizontalAlignment: Text.AlignHCenter
        text: results.page.moreLine
        font: Theme.textTheme.bodyMedium.font
        color: Theme.tints.mutedText
    }
}

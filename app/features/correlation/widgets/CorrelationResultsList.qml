import QtQuick
import Orvantis

// The results page's one scrolling list: everything above the cells as its header, a cell per shown
// match (made as it comes near the view), and the line of how many matches there were as its footer.
// Qt 6.4 makes no header from a bound component, so the parts reach the list through ListView.view.
ListView {
    id: list

    required property CorrelationResultsPage page
    property real margin: Theme.spacing.lg
    // A header that grows (the results arriving) extends above the first cell; a list read from its
    // top stays at the top.
    property bool atTop: true

    clip: true
    spacing: Theme.spacing.lg
    boundsBehavior: Flickable.StopAtBounds
    // Cells are made only this far beyond the view.
    cacheBuffer: 600
    model: page.cells
    currentIndex: -1
    onContentYChanged: atTop = contentY <= originY + 1
    onOriginYChanged: {
        if (atTop)
            contentY = originY
    }

    header: Item {
        readonly property CorrelationResultsList results: ListView.view as CorrelationResultsList
        width: results.width
        // The gap above the first cell.
        height: content.implicitHeight + Theme.spacing.xl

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

import QtQuick
import Orvantis

// The active-search view that heads the companies list while a search runs, made over the frames after
// the search starts (its first making would hold up one frame for longer than a frame lasts). A file of
// its own: ListView does not make a header component of a bound file on Qt 6.4.
Loader {
    id: heading

    readonly property CompaniesListWidget owner: ListView.view ? ListView.view.parent as CompaniesListWidget : null

    width: ListView.view ? ListView.view.width : 0
    // No room is kept once the search has ended (an unloaded Loader keeps its last height).
    height: heading.status === Loader.Ready ? heading.implicitHeight : 0
    active: heading.owner !== null && heading.owner.isSearching && heading.owner.visible
    asynchronous: true
    sourceComponent: ActiveSearchWidget {
        objectName: "activeSearchHeading"
    }

    Binding { target: heading.item; property: "width"; value: heading.width; when: heading.item !== null }
    Binding { target: heading.item; property: "companies"; value: heading.owner?.searchTickers ?? []; when: heading.item !== null }
    Binding { target: heading.item; property: "tradesCount"; value: heading.owner?.searchTradesCount ?? 0; when: heading.item !== null }
    Binding { target: heading.item; property: "currentTickerIndex"; value: heading.owner?.currentTickerIndex ?? 0; when: heading.item !== null }
    Binding { target: heading.item; property: "isSearching"; value: heading.owner?.isSearching ?? false; when: heading.item !== null }
}

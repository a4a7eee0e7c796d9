import QtQuick
import Orvantis

// The active-search view that heads the companies list while a search runs, made over the frames after
// the search starts (its first making would hold up one frame for longer than a frame lasts). The list
// sets its values. No room is kept once the search has ended (an unloaded Loader keeps its last height).
// Its view is bound from outside: an asynchronous Loader cannot make a bound component.
Loader {
    id: heading
    objectName: "companiesSearchHeading"

    property bool isSearching: false
    property var companies: []
    property int tradesCount: 0
    property int currentTickerIndex: 0

    width: ListView.view ? ListView.view.width : 0
    height: heading.status === Loader.Ready ? heading.implicitHeight : 0
    active: false
    asynchronous: true
    sourceComponent: ActiveSearchWidget {
        objectName: "activeSearchHeading"
    }

    Binding { target: heading.item; property: "width"; value: heading.width; when: heading.item !== null }
    Binding { target: heading.item; property: "companies"; value: heading.companies; when: heading.item !== null }
    Binding { target: heading.item; property: "tradesCount"; value: heading.tradesCount; when: heading.item !== null }
    Binding { target: heading.item; property: "currentTickerIndex"; value: heading.currentTickerIndex; when: heading.item !== null }
    Binding { target: heading.item; property: "isSearching"; value: heading.isSearching; when: heading.item !== null }
}

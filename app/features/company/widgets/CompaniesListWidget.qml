import QtQuick
import Orvantis

// The list of company rows that the companies screen and the search results share. The caller hands
// its values as one `inputs` value; the list's holder sorts them (the order changes only when the set
// of tickers shown changes) and builds the rows. Everything beyond display goes out as signals. While a
// search runs, the active-search view heads the list.
Item {
    id: root

    property companiesListInputs inputs
    property bool isSearchSettingsMode: false
    property bool isSearching: false
    property bool isCompact: false
    // The active-search heading's values.
    property var searchTickers: []
    property int searchTradesCount: 0
    property int currentTickerIndex: 0
    readonly property alias listView: list

    signal companyTapped(string ticker)
    signal selectionChanged(string ticker, bool selected)
    signal addCompany(string ticker)

    readonly property CompaniesListWidgetCubit cubit: CompaniesListWidgetCubit {}

    onInputsChanged: cubit.update(inputs)
    Component.onCompleted: cubit.update(inputs)
    Component.onDestruction: cubit.close()

    Connections {
        target: root.cubit
        function onAddCompanyRequested(ticker) { root.addCompany(ticker) }
    }

    ListView {
        id: list
        objectName: "companiesList"
        anchors.fill: parent
        clip: true
        model: root.cubit.rows
        // Declared here, its values bound from outside below: a header component of a document with
        // bound components is never made on Qt 6.4 ("Component is not ready"), so this document's
        // components reach nothing of it by id.
        header: Component {
            CompaniesSearchHeading {}
        }
        boundsBehavior: Flickable.StopAtBounds

        // Rows are made between frames, a few at a time: making the first screenful at once held the
        // window for longer than a frame lasts. The slot holds a row's least height until its row is
        // made, then takes the row's height; the row reads the live model row it is handed.
        delegate: Loader {
            id: slot
            required property var model
            // The row's ticker, known before the row is made.
            readonly property string ticker: slot.model?.ticker ?? ""

            width: ListView.view.width
            height: status === Loader.Ready ? implicitHeight : 60
            asynchronous: true
            // The list's owner, this widget, reached through the view.
            Component.onCompleted: setSource("CompanyRow.qml", { model: slot.model, list: slot.ListView.view.parent })
        }
    }

    Binding { target: list.headerItem; property: "active"; value: root.isSearching && root.visible; when: list.headerItem !== null }
    Binding { target: list.headerItem; property: "isSearching"; value: root.isSearching; when: list.headerItem !== null }
    Binding { target: list.headerItem; property: "companies"; value: root.searchTickers; when: list.headerItem !== null }
    Binding { target: list.headerItem; property: "tradesCount"; value: root.searchTradesCount; when: list.headerItem !== null }
    Binding { target: list.headerItem; property: "currentTickerIndex"; value: root.currentTickerIndex; when: list.headerItem !== null }

    CompaniesEmptyState {
        objectName: "companiesEmptyState"
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 360)
        visible: list.count === 0 && !root.isSearching
        isAddingCompany: root.cubit.state.isAddingCompany
        onAddTapped: root.cubit.tryToAddCompany(root.inputs.searchQuery)
    }
}

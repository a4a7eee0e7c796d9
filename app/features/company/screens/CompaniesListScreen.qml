import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvantis

// The active companies: search them, tick the watchlist's (search-settings mode), ask for a missing
// ticker, and open one: its details, or in correlation mode the similar-chart search.
Item {
    id: root
    objectName: "companiesListScreen"

    property bool isCorrelationMode: false
    property bool isSearchSettingsMode: false
    // Optional.
    property string title
    property var pageArguments

    readonly property CompaniesListCubit cubit: CompaniesListCubit {}

    function openCompany(ticker) {
        if (cubit.state.isCorrelationMode)
            AppRouter.push("/correlation-results", { ticker: ticker })
        else
            AppRouter.push("/company/" + ticker)
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.colorScheme.surface
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spacing.md

        CustomSliverAppBarWidget {
            objectName: "appBar"
            title: root.cubit.state.title(root.title)
            showBackButton: root.StackView.index > 0
            onBackRequested: AppRouter.pop()
            Layout.fillWidth: true
            actions: [
                Item {
                    implicitWidth: Theme.sizes.controlHeight
                    implicitHeight: Theme.sizes.controlHeight
                    IconButton {
                        objectName: "saveButton"
                        anchors.fill: parent
                        visible: !root.cubit.state.isSavingWatchlist
                        text: "Save watchlist"
                        glyph: "\uf0c7"
                        onClicked: root.cubit.saveSelection()
                    }
                    CircularSpinner {
                        objectName: "savingSpinner"
                        anchors.centerIn: parent
                        visible: root.cubit.state.isSavingWatchlist
                    }
                }
            ]
        }

        AppTextField {
            id: searchField
            objectName: "companySearchField"
            placeholderText: "Search companies"
            leadingGlyph: "\uf002"
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            onTextChanged: root.cubit.filterCompanies(text)
        }

        ScreenStateView {
            objectName: "companiesBody"
            Layout.fillWidth: true
            Layout.fillHeight: true
            status: root.cubit.state.isError ? ScreenStatus.Error
                    : root.cubit.state.isLoaded ? ScreenStatus.Content : ScreenStatus.Loading
            errorText: "Error: " + root.cubit.state.message
            // A failed load stays for the visit.
            retryable: false

            CompaniesListWidget {
                id: companies
                objectName: "companiesListWidget"
                anchors.fill: parent
                inputs: root.cubit.state.listInputs
                isSearchSettingsMode: root.cubit.state.isSearchSettingsMode
                onCompanyTapped: ticker => root.openCompany(ticker)
                onSelectionChanged: (ticker, selected) => root.cubit.setTickerSelected(ticker, selected)
                onAddCompany: ticker => root.cubit.tryToAddCompany(ticker)
                Component.onCompleted: CompaniesHiding.navbar.attach(listView)
                Component.onDestruction: CompaniesHiding.navbar.detach(listView)
            }
        }
    }

    AppDialog {
        id: thankYou
        objectName: "thankYouDialog"
        title: "Thank you!"
        onClosed: root.cubit.filterCompanies("")

        Text {
            text: "We will review the ticker, and will add it to the database shortly."
            font: Theme.textTheme.bodyMedium.font
            color: Theme.colorScheme.onSurface
            wrapMode: Text.Wrap
            width: 360
        }

        actions: [
            DialogTextButton {
                objectName: "thankYouOk"
                title: "OK"
                emphasised: true
                onClicked: thankYou.close()
            }
        ]
    }

    SnackBarHost {
        id: snackBar
        objectName: "snackBar"
    }

    Connections {
        target: root.cubit
        function onCompanyAdded() { thankYou.open() }
        function onAddFailed(ticker) {
            snackBar.duration = 2000
            snackBar.show("Failed to add " + ticker)
        }
        function onSaveFailed() {
            snackBar.duration = 4000
            snackBar.show("Failed to save watchlist")
        }
    }

    Component.onCompleted: cubit.initialize(isCorrelationMode, isSearchSettingsMode)
    Component.onDestruction: cubit.close()
}

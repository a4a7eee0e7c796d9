import QtQuick
import QtQuick.Layouts
import Orvantis

// Finding other users ("/find-users"): a search by name or user name (asked for once the typing rests),
// follow suggestions, and following from the list; a row opens that user's profile.
Rectangle {
    id: root
    objectName: "findUsersScreen"

    // "suggestions" lists them at once; the route gives none.
    property string mode

    readonly property FindUsersCubit cubit: FindUsersCubit {}
    readonly property findUsersState viewState: cubit.state

    color: Theme.scaffoldBackground

    ScreenBackground {
        fadeColor: root.color
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        CustomSliverAppBarWidget {
            objectName: "appBar"
            Layout.fillWidth: true
            title: "Find Users"
            showBackButton: AppRouter.canPop
            onBackRequested: AppRouter.pop()
            actions: [
                IconButton {
                    objectName: "suggestionsButton"
                    text: "Suggestions"
                    glyph: "\uf0c0"
                    onClicked: root.cubit.showSuggestions()
                }
            ]
        }

        AppTextField {
            id: searchField
            objectName: "searchField"
            Layout.fillWidth: true
            Layout.maximumWidth: 680
            Layout.alignment: Qt.AlignHCenter
            Layout.margins: Theme.spacing.lg
            leadingGlyph: "\uf002"
            placeholderText: "Search users by name or username"
            rightPadding: clearButton.visible ? clearButton.width + Theme.spacing.sm : 14
            radius: Theme.radii.pill
            focus: true
            onTextChanged: root.cubit.searchChanged(text)

            IconButton {
                id: clearButton
                objectName: "clearSearchButton"
                anchors.right: parent.right
                anchors.rightMargin: Theme.spacing.xs
                anchors.verticalCenter: parent.verticalCenter
                visible: searchField.text !== ""
                text: "Clear"
                glyph: "\uf00d"
                onClicked: searchField.clear()
            }
        }

        Item {
            objectName: "findUsersBody"
            Layout.fillWidth: true
            Layout.fillHeight: true

            CircularSpinner {
                objectName: "usersLoading"
                anchors.centerIn: parent
                visible: root.viewState.isLoading
            }

            ColumnLayout {
                objectName: "usersEmpty"
                anchors.centerIn: parent
                width: Math.min(420, parent.width - 2 * Theme.spacing.xxl)
                visible: root.viewState.isEmpty
                spacing: Theme.spacing.sm

                IconGlyph {
                    objectName: "emptyIcon"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.bottomMargin: Theme.spacing.sm
                    glyph: root.viewState.noResults ? "\uf010" : "\uf0c0"
                    size: 56
                    color: Theme.tints.faintText
                }

                Text {
                    objectName: "emptyTitle"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: root.viewState.emptyTitle
                    font: Theme.textTheme.titleMedium.withWeight(600).font
                    color: Theme.colorScheme.onSurface
                }

                Text {
                    objectName: "emptyMessage"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: root.viewState.emptyMessage
                    font: Theme.textTheme.bodyMedium.font
                    color: Theme.tints.mutedText
                }
            }

            FindUsersList {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, 720)
                height: parent.height
                visible: count > 0
                cubit: root.cubit
                hasMore: root.viewState.hasMore
                onProfileRequested: route => AppRouter.push(route.location, route.arguments)
            }
        }
    }

    SnackBarHost {
        id: snackBar
        objectName: "findUsersSnackBar"
        barColor: Theme.colorScheme.error
    }

    Connections {
        target: root.cubit
        function onErrorShown(message) { snackBar.show(message) }
    }

    Component.onCompleted: cubit.open(mode)
    Component.onDestruction: cubit.close()
}

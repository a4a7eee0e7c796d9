pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvantis

// The user's settings ("/settings"): the signed-in user's avatar and name, the watchlist and strategy
// counts with the way to change them, the strategies' filter options, the privacy policy, signing out
// and deleting the account (asked twice).
Rectangle {
    id: root
    objectName: "settingsScreen"

    // The app-wide signed-in user.
    property MyUserCubit myUser: AppScope.holders ? AppScope.holders.myUserCubit : null
    // Pages whose closing reads the user again, by their router key.
    property var refreshingPages: ({})

    readonly property SettingsCubit cubit: SettingsCubit { myUser: root.myUser }
    readonly property settingsState settings: cubit.state

    color: Theme.scaffoldBackground

    ScreenBackground {
        fadeColor: root.color
    }

    Flickable {
        id: flickable
        objectName: "settingsList"
        anchors.fill: parent
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            width: flickable.width
            spacing: 0

            CustomSliverAppBarWidget {
                objectName: "appBar"
                Layout.fillWidth: true
                title: "Settings"
                showBackButton: AppRouter.canPop
                onBackRequested: AppRouter.pop()
            }

            UserAvatarSectionWidget {
                Layout.fillWidth: true
                cubit: root.myUser
            }

            ColumnLayout {
                objectName: "entries"
                Layout.fillWidth: true
                Layout.maximumWidth: 680
                Layout.alignment: Qt.AlignHCenter
                Layout.margins: Theme.spacing.lg
                visible: root.settings.isLoaded
                spacing: Theme.spacing.xs

                Repeater {
                    model: root.settings.entries

                    SettingsCell {
                        id: cell
                        required property settingsEntry modelData
                        Layout.fillWidth: true
                        entry: cell.modelData
                        onTapped: title => root.cubit.tap(title)
                    }
                }
            }

            CircularSpinner {
                objectName: "settingsLoading"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.spacing.xxl
                visible: !root.settings.isLoaded && !root.settings.isError
            }

            Text {
                objectName: "settingsError"
                Layout.fillWidth: true
                Layout.margins: Theme.spacing.xxl
                visible: root.settings.isError
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: "Error: " + root.settings.message
                font: Theme.textTheme.bodyLarge.font
                color: Theme.colorScheme.onSurface
            }
        }
    }

    AppDialog {
        id: firstConfirmation
        objectName: "deleteAccountDialog"
        title: "Delete Account"

        Text {
            width: parent.width
            wrapMode: Text.Wrap
            text: "Are you sure you want to delete your account?"
            font: Theme.textTheme.bodyMedium.font
            color: Theme.colorScheme.onSurface
        }

        actions: [
            DialogTextButton {
                objectName: "deleteNoButton"
                title: "No"
                onClicked: firstConfirmation.close()
            },
            DialogTextButton {
                objectName: "deleteYesButton"
                title: "Yes"
                onClicked: secondConfirmation.open()
            }
        ]
    }

    AppDialog {
        id: secondConfirmation
        objectName: "deleteAccountFinalDialog"
        title: "Delete Account"

        Text {
            width: parent.width
            wrapMode: Text.Wrap
            text: "Are you sure you want to delete your account? This action cannot be undone."
            font: Theme.textTheme.bodyMedium.font
            color: Theme.colorScheme.onSurface
        }

        actions: [
            DialogTextButton {
                objectName: "deleteCancelButton"
                title: "Cancel"
                onClicked: secondConfirmation.close()
            },
            FeedDangerButton {
                objectName: "deleteConfirmButton"
                title: "Delete"
                onClicked: {
                    secondConfirmation.close()
                    firstConfirmation.close()
                    root.cubit.deleteAccount()
                }
            }
        ]
    }

    Connections {
        target: root.cubit
        function onNavigationRequested(location, extra, refreshAfter) {
            const key = AppRouter.push(location, extra)
            if (!refreshAfter)
                return
            const pages = root.refreshingPages
            pages[key] = true
            root.refreshingPages = pages
        }
        function onDeleteConfirmationRequested() { firstConfirmation.open() }
        function onSignedOut() { AppRouter.go("/login") }
    }

    Connections {
        target: AppRouter
        function onPageRemoved(pageKey) {
            if (!root.refreshingPages[pageKey])
                return
            delete root.refreshingPages[pageKey]
            root.cubit.updateUserData()
        }
    }

    Component.onCompleted: cubit.initialize()
    Component.onDestruction: cubit.close()
}

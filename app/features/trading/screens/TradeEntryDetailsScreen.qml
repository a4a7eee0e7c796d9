import QtQuick
import QtQuick.Layouts
import Orvantis

// "Opened Trade Details": one journal trade of the page arguments (a Trade, or a map whose "trade" is
// one) with its strategy, the underlying's price, its legs and the company's next earnings. The owner
// may close it (while open) and delete it; a close shows the closed trade, a delete leaves the screen.
Rectangle {
    id: root

    // The navigation extra.
    property var pageArguments

    readonly property TradeEntryDetailsCubit cubit: TradeEntryDetailsCubit {}
    readonly property var details: cubit.state

    function closeTrade() {
        cubit.onCloseTradeTapped()
        dialogs.startCloseOptionsTradeDialog(details.trade, (closed) => cubit.showClosedTrade(closed))
    }

    function confirmDelete() {
        cubit.onDeleteTapped()
        if (details.isLoaded)
            deleteDialog.open()
    }

    color: Theme.scaffoldBackground

    ScreenBackground {
        anchors.fill: parent
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        CustomSliverAppBarWidget {
            Layout.fillWidth: true
            title: "Opened Trade Details"
            showBackButton: AppRouter.canPop
            onBackRequested: AppRouter.pop()
            actions: IconButton {
                objectName: "closeTradeAction"
                visible: root.details.isLoaded && root.details.canClose
                text: "Close Trade"
                glyph: "\uf14a"
                onClicked: root.closeTrade()
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            LoadingView {
                anchors.fill: parent
                visible: root.details.isLoading
            }

            Text {
                objectName: "detailsMessage"
                anchors.centerIn: parent
                visible: !root.details.isLoading && !root.details.isLoaded
                width: Math.min(implicitWidth, parent.width - 2 * Theme.spacing.xxl)
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                text: root.details.isError ? root.details.message : "No trade details available"
                font: Theme.textTheme.bodyMedium.font
                color: Theme.colorScheme.onSurface
            }

            Flickable {
                id: page
                anchors.fill: parent
                visible: root.details.isLoaded
                contentHeight: content.implicitHeight + 2 * Theme.spacing.xxl
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                ColumnLayout {
                    id: content
                    // A readable column, centred when the window is wide.
                    width: Math.min(page.width - 2 * Theme.spacing.xxl, 960)
                    x: (page.width - width) / 2
                    y: Theme.spacing.lg
                    spacing: Theme.spacing.xl

                    RowLayout {
                        spacing: Theme.spacing.lg
                        IconGlyph {
                            objectName: "chartIcon"
                            visible: root.details.showsChartIcon
                            glyph: "\uf201"
                            size: 100
                            color: Theme.colorScheme.primary
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: Theme.spacing.xs
                            Text {
                                objectName: "tradeTitle"
                                Layout.fillWidth: true
                                wrapMode: Text.Wrap
                                text: root.details.title
                                font: Theme.textTheme.headlineSmall.withWeight(Font.Bold).font
                                color: Theme.colorScheme.onSurface
                            }
                            Text {
                                objectName: "priceLine"
                                text: root.details.priceLine
                                font: Theme.textTheme.bodyMedium.font
                                color: Theme.tints.mutedText
                            }
                        }
                    }

                    TradeStrikesWidget {
                        Layout.fillWidth: true
                        trade: root.details.trade
                    }

                    EarningsWidget {
                        company: root.details.company
                    }

                    // Each heading shows only over rows of its own.
                    Text {
                        objectName: "companyDetailsHeading"
                        Layout.alignment: Qt.AlignHCenter
                        visible: companyRows.visible
                        text: "COMPANY DETAILS"
                        font: Theme.textTheme.bodyLarge.withWeight(Font.Bold).withSize(20).font
                        color: Theme.colorScheme.onSurface
                    }
                    TradeDetailsRowList {
                        id: companyRows
                        objectName: "companyRows"
                        Layout.fillWidth: true
                        rows: root.cubit.companyRows
                    }
                    Text {
                        objectName: "tradeDataHeading"
                        Layout.alignment: Qt.AlignHCenter
                        visible: tradeRows.visible
                        text: "TRADE DATA"
                        font: Theme.textTheme.bodyLarge.withWeight(Font.Bold).withSize(20).font
                        color: Theme.colorScheme.onSurface
                    }
                    TradeDetailsRowList {
                        id: tradeRows
                        objectName: "tradeRows"
                        Layout.fillWidth: true
                        rows: root.cubit.tradeRows
                    }

                    Item {
                        Layout.alignment: Qt.AlignHCenter
                        visible: root.details.canDelete
                        implicitWidth: deleteButton.implicitWidth
                        implicitHeight: deleteButton.implicitHeight

                        DialogTextButton {
                            id: deleteButton
                            objectName: "deleteTradeButton"
                            title: root.details.isDeleting ? "" : "Delete Trade"
                            text: "Delete Trade"
                            labelFont: Theme.textTheme.bodySmall.font
                            opacity: 0.5
                            enabled: !root.details.isDeleting
                            onClicked: root.confirmDelete()
                        }
                        CircularSpinner {
                            anchors.centerIn: parent
                            width: 16
                            height: 16
                            visible: root.details.isDeleting
                        }
                    }
                }
            }
        }
    }

    AppDialog {
        id: deleteDialog
        objectName: "deleteDialog"
        title: "Delete Trade"
        property bool pressed: false

        onAboutToShow: pressed = false

        Text {
            width: parent.width
            wrapMode: Text.Wrap
            text: "Are you sure? All data will be lost."
            font: Theme.textTheme.bodyMedium.font
            color: Theme.colorScheme.onSurface
        }
        Text {
            objectName: "publicTradeNote"
            width: parent.width
            visible: !root.details.isPrivate
            wrapMode: Text.Wrap
            text: "Since trade is public, we will have to post that the trade has been removed (you can remove it from the feed)"
            font: Theme.textTheme.bodySmall.font
            color: Theme.tints.mutedText
        }

        actions: [
            DialogTextButton {
                objectName: "confirmDeleteButton"
                title: deleteDialog.pressed ? "" : "Delete"
                text: "Delete"
                emphasised: true
                enabled: !deleteDialog.pressed
                onClicked: {
                    deleteDialog.pressed = true
                    root.cubit.deleteTrade()
                }
                CircularSpinner {
                    anchors.centerIn: parent
                    width: 16
                    height: 16
                    visible: deleteDialog.pressed
                }
            },
            DialogTextButton {
                objectName: "cancelDeleteButton"
                title: "Cancel"
                onClicked: deleteDialog.close()
            }
        ]
    }

    JournalDialogs {
        id: dialogs
    }

    Connections {
        target: root.cubit
        function onStateChanged() {
            if (root.details.isDeleted) {
                deleteDialog.close()
                AppRouter.pop()
            } else if (deleteDialog.pressed && root.details.isLoaded && !root.details.isDeleting) {
                deleteDialog.close() // the delete failed: the notice says so
            }
        }
        function onNotice(message) { dialogs.notify(message, "error") }
    }

    Component.onCompleted: cubit.init(pageArguments)
    Component.onDestruction: cubit.close()
}

import QtQuick
import QtQuick.Layouts
import Orvantis

// One option trade in depth. Opened with a Trade (or a map whose "trade" is one) as its extra, else it
// shows the shared trade of the route's "sharedTradeId"; a trade that cannot be found is said so, and the
// screen goes home.
Rectangle {
    id: root

    // The navigation extra.
    property var pageArguments
    // The route's path parameters ("sharedTradeId"), given by the route with the screen.
    property var routeParameters: ({})
    // How long "Trade not found" shows before the screen goes home.
    property int notFoundDelay: 4000

    readonly property TradeDetailsCubit cubit: TradeDetailsCubit {}
    readonly property var detailsState: cubit.state

    color: Theme.scaffoldBackground

    ScreenBackground {
        anchors.fill: parent
        visible: root.detailsState.isLoaded
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        CustomSliverAppBarWidget {
            Layout.fillWidth: true
            title: "Trade Details"
            showBackButton: AppRouter.canPop
            onBackRequested: AppRouter.pop()
            actions: [
                ButtonBase {
                    id: addButton
                    objectName: "openTradeButton"
                    text: "Open trade"
                    enabled: root.detailsState.isLoaded
                    implicitWidth: Theme.sizes.controlHeight
                    implicitHeight: Theme.sizes.controlHeight
                    background: Rectangle {
                        radius: width / 2
                        color: addButton.down ? Theme.tints.pressedOverlay : addButton.hovered ? Theme.tints.hoverOverlay : "transparent"
                        FocusRing {
                            visible: addButton.visualFocus
                            controlRadius: parent.radius
                        }
                    }
                    contentItem: Image {
                        source: AppAssets.url("assets/icons/plus.png")
                        sourceSize.width: 24
                        sourceSize.height: 24
                        fillMode: Image.Pad
                        opacity: addButton.enabled ? 1 : 0.4
                    }
                    onClicked: {
                        openTradeDialog.active = true
                        const dialog = openTradeDialog.item as OpenOptionsTradeDialog
                        dialog.open()
                    }
                },
                IconButton {
                    objectName: "shareButton"
                    text: "Share trade"
                    glyph: "\uf1e0"
                    enabled: root.detailsState.isLoaded
                    onClicked: root.cubit.share()
                }
            ]
        }

        ScreenStateView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            status: root.detailsState.isLoaded ? ScreenStatus.Content
                  : root.detailsState.isLoading ? ScreenStatus.Loading : ScreenStatus.Empty
            emptyText: "No trade details available"
            loadingSkeleton: Component {
                Item {
                    Column {
                        anchors.centerIn: parent
                        spacing: Theme.spacing.md
                        CircularSpinner {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 32
                            height: 32
                        }
                        Text {
                            objectName: "loadingText"
                            text: "Loading trade details..."
                            font: Theme.textTheme.bodyMedium.font
                            color: Theme.tints.mutedText
                        }
                    }
                }
            }

            TradeDetailsContent {
                objectName: "tradeDetailsContent"
                anchors.fill: parent
                visible: root.detailsState.isLoaded
                cubit: root.cubit
                onCorrelationsRequested: ticker => AppRouter.push("/correlation-results", { ticker: ticker })
            }
        }
    }

    // Made the first time the user opens the trade: most visits never do.
    Loader {
        id: openTradeDialog
        active: false
        sourceComponent: OpenOptionsTradeDialog {
            objectName: "openTradeDialog"
        }
    }
    Binding { target: openTradeDialog.item; property: "parent"; value: root; when: openTradeDialog.item !== null }
    Binding { target: openTradeDialog.item; property: "trade"; value: root.detailsState.trade; when: openTradeDialog.item !== null }

    SnackBarHost {
        id: snackBar
    }

    Timer {
        id: goHome
        interval: root.notFoundDelay
        onTriggered: AppRouter.go("/home")
    }

    Connections {
        target: root.cubit
        function onNotFound() {
            snackBar.show("Trade not found")
            goHome.start()
        }
        function onNoticeShown(text) { snackBar.show(text) }
    }

    Component.onCompleted: {
        cubit.trackViewOpen()
        cubit.open(pageArguments, routeParameters)
    }
    Component.onDestruction: cubit.close()
}

import QtQuick
import QtQuick.Layouts
import Orvantis

// The trades it was opened with (a map of "trades", "company" and "strategy"), as desktop rows under an
// app bar whose filter button opens "Filter & Sort Trades". It reads nothing from the server until the
// dialog asks for it; a tapped trade opens its details.
Rectangle {
    id: root

    // The navigation extra.
    property var pageArguments

    readonly property TradesListCubit cubit: TradesListCubit {}
    readonly property var listState: cubit.state

    color: Theme.scaffoldBackground

    ScreenBackground {
        anchors.fill: parent
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        CustomSliverAppBarWidget {
            Layout.fillWidth: true
            title: root.cubit.title
            showBackButton: AppRouter.canPop
            onBackRequested: AppRouter.pop()
            actions: IconButton {
                objectName: "filterButton"
                text: "Filter & Sort Trades"
                glyph: "\uf0b0"
                onClicked: filterDialog.open()
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            CircularSpinner {
                anchors.centerIn: parent
                visible: root.listState.isLoading
            }

            Text {
                objectName: "tradesError"
                anchors.centerIn: parent
                visible: root.listState.isError
                width: Math.min(implicitWidth, parent.width - 32)
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                text: "Error: " + root.listState.message
                font: Theme.textTheme.bodyMedium.font
                color: Theme.tints.errorText
            }

            TradesListWidget {
                anchors.fill: parent
                visible: root.listState.isLoaded
                cubit: root.cubit
                // The desktop always shows rows.
                cellType: 1
            }
        }
    }

    TradesFilterDialog {
        id: filterDialog
        cubit: root.cubit
    }

    Connections {
        target: root.cubit
        function onTradeOpened(trade) { AppRouter.push("/trade-details", trade) }
    }

    Component.onCompleted: cubit.open(pageArguments)
    Component.onDestruction: cubit.close()
}

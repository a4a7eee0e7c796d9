import QtQuick
import QtQuick.Layouts
import Orvantis

// The strategy search's progress: a spinner, the company searched with its place and the trades found
// so far; once complete, the number found and a way to the trades. Each change of the inputs hands the
// whole set to the holder again (coalesced, so a set is never seen half changed).
Item {
    id: root

    // The searched companies' tickers, in search order.
    property var companies: []
    property int tradesCount: 0
    property int currentTickerIndex: 0
    property bool isSearching: false

    signal openTradesTab()

    readonly property ActiveSearchCubit cubit: ActiveSearchCubit {}

    implicitWidth: content.implicitWidth
    implicitHeight: cubit.state.isInitial ? 0 : content.implicitHeight + 2 * Theme.spacing.lg
    visible: !cubit.state.isInitial

    function pushInputs() {
        cubit.initialize(companies, currentTickerIndex, isSearching, tradesCount)
    }
    onCompaniesChanged: pushLater.restart()
    onTradesCountChanged: pushLater.restart()
    onCurrentTickerIndexChanged: pushLater.restart()
    onIsSearchingChanged: pushLater.restart()
    Component.onCompleted: pushInputs()
    Component.onDestruction: cubit.close()

    // Changes made together reach the holder as one set.
    Timer {
        id: pushLater
        interval: 0
        onTriggered: root.pushInputs()
    }

    ColumnLayout {
        id: content
        anchors.centerIn: parent
        spacing: Theme.spacing.sm

        CircularSpinner {
            objectName: "activeSearchSpinner"
            visible: root.cubit.state.isInProgress
            color: Theme.colorScheme.primary
            Layout.alignment: Qt.AlignHCenter
        }
        Text {
            objectName: "progressText"
            visible: root.cubit.state.isInProgress
            text: root.cubit.state.progressText
            font: Theme.textTheme.bodyMedium.withWeight(600).font
            color: Theme.colorScheme.onSurface
            Layout.alignment: Qt.AlignHCenter
        }
        Text {
            objectName: "foundTradesText"
            visible: root.cubit.state.isInProgress
            text: root.cubit.state.foundTradesText
            font: Theme.textTheme.bodySmall.font
            color: Theme.tints.mutedText
            Layout.alignment: Qt.AlignHCenter
        }
        Text {
            objectName: "completeText"
            visible: root.cubit.state.isComplete
            text: root.cubit.state.completeText
            font: Theme.textTheme.titleMedium.font
            color: Theme.colorScheme.onSurface
            Layout.alignment: Qt.AlignHCenter
        }
        Text {
            objectName: "completeHint"
            visible: root.cubit.state.isComplete
            text: "Go to Trades tab to see them"
            font: Theme.textTheme.bodySmall.font
            color: Theme.tints.mutedText
            Layout.alignment: Qt.AlignHCenter
        }
        DialogTextButton {
            objectName: "openTradesTabButton"
            visible: root.cubit.state.isComplete
            title: "Open Trades Tab"
            emphasised: true
            Layout.alignment: Qt.AlignHCenter
            onClicked: root.openTradesTab()
        }
    }
}

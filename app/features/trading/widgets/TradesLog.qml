pragma ComponentBehavior: Bound
import QtQuick
import Orvantis

// The trade log's entries in the server's order: cards while narrow, lines of a table while wide.
ListView {
    id: root

    property TradingCubit cubit
    readonly property bool wide: width >= 900

    objectName: "tradesLog"
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: cubit ? cubit.logRows : null
    delegate: TradeEntryCellV2 {
        required property var model
        width: root.width
        row: model
        cellType: root.wide ? 1 : 0
    }
}

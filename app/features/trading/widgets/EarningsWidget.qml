import QtQuick
import Orvantis

// When the company next reports earnings; nothing while loading, without a coming report or after a
// failure. It loads as soon as it is made.
Item {
    id: root

    // A Company value.
    property var company

    readonly property EarningsCubit cubit: EarningsCubit {}

    implicitWidth: display.visible ? display.implicitWidth : 0
    implicitHeight: display.visible ? display.implicitHeight : 0

    EarningsDisplay {
        id: display
        visible: line !== ""
        line: root.cubit.state.nextEarningsText
    }

    Component.onCompleted: cubit.calculateEarnings(company)
    Component.onDestruction: cubit.close()
}

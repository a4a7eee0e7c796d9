import QtQuick
import Orvantis

// The updater at the foot of the side drawer: asks once for the latest release and, when the server
// names one, shows the update control. Otherwise it takes no room.
Item {
    id: root
    objectName: "updaterWidget"

    property bool isExpanded: true
    readonly property UpdaterWidgetCubit cubit: UpdaterWidgetCubit {}

    implicitWidth: 200
    implicitHeight: control.item ? control.item.implicitHeight : 0

    Loader {
        id: control
        width: parent.width
        active: root.cubit.state.hasVersions
        sourceComponent: UpdateControl {
            isExpanded: root.isExpanded
            settings: root.cubit.updateSettings()
            onRecheckRequested: root.cubit.load()
        }
    }

    Component.onCompleted: cubit.load()
    Component.onDestruction: cubit.close()
}

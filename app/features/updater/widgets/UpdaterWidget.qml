import QtQuick
import Orvantis

// The updater at the foot of the side drawer: asks once for the latest release and, when the server
// names one, shows the update control. Otherwise it takes no room.
Item {
    id: root
    objectName: "updaterWidget"

    property bool isExpanded: true
    readonly property UpdaterWidgetCubit cubit: UpdaterWidgetCubit {}
    readonly property bool hasVersions: cubit.state.hasVersions

    implicitWidth: 200
    implicitHeight: hasVersions ? control.implicitHeight : 0
    onHasVersionsChanged: if (hasVersions) control.start(cubit.updateSettings())

    // Hidden while a new check runs.
    Item {
        anchors.fill: parent
        visible: root.hasVersions

        UpdateControl {
            id: control
            width: parent.width
            isExpanded: root.isExpanded
            onRecheckRequested: root.cubit.load()
        }
    }

    Component.onCompleted: cubit.load()
    Component.onDestruction: cubit.close()
}

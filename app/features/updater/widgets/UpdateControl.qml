import QtQuick
import Orvantis

// The update chip with its dialogs. A press opens the update dialog while an update is available,
// starts the downloaded installer when it is ready, and tries again after a failure.
Item {
    id: root
    objectName: "updateControl"
    signal recheckRequested

    property bool isExpanded: true
    readonly property AppUpdateCubit cubit: AppUpdateCubit {
        onInstallerSaved: savedDialog.open()
        onRecheckRequested: root.recheckRequested()
    }

    implicitWidth: chip.implicitWidth
    implicitHeight: cubit.state.isShown ? chip.implicitHeight + 8 : 0
    visible: cubit.state.isShown

    // Compares the versions of `settings` anew.
    function start(settings) {
        cubit.start(settings)
    }

    function press() {
        if (cubit.state.isAvailable)
            updateDialog.open()
        else if (cubit.state.isReadyToInstall)
            cubit.install()
        else if (cubit.state.isError)
            cubit.retry()
    }

    UpdateChip {
        id: chip
        objectName: "updateChip"
        y: 4
        width: parent.width
        updateState: root.cubit.state
        isExpanded: root.isExpanded
        onClicked: root.press()
    }

    UpdateDialog {
        id: updateDialog
        objectName: "updateDialog"
        latestVersion: root.cubit.state.latestVersion
        onUpdateNow: root.cubit.update()
    }

    InstallerSavedDialog {
        id: savedDialog
        objectName: "installerSavedDialog"
        message: root.cubit.state.savedText
    }
    Component.onDestruction: cubit.close()
}

import QtQuick
import QtTest
import Orvantis
import OrvantisTest

// The updater at the foot of the drawer, against a loopback server.
Item {
    id: scene
    width: 400
    height: 600

    TestCase {
        name: "UpdaterWidget"
        when: windowShown

        Component {
            id: widgetView
            UpdaterWidget {
                y: 500
                width: 200
            }
        }

        function init() {
            PreferenceFixtures.useEmptyStore()
        }

        function cleanup() {
            UpdaterFixtures.stop()
        }

        function openWidget(versions, properties) {
            UpdaterFixtures.serveVersions(versions)
            const widget = createTemporaryObject(widgetView, scene, properties || {})
            tryVerify(() => widget.cubit.state.isLoaded)
            return widget
        }

        function control(widget) {
            return findChild(widget, "updateControl")
        }

        function test_aNewerVersionOffersTheUpdate() {
            const widget = openWidget({ appVersion: "99.0.0", win: "installer", sha256: "installer" })
            const updates = control(widget)
            tryVerify(() => updates !== null && updates.cubit.state.isAvailable)
            verify(widget.height > 0)
            compare(findChild(updates, "chipLabel").text, "Update available")
            compare(updates.cubit.state.tooltip, "Update to version 99.0.0")

            mouseClick(findChild(updates, "updateChip"))
            const dialog = findChild(updates, "updateDialog")
            tryVerify(() => dialog.opened)
            compare(findChild(dialog.contentItem, "newVersionText").text, "New Version: 99.0.0")
            mouseClick(findChild(dialog.contentItem, "laterButton"))
            tryVerify(() => !dialog.visible)
            compare(UpdaterFixtures.installerRequests(), 0)
        }

        function test_updateNowDownloadsTheInstallerAndSaysWhereItIs() {
            const widget = openWidget({ appVersion: "99.0.0", win: "installer", sha256: "installer" })
            const updates = control(widget)
            tryVerify(() => updates !== null && updates.cubit.state.isAvailable)
            mouseClick(findChild(updates, "updateChip"))
            const dialog = findChild(updates, "updateDialog")
            tryVerify(() => dialog.opened)
            mouseClick(findChild(dialog.contentItem, "updateNowButton"))

            tryVerify(() => updates.cubit.state.isReadyToInstall)
            compare(findChild(updates, "chipLabel").text, "Ready to install")
            compare(UpdaterFixtures.installerRequests(), 1)
            const saved = findChild(updates, "installerSavedDialog")
            tryVerify(() => saved.opened)
            verify(findChild(saved.contentItem, "savedText").text.indexOf(UpdaterFixtures.downloadPath()) >= 0)
            verify(UpdaterFixtures.downloadPath().endsWith("OrvantisSetup.exe"))
        }

        function test_aMissingInstallerShowsTheErrorChip() {
            const widget = openWidget({ appVersion: "99.0.0", win: "installer" })
            UpdaterFixtures.serveInstaller(404)
            const updates = control(widget)
            tryVerify(() => updates !== null && updates.cubit.state.isAvailable)
            updates.cubit.update()
            tryVerify(() => updates.cubit.state.isError)
            compare(findChild(updates, "chipLabel").text, "Error. Try Again.")
            verify(updates.cubit.state.errorMessage.endsWith("Code 404"))
        }

        function test_theRunningVersionOrNothingShowsNothing() {
            for (const versions of [{ appVersion: "1.0.0", win: "installer" }, {}]) {
                const widget = openWidget(versions)
                const updates = control(widget)
                verify(updates === null || !updates.visible)
                compare(widget.height, 0)
                compare(UpdaterFixtures.installerRequests(), 0)
                widget.destroy()
            }
        }

        function test_aCollapsedDrawerShowsOnlyTheIcon() {
            const widget = openWidget({ appVersion: "99.0.0", win: "installer" }, { isExpanded: false, width: 35 })
            const updates = control(widget)
            tryVerify(() => updates !== null && updates.cubit.state.isAvailable)
            verify(!findChild(updates, "chipLabel").visible)
        }
    }
}

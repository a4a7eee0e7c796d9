import QtQuick
import QtTest
import Orvantis

// The dialog and sheet base: Escape closes, Tab stays inside while open, and focus goes back to
// where it was.
Item {
    id: scene
    width: 800
    height: 600

    DialogTextButton {
        id: opener
        title: "Open"
    }

    AppDialog {
        id: dialog
        title: "Update available"
        Text { text: "A new version of the app is available." }
        actions: [
            DialogTextButton { id: later; objectName: "later"; title: "Later" },
            DialogTextButton { id: now; objectName: "now"; title: "Update Now" }
        ]
    }

    AppSheet {
        id: sheet
        AppTextField { id: sheetField; placeholderText: "Search" }
    }

    TestCase {
        name: "Dialogs"
        when: windowShown

        function openFrom(popup) {
            opener.forceActiveFocus(Qt.TabFocusReason)
            popup.open()
            tryVerify(() => popup.opened)
        }

        function test_escapeClosesAndFocusReturns_data() {
            return [{ tag: "dialog", popup: dialog }, { tag: "sheet", popup: sheet }]
        }

        function test_escapeClosesAndFocusReturns(data) {
            openFrom(data.popup)
            verify(!opener.activeFocus)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !data.popup.visible)
            verify(opener.activeFocus, "focus is back on the opener")
        }

        function test_tabStaysInsideTheDialog() {
            openFrom(dialog)
            later.forceActiveFocus(Qt.TabFocusReason)
            const seen = []
            for (let i = 0; i < 4; ++i) {
                keyClick(Qt.Key_Tab)
                verify(!opener.activeFocus, "Tab never leaves the dialog")
                seen.push(now.activeFocus ? "now" : later.activeFocus ? "later" : "other")
            }
            compare(seen, ["now", "later", "now", "later"])
            keyClick(Qt.Key_Escape)
            tryVerify(() => !dialog.visible)
        }

        function test_aPressOutsideClosesAndFocusReturns() {
            openFrom(dialog)
            mouseClick(scene, 5, 5)
            tryVerify(() => !dialog.visible)
            verify(opener.activeFocus)
        }
    }
}

import QtQuick
import QtQuick.Templates as T
import Orvantis

// What the app's dialogs and sheets share: modal over a dimmed window, closed by Escape (and, unless a
// caller says otherwise, by a press outside), Tab kept inside while open, and focus handed back to
// whatever had it before opening.
T.Popup {
    id: root

    // The item that had focus when the popup opened; it gets focus back after closing.
    property Item returnFocusTo: null

    parent: T.Overlay.overlay
    modal: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside

    T.Overlay.modal: Rectangle {
        color: Theme.tints.scrim
    }

    onAboutToShow: {
        const window = parent ? parent.Window.window : null
        returnFocusTo = window ? window.activeFocusItem : null
    }
    onClosed: {
        if (returnFocusTo)
            returnFocusTo.forceActiveFocus(Qt.OtherFocusReason)
        returnFocusTo = null
    }
}

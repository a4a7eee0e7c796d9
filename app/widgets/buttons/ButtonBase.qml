import QtQuick
import QtQuick.Templates as T
import Orvantis

// What every button of the app shares: it takes focus with Tab, fires `clicked` on a tap, on Space
// (the template's own handling) and on Enter, and tells assistive technology its name and role.
// Disabled, it takes neither focus nor input.
T.AbstractButton {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    Accessible.role: checkable ? Accessible.CheckBox : Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: control.activate()

    // What a click does, for keys and assistive technology: a checkable button flips first.
    function activate() {
        if (!enabled)
            return
        if (checkable)
            toggle()
        clicked()
    }

    function activateFromKey(event) {
        event.accepted = true
        if (!event.isAutoRepeat)
            activate()
    }

    Keys.onReturnPressed: (event) => activateFromKey(event)
    Keys.onEnterPressed: (event) => activateFromKey(event)
}

import QtQuick
import Orvantis

// The strategy card's look: its decoration (highlighted or plain) and its check box's fill.
QtObject {
    readonly property real radius: 12
    readonly property color borderColor: Qt.alpha(Theme.colorScheme.outline, 0.1)

    // The card's background.
    function getDecoration(isHighlighted) {
        return isHighlighted ? Qt.alpha(Theme.colorScheme.primary, 0.1) : Theme.colorScheme.surface
    }

    // Primary, or secondary while the box is pressed, hovered or focused.
    function getCheckboxColor(pressed, hovered, focused) {
        return pressed || hovered || focused ? Theme.colorScheme.secondary : Theme.colorScheme.primary
    }
}

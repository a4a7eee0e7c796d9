import QtQuick
import QtQuick.Templates as T
import Orvantis

// A multi-line text field in the look of AppTextField, `lines` high; Tab moves on rather than typing a
// tab.
T.TextArea {
    id: control

    property int lines: 3

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, 200)
    implicitHeight: Math.max(contentHeight, lines * fontMetrics.height) + topPadding + bottomPadding
    leftPadding: 14
    rightPadding: 14
    topPadding: Theme.spacing.md
    bottomPadding: Theme.spacing.md
    wrapMode: TextEdit.Wrap
    font: Theme.textTheme.bodyLarge.font
    color: Theme.colorScheme.onSurface
    selectionColor: Theme.colorScheme.primary
    selectedTextColor: Theme.colorScheme.onPrimary
    placeholderTextColor: Theme.textTheme.bodyMedium.color
    activeFocusOnTab: true
    Accessible.name: placeholderText
    Keys.onTabPressed: (event) => {
        const next = control.nextItemInFocusChain(true)
        if (next)
            next.forceActiveFocus(Qt.TabFocusReason)
        event.accepted = true
    }

    FontMetrics {
        id: fontMetrics
        font: control.font
    }

    Text {
        x: control.leftPadding
        y: control.topPadding
        width: control.width - control.leftPadding - control.rightPadding
        visible: !control.length && !control.preeditText
        text: control.placeholderText
        font: control.font
        color: control.placeholderTextColor
        wrapMode: Text.Wrap
    }

    background: Rectangle {
        radius: Theme.radii.md
        color: Theme.tints.fieldFill
        border.width: control.activeFocus ? 2 : 1
        border.color: control.activeFocus ? Theme.colorScheme.primary
                                          : control.hovered ? Theme.tints.strongBorder : Theme.tints.border
    }
}

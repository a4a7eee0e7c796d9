import QtQuick
import QtQuick.Templates as T
import Orvantis

// The app's one-line text field: a rounded box that lights its border in the primary colour while it
// has focus, with an optional leading glyph of the icon font and an error look.
T.TextField {
    id: control

    // A glyph of the icon font drawn before the text, or none.
    property string leadingGlyph
    // Shows the field in the error colours (a bad value the form refuses).
    property bool hasError: false
    property color fillColor: Theme.tints.fieldFill
    property real radius: Theme.radii.md

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, 200)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding,
                             placeholder.implicitHeight + topPadding + bottomPadding)
    leftPadding: leadingGlyph.length > 0 ? 44 : 14
    rightPadding: 14
    topPadding: Theme.spacing.md
    bottomPadding: Theme.spacing.md
    verticalAlignment: TextInput.AlignVCenter
    font: Theme.textTheme.bodyLarge.font
    color: Theme.colorScheme.onSurface
    selectionColor: Theme.colorScheme.primary
    selectedTextColor: Theme.colorScheme.onPrimary
    placeholderTextColor: Theme.textTheme.bodyMedium.color
    activeFocusOnTab: true
    opacity: enabled ? 1 : 0.5
    Accessible.name: placeholderText

    Text {
        id: placeholder
        objectName: "placeholder"
        x: control.leftPadding
        y: control.topPadding
        width: control.width - control.leftPadding - control.rightPadding
        height: control.height - control.topPadding - control.bottomPadding
        visible: !control.length && !control.preeditText
        text: control.placeholderText
        font: control.font
        color: control.placeholderTextColor
        horizontalAlignment: control.horizontalAlignment
        verticalAlignment: control.verticalAlignment
        elide: Text.ElideRight
    }

    background: Rectangle {
        objectName: "fieldBackground"
        radius: control.radius
        color: control.fillColor
        border.width: control.activeFocus ? 2 : 1
        border.color: control.hasError ? Theme.colorScheme.error
                                       : control.activeFocus ? Theme.colorScheme.primary
                                                             : control.hovered ? Theme.tints.strongBorder : Theme.tints.border

        IconGlyph {
            anchors.left: parent.left
            anchors.leftMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            visible: control.leadingGlyph.length > 0
            glyph: control.leadingGlyph
            size: 15
            color: Theme.textTheme.bodyMedium.color
        }
    }
}

import QtQuick
import QtQuick.Controls
import Orvantis

// An international phone number field: the chosen country's flag and dial code lead the field (a tap
// opens the country picker), then the number. The controller holds the country, the text and the
// value they make; a valid number gets a check mark. Enter in the number asks for `accepted`.
Rectangle {
    id: root
    objectName: "intlPhoneField"
    signal accepted

    required property PhoneInputController controller
    property string hintText: "Phone Number"
    property string searchLabel: "Search by country name or dial code"
    readonly property bool pickerOpen: picker.opened

    function openPicker() {
        picker.open()
    }

    implicitWidth: 360
    implicitHeight: 56
    radius: 4
    color: Theme.colorScheme.surface
    border.width: 1
    border.color: numberField.activeFocus ? Qt.alpha(Theme.colorScheme.primary, 0.9) : Theme.tints.border

    Behavior on border.color { ColorAnimation { duration: 120 } }

    // The country selector: flag and dial code.
    ButtonBase {
        id: countryButton
        objectName: "countryButton"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        text: "Country " + root.controller.dialCode
        leftPadding: 20
        rightPadding: 6
        onClicked: root.openPicker()

        background: Rectangle {
            radius: root.radius
            color: countryButton.down ? Theme.tints.pressedOverlay : countryButton.hovered ? Theme.tints.hoverOverlay : "transparent"

            FocusRing {
                anchors.margins: Theme.sizes.focusRingGap
                visible: countryButton.visualFocus
                controlRadius: parent.radius
            }
        }

        contentItem: Row {
            spacing: 8

            RoundedImage {
                objectName: "selectedFlag"
                anchors.verticalCenter: parent.verticalCenter
                width: 26
                height: 19
                radius: 3
                source: root.controller.flagUrl
            }

            Text {
                objectName: "dialCode"
                anchors.verticalCenter: parent.verticalCenter
                text: root.controller.dialCode
                font: Theme.textTheme.bodyLarge.font
                color: Theme.colorScheme.onSurface
            }

            ChevronIcon {
                anchors.verticalCenter: parent.verticalCenter
                width: 14
                height: 14
                up: picker.opened
                color: Theme.textTheme.bodyLarge.color
            }
        }
    }

    Rectangle {
        id: divider
        anchors.left: countryButton.right
        anchors.verticalCenter: parent.verticalCenter
        width: 1
        height: 24
        color: Theme.tints.divider
    }

    TextField {
        id: numberField
        objectName: "numberField"
        anchors.left: divider.right
        anchors.right: validMark.left
        anchors.verticalCenter: parent.verticalCenter
        leftPadding: 12
        rightPadding: 8
        background: null
        placeholderText: root.hintText
        placeholderTextColor: Theme.textTheme.bodyLarge.color
        font: Theme.textTheme.bodyLarge.font
        color: Theme.colorScheme.onSurface
        selectionColor: Theme.colorScheme.primary
        maximumLength: root.controller.maxLength
        inputMethodHints: Qt.ImhDialableCharactersOnly
        validator: RegularExpressionValidator { regularExpression: /[0-9+()\-. ]*/ }
        text: root.controller.text
        Accessible.name: root.hintText
        onTextEdited: root.controller.editText(text)
        onAccepted: root.accepted()
    }

    Text {
        id: validMark
        objectName: "validMark"
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 18
        text: "✓"
        horizontalAlignment: Text.AlignHCenter
        font: Theme.textTheme.bodyLarge.withWeight(700).font
        color: Theme.tints.success
        opacity: root.controller.value.isValid ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: 150 } }
    }

    CountryPickerSheet {
        id: picker
        controller: root.controller
        searchLabel: root.searchLabel
    }
}

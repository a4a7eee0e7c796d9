import QtQuick
import QtQuick.Controls
import Orvantis

// An international phone number field: the chosen country's flag and dial code lead the field (a tap
// opens the country picker), then the number. The controller holds the country, the text and the
// value they make; a valid number gets a check mark.
Rectangle {
    id: root
    objectName: "intlPhoneField"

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
    border.color: numberField.activeFocus ? Qt.rgba(Theme.colorScheme.primary.r, Theme.colorScheme.primary.g, Theme.colorScheme.primary.b, 0.9) : "#1FFFFFFF"

    Behavior on border.color { ColorAnimation { duration: 120 } }

    // The country selector: flag and dial code.
    Rectangle {
        id: countryButton
        objectName: "countryButton"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: countryRow.implicitWidth + 20 + 6
        radius: root.radius
        color: countryMouse.containsMouse ? "#14FFFFFF" : "transparent"

        Row {
            id: countryRow
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.verticalCenter: parent.verticalCenter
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

        MouseArea {
            id: countryMouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: root.openPicker()
        }
    }

    Rectangle {
        id: divider
        anchors.left: countryButton.right
        anchors.verticalCenter: parent.verticalCenter
        width: 1
        height: 24
        color: "#26FFFFFF"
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
        onTextEdited: root.controller.editText(text)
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
        color: "#4CD964"
        opacity: root.controller.value.isValid ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: 150 } }
    }

    CountryPickerSheet {
        id: picker
        controller: root.controller
        searchLabel: root.searchLabel
    }
}

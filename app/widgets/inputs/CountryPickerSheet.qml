pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orvantis

// The phone input's country picker: a sheet that rises from the bottom of the window with a search
// box and the country list. Choosing a country closes it.
AppSheet {
    id: root
    objectName: "countryPickerSheet"

    required property PhoneInputController controller
    property string searchLabel
    readonly property CountryListModel countries: controller.countries

    onOpened: search.forceActiveFocus()
    onClosed: search.clear()

    Item {
        anchors.fill: parent

        TextField {
            id: search
            objectName: "countrySearch"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 20
            anchors.topMargin: 34
            leftPadding: 0
            rightPadding: 28
            placeholderText: root.searchLabel
            placeholderTextColor: Theme.textTheme.bodyMedium.color
            font: Theme.textTheme.bodyLarge.font
            color: Theme.colorScheme.onSurface
            selectionColor: Theme.colorScheme.primary
            onTextChanged: root.countries.searchText = text
            Keys.onReturnPressed: root.choose(0)
            Keys.onEnterPressed: root.choose(0)

            // An underline, stronger while the box has focus.
            background: Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: search.activeFocus ? 2 : 1
                color: search.activeFocus ? Theme.colorScheme.primary : Theme.tints.strongBorder
            }

            Text {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: "⌕"
                font: Theme.textTheme.bodyLarge.withSize(20).font
                color: Theme.textTheme.bodyLarge.color
            }
        }

        ListView {
            id: list
            objectName: "countryList"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: search.bottom
            anchors.topMargin: 8
            anchors.bottom: parent.bottom
            clip: true
            model: root.countries
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            delegate: Rectangle {
                id: row
                required property int index
                required property string code
                required property string name
                required property string dialCode
                required property url flag
                readonly property bool selected: code === root.controller.countryCode

                objectName: "country_" + code
                width: ListView.view.width
                height: 48
                color: selected ? Theme.tints.accentFill : rowMouse.containsMouse ? Theme.tints.hoverOverlay : "transparent"

                RoundedImage {
                    id: rowFlag
                    anchors.left: parent.left
                    anchors.leftMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32
                    height: 24
                    radius: 3
                    source: row.flag
                }

                Text {
                    anchors.left: rowFlag.right
                    anchors.leftMargin: 14
                    anchors.right: rowDialCode.left
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.name
                    elide: Text.ElideRight
                    font: Theme.textTheme.bodyLarge.font
                    color: Theme.colorScheme.onSurface
                }

                Text {
                    id: rowDialCode
                    anchors.right: parent.right
                    anchors.rightMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.dialCode
                    font: Theme.textTheme.bodyMedium.font
                    color: Theme.textTheme.bodyMedium.color
                }

                MouseArea {
                    id: rowMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.choose(row.index)
                }
            }
        }
    }

    // Picks the country in a row of the shown list and closes the sheet.
    function choose(row) {
        const code = root.countries.codeAt(row)
        if (code.length > 0) {
            root.controller.selectCountry(code)
            root.close()
        }
    }
}

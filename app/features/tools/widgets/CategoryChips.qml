import QtQuick
import Orvantis

// A horizontally scrolling row of category chips; the chip named `selected` shows as selected.
// Tapping a chip asks to select it, or to clear the selection when it is the selected one.
ListView {
    id: root
    signal chipToggled(string name)

    property var names: []
    property string selected

    implicitHeight: 38
    orientation: ListView.Horizontal
    boundsBehavior: Flickable.StopAtBounds
    spacing: 8
    clip: true
    model: names

    delegate: Rectangle {
        id: chip
        required property string modelData
        readonly property CategoryChips chips: ListView.view as CategoryChips
        readonly property bool isSelected: chips !== null && modelData === chips.selected
        readonly property color onSurface: Theme.colorScheme.onSurface
        objectName: "chip_" + modelData
        height: 36
        width: label.implicitWidth + (isSelected ? 46 : 32)
        radius: 18
        color: isSelected ? Qt.rgba(Theme.colorScheme.primary.r, Theme.colorScheme.primary.g, Theme.colorScheme.primary.b, 0.28)
                          : Qt.rgba(onSurface.r, onSurface.g, onSurface.b, chipMouse.containsMouse ? 0.1 : 0.05)
        border.width: 1
        border.color: isSelected ? Theme.colorScheme.primary : Qt.rgba(onSurface.r, onSurface.g, onSurface.b, 0.18)

        Behavior on width { NumberAnimation { duration: 120 } }

        IconGlyph {
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            visible: chip.isSelected
            glyph: "\uf00c"
            size: 11
            color: Theme.colorScheme.onSurface
        }

        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            anchors.rightMargin: 16
            text: chip.modelData
            font: Theme.textTheme.bodyMedium.withWeight(500).font
            color: Theme.colorScheme.onSurface
        }

        MouseArea {
            id: chipMouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: if (chip.chips) chip.chips.chipToggled(chip.modelData)
        }
    }
}

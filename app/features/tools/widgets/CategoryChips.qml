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
    spacing: Theme.spacing.sm
    clip: true
    model: names

    delegate: ChoiceChip {
        id: chip
        required property string modelData
        readonly property CategoryChips chips: ListView.view as CategoryChips
        objectName: "chip_" + modelData
        title: modelData
        selected: chips !== null && modelData === chips.selected
        onClicked: if (chip.chips) chip.chips.chipToggled(chip.modelData)
    }
}

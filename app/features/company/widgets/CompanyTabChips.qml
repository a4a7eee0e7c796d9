import QtQuick
import Orvantis

// The company screen's tab chips in one row that scrolls sideways when narrow; the chip at
// `selectedIndex` shows as selected, and a tap asks to select its tab.
ListView {
    id: root
    signal tabSelected(int index)

    property var titles: []
    property int selectedIndex: 0

    implicitHeight: 38
    orientation: ListView.Horizontal
    boundsBehavior: Flickable.StopAtBounds
    spacing: Theme.spacing.sm
    clip: true
    model: titles

    delegate: ChoiceChip {
        id: chip
        required property string modelData
        required property int index
        readonly property CompanyTabChips chips: ListView.view as CompanyTabChips
        objectName: "tabChip"
        title: modelData
        selected: chips !== null && index === chips.selectedIndex
        onClicked: if (chip.chips) chip.chips.tabSelected(chip.index)
    }
}

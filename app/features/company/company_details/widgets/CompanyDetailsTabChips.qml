import QtQuick
import Orvantis

// The details screen's tab chips in one row, 31 high, that scrolls sideways when narrow and keeps the
// selected chip in view. A chip is a pill with the title at 13 in the on-primary colour, filled with the
// app's accent gradient when selected and dark grey otherwise; a tap asks to select its tab. When the
// chips are wider than the row, the mouse wheel over them scrolls them, and a chip that takes the
// keyboard focus (Tab, or Left and Right from a chip) is scrolled into view.
ListView {
    id: root
    signal tabSelected(int index)

    property var titles: []
    property int selectedIndex: 0
    // The app's accent gradient.
    readonly property Gradient accent: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: Theme.gradientStops[0]; color: Theme.gradientColors(GradientType.Primary)[0] }
        GradientStop { position: Theme.gradientStops[1]; color: Theme.gradientColors(GradientType.Primary)[1] }
        GradientStop { position: Theme.gradientStops[2]; color: Theme.gradientColors(GradientType.Primary)[2] }
    }

    function showSelected() {
        if (selectedIndex >= 0 && selectedIndex < count)
            positionViewAtIndex(selectedIndex, ListView.Contain)
    }
    // Moves the keyboard focus to chip `index`, scrolled into view.
    function focusChip(index) {
        if (index < 0 || index >= count)
            return
        positionViewAtIndex(index, ListView.Contain)
        const chip = itemAtIndex(index)
        if (chip)
            chip.forceActiveFocus(Qt.TabFocusReason)
    }

    implicitHeight: 31
    orientation: ListView.Horizontal
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    spacing: 8
    leftMargin: 18
    rightMargin: 18
    // Every chip exists, so that Tab reaches the ones out of view (the nine chips are far narrower than
    // this together; bound to the content's width, it would loop).
    cacheBuffer: 4000
    model: titles
    onSelectedIndexChanged: showSelected()
    onWidthChanged: showSelected()

    // Either wheel direction scrolls the row while it overflows; otherwise the wheel is the page's.
    WheelHandler {
        objectName: "chipsWheel"
        target: null
        enabled: root.contentWidth + root.leftMargin + root.rightMargin > root.width
        onWheel: event => {
            const delta = event.angleDelta.y !== 0 ? event.angleDelta.y : event.angleDelta.x
            const first = root.originX - root.leftMargin
            const last = root.originX + root.contentWidth + root.rightMargin - root.width
            root.contentX = Math.max(first, Math.min(last, root.contentX - delta))
        }
    }

    delegate: ButtonBase {
        id: chip
        required property string modelData
        required property int index
        readonly property CompanyDetailsTabChips chips: ListView.view as CompanyDetailsTabChips
        readonly property string title: modelData
        readonly property bool selected: chips !== null && index === chips.selectedIndex
        objectName: "tabChip"
        text: modelData
        height: 31
        leftPadding: 20
        rightPadding: 20
        topPadding: 1
        bottomPadding: 1
        Accessible.role: Accessible.PageTab
        Accessible.checked: selected
        background: Rectangle {
            objectName: "chipFill"
            radius: 50
            color: Theme.tints.chipFill
            gradient: chip.selected && chip.chips ? chip.chips.accent : null
            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: chip.down ? Theme.tints.pressedOverlay : chip.hovered ? Theme.tints.hoverOverlay : "transparent"
            }
            FocusRing {
                visible: chip.visualFocus
                controlRadius: parent.radius
            }
        }
        contentItem: Text {
            text: chip.modelData
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font: Theme.textTheme.bodyMedium.withSize(13).font
            color: Theme.colorScheme.onPrimary
        }
        onClicked: if (chip.chips) chip.chips.tabSelected(chip.index)
        onActiveFocusChanged: if (activeFocus && chip.chips) chip.chips.positionViewAtIndex(chip.index, ListView.Contain)
        Keys.onLeftPressed: if (chip.chips) chip.chips.focusChip(chip.index - 1)
        Keys.onRightPressed: if (chip.chips) chip.chips.focusChip(chip.index + 1)
    }
}

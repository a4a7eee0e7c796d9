pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvantis

// A month calendar in a dialog: the arrows page through the months of the range, a tap selects a day of
// it and "OK" hands the selection on as an ISO day ("2025-03-14"); "Cancel" and Escape change nothing.
AppDialog {
    id: root

    signal picked(string day)

    // Shows the month of `selectedDay`, with the days from `firstDay` to `lastDay` selectable.
    function start(firstDay, selectedDay, lastDay) {
        calendar.start(firstDay, selectedDay, lastDay)
        open()
    }

    objectName: "datePicker"
    title: "Select date"
    titleGlyph: "\uf133"
    preferredWidth: 360

    readonly property DatePickerModel calendar: DatePickerModel {}

    RowLayout {
        width: parent.width

        IconButton {
            objectName: "previousMonth"
            text: "Previous month"
            glyph: "\uf053"
            glyphSize: 13
            enabled: root.calendar.canGoBack
            onClicked: root.calendar.previousMonth()
        }
        Text {
            objectName: "monthTitle"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: root.calendar.title
            font: Theme.textTheme.bodyLarge.withWeight(Font.DemiBold).font
            color: Theme.colorScheme.onSurface
        }
        IconButton {
            objectName: "nextMonth"
            text: "Next month"
            glyph: "\uf054"
            glyphSize: 13
            enabled: root.calendar.canGoForward
            onClicked: root.calendar.nextMonth()
        }
    }

    Grid {
        id: grid
        readonly property real cellWidth: width / 7
        width: parent.width
        columns: 7

        Repeater {
            model: ["S", "M", "T", "W", "T", "F", "S"]
            delegate: Text {
                required property string modelData
                width: grid.cellWidth
                height: 28
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: modelData
                font: Theme.textTheme.bodySmall.font
                color: Theme.tints.mutedText
            }
        }

        Repeater {
            model: root.calendar.days
            delegate: ButtonBase {
                id: cell
                required property var modelData
                objectName: modelData.key === "" ? "" : "day_" + modelData.key
                width: grid.cellWidth
                height: 40
                text: modelData.key
                enabled: modelData.enabled
                opacity: modelData.key === "" ? 0 : enabled ? 1 : 0.35
                onClicked: root.calendar.select(modelData.key)

                background: Rectangle {
                    anchors.centerIn: parent
                    width: 36
                    height: 36
                    radius: width / 2
                    color: cell.modelData.selected ? Theme.colorScheme.primary
                         : cell.down ? Theme.tints.pressedOverlay : cell.hovered ? Theme.tints.hoverOverlay : "transparent"
                    border.width: cell.modelData.today && !cell.modelData.selected ? 1 : 0
                    border.color: Theme.colorScheme.primary

                    FocusRing {
                        visible: cell.visualFocus
                        controlRadius: parent.radius
                    }
                }
                contentItem: Text {
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: cell.modelData.day
                    font: Theme.textTheme.bodyMedium.font
                    color: cell.modelData.selected ? Theme.colorScheme.onPrimary : Theme.colorScheme.onSurface
                }
            }
        }
    }

    actions: [
        DialogTextButton {
            objectName: "pickerCancel"
            title: "Cancel"
            onClicked: root.close()
        },
        DialogTextButton {
            objectName: "pickerOk"
            title: "OK"
            emphasised: true
            onClicked: {
                root.close()
                root.picked(root.calendar.selectedDay)
            }
        }
    ]
}

import QtQuick
import QtQuick.Layouts
import Orvantis

// A labelled field that shows a day ("2025-03-14") with a calendar glyph; a tap, Space or Enter opens the
// date picker over the range, and a day picked there is reported by `picked` (the caller keeps the day).
ColumnLayout {
    id: root

    property string label
    // ISO days.
    property string day
    property string firstDay
    property string lastDay

    signal picked(string day)

    spacing: Theme.spacing.xs

    Text {
        text: root.label
        font: Theme.textTheme.bodySmall.font
        color: Theme.tints.mutedText
    }

    ButtonBase {
        id: button
        objectName: "dateButton"
        Layout.fillWidth: true
        implicitHeight: Theme.sizes.fieldHeight
        text: root.label + " " + root.day
        leftPadding: 14
        rightPadding: 14
        onClicked: picker.start(root.firstDay, root.day, root.lastDay)

        background: Rectangle {
            radius: Theme.radii.md
            color: Theme.tints.fieldFill
            border.width: button.visualFocus ? 2 : 1
            border.color: button.visualFocus ? Theme.colorScheme.primary
                                             : button.hovered ? Theme.tints.strongBorder : Theme.tints.border
        }
        contentItem: RowLayout {
            spacing: Theme.spacing.sm
            IconGlyph {
                glyph: "\uf133"
                size: 15
                color: Theme.textTheme.bodyMedium.color
            }
            Text {
                objectName: "dateText"
                Layout.fillWidth: true
                text: root.day
                font: Theme.textTheme.bodyLarge.font
                color: Theme.colorScheme.onSurface
            }
        }
    }

    DatePickerDialog {
        id: picker
        onPicked: (day) => root.picked(day)
    }
}

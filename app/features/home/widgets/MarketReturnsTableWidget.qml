pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvantis

// The 1, 7 and 30-day returns of SPY, QQQ and IWM in a rounded panel; the table placeholder until all
// three funds are there. `cells` is the holder's model of the table's cells row by row ("text", "color",
// "fund" for a row's first cell).
ColumnLayout {
    id: root

    signal retryRequested(string section)

    property var cells: null
    property var phase: ({ phase: "loading" })

    spacing: 0

    SkeletonTable {
        objectName: "returnsPlaceholder"
        Layout.fillWidth: true
        visible: root.phase.phase === "loading"
        rows: 3
        columns: 4
    }

    HomeSectionMessage {
        Layout.fillWidth: true
        phase: root.phase
        onRetry: (section) => root.retryRequested(section)
    }

    Rectangle {
        objectName: "returnsPanel"
        Layout.fillWidth: true
        Layout.preferredHeight: table.implicitHeight + 2 * Theme.spacing.lg
        visible: root.phase.phase === "rows"
        radius: Theme.radii.md
        color: Theme.tints.cardFill
        border.width: 1
        border.color: Theme.tints.border

        GridLayout {
            id: table
            objectName: "returnsTable"
            anchors.fill: parent
            anchors.margins: Theme.spacing.lg
            columns: 4
            rowSpacing: Theme.spacing.md
            columnSpacing: Theme.spacing.md

            Repeater {
                model: ["", "1 Day", "7 Days", "30 Days"]

                Text {
                    required property string modelData
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: modelData
                    font: Theme.textTheme.bodySmall.font
                    color: Theme.tints.mutedText
                }
            }

            Repeater {
                // Four cells per fund: its name, then its returns.
                model: root.cells

                Text {
                    required property var model
                    required property int index
                    objectName: "returnCell_" + index
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: model.text
                    font: Theme.textTheme.bodyMedium.withWeight(model.fund ? 700 : 500).font
                    color: model.fund ? Theme.colorScheme.onSurface : model.color
                }
            }
        }
    }
}

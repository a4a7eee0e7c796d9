pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvantis

// The two financial-health scores as a table of four columns: an empty corner, "Score", "Status" and
// "Description", then one row per score ({"label", "score", "colour", "status", "description"}): the score
// bold in its verdict colour, the status as a pill of that colour.
Rectangle {
    id: root

    property var rows: []

    implicitHeight: grid.implicitHeight + 2 * Theme.spacing.md
    radius: Theme.radii.md
    color: Theme.tints.cardFill
    border.width: 1
    border.color: Theme.tints.border

    GridLayout {
        id: grid
        anchors.fill: parent
        anchors.margins: Theme.spacing.md
        columns: 4
        columnSpacing: Theme.spacing.md
        rowSpacing: Theme.spacing.sm

        Repeater {
            model: ["", "Score", "Status", "Description"]
            delegate: Text {
                required property string modelData
                Layout.fillWidth: index === 3
                required property int index
                text: modelData
                font: Theme.textTheme.bodyMedium.withWeight(Font.Bold).font
                color: Theme.textTheme.bodyMedium.color
            }
        }

        Repeater {
            model: root.rows
            delegate: Text {
                id: label
                required property var modelData
                required property int index
                Layout.row: index + 1
                Layout.column: 0
                objectName: "scoreLabel"
                text: modelData.label
                font: Theme.textTheme.bodyMedium.withWeight(Font.DemiBold).font
                color: Theme.textTheme.bodyMedium.color
            }
        }
        Repeater {
            model: root.rows
            delegate: Text {
                required property var modelData
                required property int index
                Layout.row: index + 1
                Layout.column: 1
                objectName: "scoreValue"
                text: modelData.score
                font: Theme.textTheme.bodyMedium.withWeight(Font.Bold).font
                color: modelData.colour
            }
        }
        Repeater {
            model: root.rows
            delegate: Rectangle {
                id: pill
                required property var modelData
                required property int index
                Layout.row: index + 1
                Layout.column: 2
                implicitWidth: status.implicitWidth + 2 * Theme.spacing.sm
                implicitHeight: status.implicitHeight + Theme.spacing.xs
                radius: Theme.radii.sm
                color: Qt.alpha(modelData.colour, 0.2)

                Text {
                    id: status
                    objectName: "scoreStatus"
                    anchors.centerIn: parent
                    text: pill.modelData.status
                    font: Theme.textTheme.bodySmall.withSize(12).withWeight(Font.DemiBold).font
                    color: pill.modelData.colour
                }
            }
        }
        Repeater {
            model: root.rows
            delegate: Text {
                required property var modelData
                required property int index
                Layout.row: index + 1
                Layout.column: 3
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: modelData.description
                font: Theme.textTheme.bodySmall.withSize(12).font
                color: Theme.tints.mutedText
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvantis

// The company's profile: one line per known fact ({"label", "value", "separator", "link"}), the label
// at the start and the value at the end, with a line under it where `separator` says. A line whose
// `link` is set (a web address) is a button that asks for the website.
Rectangle {
    id: root

    property var rows: []

    signal websiteRequested()

    implicitHeight: column.implicitHeight + 2 * Theme.spacing.sm
    visible: rows.length > 0
    radius: Theme.radii.md
    color: Theme.tints.cardFill
    border.width: 1
    border.color: Theme.tints.border

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.spacing.sm
        spacing: 0

        Repeater {
            model: root.rows
            delegate: ButtonBase {
                id: row
                required property var modelData

                objectName: "profileRow"
                Layout.fillWidth: true
                enabled: modelData.link
                text: modelData.label + " " + modelData.value
                padding: Theme.spacing.sm
                onClicked: root.websiteRequested()

                background: Rectangle {
                    color: row.hovered ? Theme.tints.hoverOverlay : "transparent"
                    radius: Theme.radii.sm
                    FocusRing { visible: row.visualFocus }
                    Rectangle {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        height: 1
                        visible: row.modelData.separator
                        color: Theme.tints.divider
                    }
                }
                contentItem: RowLayout {
                    spacing: Theme.spacing.md
                    Text {
                        text: row.modelData.label
                        font: Theme.textTheme.bodyMedium.font
                        color: Theme.tints.mutedText
                    }
                    Text {
                        objectName: "profileValue"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignRight
                        elide: Text.ElideRight
                        text: row.modelData.value
                        font: Theme.textTheme.bodyMedium.withWeight(Font.DemiBold).font
                        color: row.modelData.link ? Theme.colorScheme.primary : Theme.textTheme.bodyMedium.color
                    }
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvantis

// The profit-margins or operational-efficiency section of the Earnings tab: its introduction and a card
// of rows, each a label with its figure and a dimmed description. Margins colour their figures by
// verdict, the efficiency figures take the primary colour.
Item {
    id: root

    property earningsTableSection section

    readonly property bool hasContent: section.status === ScreenStatus.Content

    implicitHeight: hasContent ? content.implicitHeight : message.implicitHeight

    EarningsSectionMessage {
        id: message
        anchors.left: parent.left
        anchors.right: parent.right
        visible: !root.hasContent
        status: root.section.status
        message: root.section.message
    }

    ColumnLayout {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        visible: root.hasContent
        spacing: Theme.spacing.md

        Text {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: root.section.introduction
            font: Theme.textTheme.bodySmall.font
            color: Theme.tints.mutedText
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: rows.implicitHeight + 2 * Theme.spacing.xs
            radius: Theme.radii.md
            color: Theme.tints.cardFill
            border.width: 1
            border.color: Theme.tints.border

            Column {
                id: rows
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.topMargin: Theme.spacing.xs

                Repeater {
                    model: root.section.rows
                    delegate: ColumnLayout {
                        id: row
                        required property var modelData

                        objectName: "tableRow"
                        width: rows.width
                        spacing: Theme.spacing.xxs

                        RowLayout {
                            Layout.fillWidth: true
                            Layout.topMargin: Theme.spacing.sm
                            Layout.leftMargin: Theme.spacing.lg
                            Layout.rightMargin: Theme.spacing.lg
                            spacing: Theme.spacing.md

                            Text {
                                objectName: "rowLabel"
                                Layout.fillWidth: true
                                wrapMode: Text.Wrap
                                text: row.modelData.label
                                font: Theme.textTheme.bodyMedium.withWeight(Font.DemiBold).font
                                color: Theme.textTheme.bodyMedium.color
                            }
                            Text {
                                objectName: "rowValue"
                                text: row.modelData.value
                                font: Theme.textTheme.bodyMedium.withWeight(Font.Bold).font
                                color: root.section.verdictColours ? row.modelData.valueColor
                                                                   : Theme.colorScheme.primary
                            }
                        }
                        Text {
                            Layout.fillWidth: true
                            Layout.bottomMargin: Theme.spacing.sm
                            Layout.leftMargin: Theme.spacing.lg
                            Layout.rightMargin: Theme.spacing.lg
                            wrapMode: Text.Wrap
                            text: row.modelData.description
                            font: Theme.textTheme.bodySmall.font
                            color: Theme.tints.mutedText
                        }
                    }
                }
            }
        }
    }
}

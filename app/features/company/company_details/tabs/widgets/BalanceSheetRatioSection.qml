import QtQuick
import QtQuick.Layouts
import Orvantis

// The body of a ratio section of the Balance Sheet tab: the introduction, four comparison cards in a
// pager with page dots, and the box of value rows; "No ratio data available" without the company's
// ratios. `section` is the holder's map of it, `tint` the cards' colour.
ColumnLayout {
    id: root

    property var section: ({})
    property color tint: Theme.colorScheme.primaryContainer
    readonly property var cards: section.cards || []

    spacing: 16

    Text {
        objectName: "noRatios"
        Layout.fillWidth: true
        Layout.margins: 16
        visible: root.section.hasRatios === false
        text: "No ratio data available"
        font: Theme.textTheme.bodyMedium.font
        color: Theme.tints.mutedText
    }

    Text {
        Layout.fillWidth: true
        Layout.margins: 16
        visible: root.section.hasRatios === true
        text: root.section.intro || ""
        wrapMode: Text.Wrap
        font: Theme.textTheme.bodySmall.font
        color: Theme.textTheme.bodySmall.color
    }

    PaginatedHorizontalScrollWidget {
        objectName: "ratioPager"
        Layout.fillWidth: true
        visible: root.cards.length === 4
        pagerHeight: 400

        BalanceSheetRatioCard { card: root.cards[0] || ({}); tint: root.tint }
        BalanceSheetRatioCard { card: root.cards[1] || ({}); tint: root.tint }
        BalanceSheetRatioCard { card: root.cards[2] || ({}); tint: root.tint }
        BalanceSheetRatioCard { card: root.cards[3] || ({}); tint: root.tint }
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.margins: 16
        visible: root.section.hasRatios === true
        implicitHeight: rows.implicitHeight + 32
        radius: 15
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.tints.cardFill }
            GradientStop { position: 1; color: Theme.tints.sunkenFill }
        }

        ColumnLayout {
            id: rows
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 16
            spacing: 12

            Repeater {
                model: root.section.rows || []

                ColumnLayout {
                    id: valueRow
                    required property var modelData
                    objectName: "valueRow"
                    Layout.fillWidth: true
                    spacing: 4

                    RowLayout {
                        Layout.fillWidth: true

                        Text {
                            objectName: "rowLabel"
                            Layout.fillWidth: true
                            text: valueRow.modelData.label
                            font: Theme.textTheme.bodyMedium.withWeight(600).font
                            color: Theme.colorScheme.onSurface
                        }

                        Text {
                            objectName: "rowValue"
                            text: valueRow.modelData.valueText
                            font: Theme.textTheme.bodyLarge.withWeight(700).font
                            // An invalid colour stands for the theme's primary one.
                            color: valueRow.modelData.valueColor.valid ? valueRow.modelData.valueColor : Theme.colorScheme.primary
                        }
                    }

                    Text {
                        Layout.fillWidth: true
                        text: valueRow.modelData.description
                        wrapMode: Text.Wrap
                        font: Theme.textTheme.bodySmall.font
                        color: Qt.alpha(Theme.colorScheme.onSurface, 0.6)
                    }
                }
            }
        }
    }
}

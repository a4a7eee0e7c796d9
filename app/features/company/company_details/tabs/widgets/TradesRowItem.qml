import QtQuick
import QtQuick.Layouts
import Orvantis

// One insider or congressional trade: who on the left (with a title or chamber and party below), and on
// the right what they did, how much and when.
Rectangle {
    id: root

    required property string name
    required property string detail
    required property string action
    required property color actionColor
    required property string amount
    required property string date

    implicitHeight: row.implicitHeight + 2 * Theme.spacing.sm
    radius: Theme.radii.sm
    color: Theme.tints.cardFill

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: Theme.spacing.md
        anchors.rightMargin: Theme.spacing.md
        spacing: Theme.spacing.md

        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing.xxs

            Text {
                objectName: "tradeName"
                Layout.fillWidth: true
                text: root.name
                elide: Text.ElideRight
                font: Theme.textTheme.bodyMedium.withWeight(600).font
                color: Theme.textTheme.bodyMedium.color
            }
            Text {
                objectName: "tradeDetail"
                Layout.fillWidth: true
                visible: root.detail !== ""
                text: root.detail
                elide: Text.ElideRight
                font: Theme.textTheme.bodySmall.font
                color: Theme.tints.mutedText
            }
        }

        ColumnLayout {
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            spacing: Theme.spacing.xxs

            RowLayout {
                Layout.alignment: Qt.AlignRight
                spacing: Theme.spacing.sm

                Text {
                    objectName: "tradeAction"
                    text: root.action
                    font: Theme.textTheme.bodyMedium.withWeight(Font.Bold).font
                    color: root.actionColor
                }
                Text {
                    objectName: "tradeAmount"
                    text: root.amount
                    font: Theme.textTheme.bodyMedium.font
                    color: Theme.textTheme.bodyMedium.color
                }
            }
            Text {
                objectName: "tradeDate"
                Layout.alignment: Qt.AlignRight
                text: root.date
                font: Theme.textTheme.bodySmall.font
                color: Theme.tints.mutedText
            }
        }
    }
}

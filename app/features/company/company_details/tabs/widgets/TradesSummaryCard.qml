import QtQuick
import QtQuick.Layouts
import Orvantis

// The insider trading summary: a spinner while the insider trades load, then the introduction and a card
// tinted in the verdict's colour with the verdict and its trend glyph above the total buying, selling
// and net position.
Item {
    id: root

    property tradesSummarySection section

    readonly property bool hasContent: section.status === ScreenStatus.Content

    implicitHeight: hasContent ? content.implicitHeight : message.implicitHeight

    component Figure: ColumnLayout {
        id: figure
        property string caption
        property string value
        property color valueColor
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: Theme.spacing.xxs

        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: figure.caption
            font: Theme.textTheme.bodySmall.font
            color: Theme.tints.mutedText
        }
        Text {
            objectName: "figureValue"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: figure.value
            elide: Text.ElideRight
            font: Theme.textTheme.bodyMedium.withWeight(Font.Bold).font
            color: figure.valueColor
        }
    }

    component Divider: Rectangle {
        Layout.fillHeight: true
        implicitWidth: 1
        color: Theme.tints.divider
    }

    CompanyDetailTabMessage {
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
            text: "Insider trading activity can provide insights into management's confidence in the company's future prospects."
            wrapMode: Text.Wrap
            font: Theme.textTheme.bodyMedium.font
            color: Theme.tints.mutedText
        }

        Rectangle {
            objectName: "verdictCard"
            Layout.fillWidth: true
            implicitHeight: card.implicitHeight + 2 * Theme.spacing.xl
            radius: Theme.radii.lg
            border.width: 1
            border.color: Qt.alpha(root.section.verdictColor, 0.5)
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.alpha(root.section.verdictColor, 0.2) }
                GradientStop { position: 1; color: Qt.alpha(root.section.verdictColor, 0.05) }
            }

            ColumnLayout {
                id: card
                anchors.fill: parent
                anchors.margins: Theme.spacing.xl
                spacing: Theme.spacing.lg

                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.spacing.md

                    IconGlyph {
                        objectName: "verdictGlyph"
                        width: 32
                        height: 32
                        glyph: root.section.verdictGlyph
                        size: 26
                        color: root.section.verdictColor
                    }
                    Text {
                        objectName: "verdictText"
                        text: root.section.verdict
                        font: Theme.textTheme.headlineLarge.withSize(28).withWeight(Font.Bold).font
                        color: root.section.verdictColor
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacing.md

                    Figure {
                        objectName: "totalBuying"
                        caption: "Total Buying"
                        value: root.section.buying
                        valueColor: root.section.buyingColor
                    }
                    Divider {}
                    Figure {
                        objectName: "totalSelling"
                        caption: "Total Selling"
                        value: root.section.selling
                        valueColor: root.section.sellingColor
                    }
                    Divider {}
                    Figure {
                        objectName: "netPosition"
                        caption: "Net Position"
                        value: root.section.net
                        valueColor: root.section.netColor
                    }
                }
            }
        }
    }
}

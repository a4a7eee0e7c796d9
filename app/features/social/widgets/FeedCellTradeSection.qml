import QtQuick
import QtQuick.Layouts
import Orvantis

// The trade shared with a post: status, ticker and strategy, the profit so far, and the entry, exit,
// days to expiration and probability of profit. The whole card opens the trade.
ButtonBase {
    id: root
    objectName: "tradeSection"

    property feedPostItem post

    // The status chip's colour.
    readonly property color statusColor: {
        switch (root.post.tradeStatus) {
        case "OPEN": return Theme.tints.gain
        case "EXPIRED": return Theme.tints.caution
        case "ASSIGNED": return Theme.tints.info
        case "CANCELLED": return Theme.tints.loss
        default: return Theme.tints.mutedText
        }
    }
    readonly property color figureColor: root.post.tradeProfitable ? Theme.tints.gain : Theme.tints.loss

    text: "Trade Shared " + root.post.tradeTicker
    padding: Theme.spacing.md

    background: Rectangle {
        radius: Theme.radii.md
        color: Qt.alpha(Theme.colorScheme.primary, root.hovered ? 0.14 : 0.08)
        border.width: 1
        border.color: Qt.alpha(Theme.colorScheme.primary, 0.3)

        FocusRing {
            visible: root.visualFocus
            controlRadius: parent.radius
        }
    }

    contentItem: ColumnLayout {
        spacing: Theme.spacing.sm

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing.sm

            IconGlyph {
                glyph: "\ue098"
                size: 14
                color: Theme.colorScheme.primary
            }

            Text {
                Layout.fillWidth: true
                text: "Trade Shared"
                font: Theme.textTheme.bodySmall.withWeight(600).font
                color: Theme.colorScheme.primary
            }

            FeedStatusChip {
                status: root.post.tradeStatus
                tint: root.statusColor
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing.md

            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing.xxs

                Text {
                    objectName: "tradeTicker"
                    text: root.post.tradeTicker
                    font: Theme.textTheme.bodyLarge.withWeight(700).font
                    color: Theme.colorScheme.onSurface
                }

                Text {
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    text: root.post.tradeDescription
                    font: Theme.textTheme.bodySmall.font
                    color: Theme.tints.mutedText
                }
            }

            ColumnLayout {
                visible: root.post.tradeAmountText !== ""
                spacing: Theme.spacing.xxs

                Text {
                    objectName: "tradeAmount"
                    Layout.alignment: Qt.AlignRight
                    text: root.post.tradeAmountText
                    font: Theme.textTheme.bodyLarge.withWeight(700).font
                    color: root.figureColor
                }

                Text {
                    objectName: "tradePercent"
                    Layout.alignment: Qt.AlignRight
                    visible: root.post.tradePercentText !== ""
                    text: root.post.tradePercentText
                    font: Theme.textTheme.bodySmall.font
                    color: root.figureColor
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing.xl

            FeedTradeMetric { label: "Entry"; value: root.post.tradeEntryText }
            FeedTradeMetric { visible: root.post.tradeExitText !== ""; label: "Exit"; value: root.post.tradeExitText }
            FeedTradeMetric {
                objectName: "tradeDte"
                visible: root.post.tradeDteText !== ""
                label: "DTE"
                value: root.post.tradeDteText
                valueColor: root.post.tradeDteSoon ? Theme.tints.caution : Theme.colorScheme.onSurface
            }
            FeedTradeMetric { visible: root.post.tradePopText !== ""; label: "PoP"; value: root.post.tradePopText }

            RowLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignRight | Qt.AlignBottom
                spacing: Theme.spacing.xs

                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignRight
                    text: "View Details"
                    font: Theme.textTheme.bodySmall.withWeight(600).font
                    color: Theme.colorScheme.primary
                }

                IconGlyph {
                    glyph: "\uf061"
                    size: 12
                    color: Theme.colorScheme.primary
                }
            }
        }
    }
}

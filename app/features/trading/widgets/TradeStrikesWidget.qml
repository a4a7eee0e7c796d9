import QtQuick
import QtQuick.Layouts
import Orvantis

// The legs of a trade: one line per leg (default), short leg codes in a column or one row (minimal), or a
// strike grid per expiration with calls left and puts right (maximal). A trade without legs shows nothing.
Item {
    id: root

    // A Trade value.
    property var trade
    property bool minimal: false
    // Ignored while a minimal flag is set.
    property bool maximal: false
    property bool minimalInRow: false
    // The text size of the leg lines and the expiration headings; 0 for the layout's own size.
    property real fontSize: 0

    readonly property alias layout: strikes.layout
    readonly property color callColor: Theme.tints.gain
    readonly property color putColor: Theme.tints.loss

    function toneColor(tone) {
        switch (tone) {
        case "buyCall": return Theme.tints.gain
        case "sellCall": return Theme.tints.gainStrong
        case "buyPut": return Theme.tints.lossSoft
        case "sellPut": return Theme.tints.loss
        }
        return Theme.colorScheme.onSurface
    }

    implicitWidth: content.implicitWidth
    implicitHeight: content.implicitHeight

    TradeStrikesModel {
        id: strikes
        trade: root.trade
        minimal: root.minimal
        maximal: root.maximal
        minimalInRow: root.minimalInRow
    }

    Loader {
        id: content
        width: root.width
        sourceComponent: strikes.layout === "maximal" ? maximalView
                       : strikes.layout === "minimal" ? (strikes.emptyText !== "" ? noStrikes : root.minimalInRow ? codesInRow : lines)
                       : strikes.layout === "default" ? lines : null
    }

    Component {
        id: noStrikes
        Text {
            objectName: "noStrikes"
            text: strikes.emptyText
            font: Theme.textTheme.bodyMedium.withSize(root.fontSize > 0 ? root.fontSize : 12).font
            color: Theme.tints.mutedText
        }
    }

    Component {
        id: lines
        Column {
            Repeater {
                model: strikes
                delegate: Text {
                    required property var model
                    objectName: "legLine"
                    text: model.text
                    font: Theme.textTheme.bodyMedium.withSize(root.fontSize > 0 ? root.fontSize : (strikes.layout === "minimal" ? 12 : 14)).font
                    color: model.isCall ? root.callColor : root.putColor
                }
            }
        }
    }

    Component {
        id: codesInRow
        Row {
            spacing: 6
            Repeater {
                model: strikes
                delegate: Text {
                    required property var model
                    objectName: "legLine"
                    text: model.text
                    font: Theme.textTheme.bodyMedium.withSize(root.fontSize > 0 ? root.fontSize : 12).font
                    color: model.isCall ? root.callColor : root.putColor
                }
            }
        }
    }

    Component {
        id: maximalView
        Column {
            spacing: Theme.spacing.md
            Repeater {
                model: strikes
                delegate: Column {
                    id: group
                    required property string heading
                    required property var strikeRows
                    objectName: "expirationGroup"
                    width: root.width
                    spacing: Theme.spacing.sm

                    Text {
                        objectName: "expirationHeading"
                        text: group.heading
                        font: (root.fontSize > 0 ? Theme.textTheme.bodyMedium.withSize(root.fontSize) : Theme.textTheme.bodyMedium).withWeight(Font.Bold).font
                        color: Theme.colorScheme.onSurface
                    }

                    Rectangle {
                        width: parent.width
                        height: grid.implicitHeight
                        radius: Theme.radii.sm
                        color: Qt.alpha(Theme.colorScheme.primary, 0.06)
                        border.width: 1
                        border.color: Theme.tints.border
                        clip: true

                        Column {
                            id: grid
                            width: parent.width

                            StrikeGridRow {
                                width: grid.width
                                isHeader: true
                                callText: "CALLS"
                                strikeText: "STRIKE"
                                putText: "PUTS"
                                callColor: root.callColor
                                putColor: root.putColor
                            }

                            Repeater {
                                model: group.strikeRows
                                delegate: StrikeGridRow {
                                    required property var modelData
                                    objectName: "strikeRow"
                                    width: grid.width
                                    callText: modelData.callQuantity
                                    callPremium: modelData.callPremium
                                    callColor: root.toneColor(modelData.callTone)
                                    callFill: modelData.callTone !== "" ? Qt.alpha(callColor, 0.1) : "transparent"
                                    strikeText: modelData.strike
                                    putText: modelData.putQuantity
                                    putPremium: modelData.putPremium
                                    putColor: root.toneColor(modelData.putTone)
                                    putFill: modelData.putTone !== "" ? Qt.alpha(putColor, 0.1) : "transparent"
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}

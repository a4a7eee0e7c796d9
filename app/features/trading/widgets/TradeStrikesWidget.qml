pragma ComponentBehavior: Bound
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
    // The width within which the codes of the one-row layout wrap to further lines; 0 keeps one line.
    property real wrapWidth: 0
    // The text size of the leg lines and the expiration headings; 0 for the layout's own size.
    property real fontSize: 0

    readonly property string layout: root.strikes.layout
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

    readonly property bool showsLines: layout === "default" || (layout === "minimal" && !minimalInRow && strikes.emptyText === "")
    readonly property bool showsRow: layout === "minimal" && minimalInRow && strikes.emptyText === ""
    readonly property Item shown: layout === "maximal" ? maximalView : showsLines ? lines : showsRow ? codesInRow : strikes.emptyText !== "" ? noStrikes : null

    implicitWidth: shown ? shown.implicitWidth : 0
    implicitHeight: shown ? shown.implicitHeight : 0

    readonly property TradeStrikesModel strikes: TradeStrikesModel {
        trade: root.trade
        minimal: root.minimal
        maximal: root.maximal
        minimalInRow: root.minimalInRow
    }

    Text {
        id: noStrikes
        objectName: "noStrikes"
        visible: root.strikes.emptyText !== ""
        text: root.strikes.emptyText
        font: Theme.textTheme.bodyMedium.withSize(root.fontSize > 0 ? root.fontSize : 12).font
        color: Theme.tints.mutedText
    }

    Column {
        id: lines
        visible: root.showsLines
        Repeater {
            model: lines.visible ? root.strikes : null
            delegate: Text {
                required property var model
                objectName: "legLine"
                text: model.text
                font: Theme.textTheme.bodyMedium.withSize(root.fontSize > 0 ? root.fontSize : (root.layout === "minimal" ? 12 : 14)).font
                color: model.isCall ? root.callColor : root.putColor
            }
        }
    }

    Flow {
        id: codesInRow
        visible: root.showsRow
        // One line unless a width to wrap within is given.
        width: root.wrapWidth > 0 ? root.wrapWidth : 1e6
        spacing: 6
        Repeater {
            model: codesInRow.visible ? root.strikes : null
            delegate: Text {
                required property var model
                objectName: "legLine"
                text: model.text
                font: Theme.textTheme.bodyMedium.withSize(root.fontSize > 0 ? root.fontSize : 12).font
                color: model.isCall ? root.callColor : root.putColor
            }
        }
    }

    Column {
        id: maximalView
        visible: root.layout === "maximal"
        width: root.width
        spacing: Theme.spacing.md
        Repeater {
            model: maximalView.visible ? root.strikes : null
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

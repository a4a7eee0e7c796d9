pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvantis

// The shareholder returns: a header of short period labels, then the market's row and the company's
// ({"label", "cells": [{"text", "colour"}]}), every cell in its own colour. The label column is twice
// as wide as a period's.
Rectangle {
    id: root

    property var headers: []
    property var rows: []

    implicitHeight: column.implicitHeight + 2 * Theme.spacing.md
    radius: Theme.radii.md
    color: Theme.tints.cardFill
    border.width: 1
    border.color: Theme.tints.border

    component Cell: Text {
        property bool first: false
        Layout.fillWidth: true
        Layout.preferredWidth: first ? 2 : 1
        horizontalAlignment: first ? Text.AlignLeft : Text.AlignRight
        elide: Text.ElideRight
        font: Theme.textTheme.bodyMedium.withWeight(Font.DemiBold).font
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.spacing.md
        spacing: Theme.spacing.sm

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing.sm
            Repeater {
                model: root.headers
                delegate: Cell {
                    required property string modelData
                    required property int index
                    first: index === 0
                    text: modelData
                    font: Theme.textTheme.bodyMedium.withWeight(Font.Bold).font
                    color: Theme.tints.mutedText
                }
            }
        }

        Repeater {
            model: root.rows
            delegate: RowLayout {
                id: line
                required property var modelData
                Layout.fillWidth: true
                spacing: Theme.spacing.sm

                Cell {
                    objectName: "returnRowLabel"
                    first: true
                    text: line.modelData.label
                    color: Theme.textTheme.bodyMedium.color
                }
                Repeater {
                    model: line.modelData.cells
                    delegate: Cell {
                        required property var modelData
                        objectName: "returnCell"
                        text: modelData.text
                        color: modelData.colour
                    }
                }
            }
        }
    }
}

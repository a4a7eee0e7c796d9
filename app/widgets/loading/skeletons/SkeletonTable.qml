pragma ComponentBehavior: Bound
import QtQuick
import Orvantis

// A table placeholder: a header row and `rows` body rows of `columns` cells, the first cell twice as
// wide as the others.
Item {
    id: root

    property int rows: 3
    property int columns: 3

    implicitWidth: 400
    implicitHeight: table.implicitHeight + 32

    component TableRow: Item {
        id: row

        property bool header: false
        property int columns: 1

        implicitHeight: cells.implicitHeight + 16

        SkeletonBox {
            anchors.fill: parent
            radius: 8
            opacity: 0.3
        }
        Row {
            id: cells
            x: 12
            y: 8
            spacing: 12

            Repeater {
                model: SkeletonLayout.tableCellWidths(row.width - 24, row.columns)
                SkeletonBox {
                    required property real modelData
                    width: modelData
                    height: row.header ? 12 : 10
                    radius: 4
                }
            }
        }
    }

    SkeletonAnimation {
        objectName: "shimmer"
        x: 16
        y: 16
        width: root.width - 32
        height: table.implicitHeight

        Column {
            id: table
            width: parent.width
            spacing: 8
            bottomPadding: 8

            TableRow {
                objectName: "header"
                width: table.width
                header: true
                columns: root.columns
            }
            Repeater {
                model: root.rows
                TableRow {
                    width: table.width
                    columns: root.columns
                }
            }
        }
    }
}

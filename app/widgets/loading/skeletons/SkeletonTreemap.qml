pragma ComponentBehavior: Bound
import QtQuick
import Orvantis

// A treemap placeholder: `rows` by `columns` tiles, 2 apart, each 1.5 times as wide as high, with two
// bars whose widths cycle by the tile's index.
Item {
    id: root

    property int rows: 3
    property int columns: 4
    readonly property size tileSize: SkeletonLayout.treemapTileSize(width, columns)

    implicitWidth: 400
    implicitHeight: 500

    SkeletonAnimation {
        objectName: "shimmer"
        anchors.fill: parent
        clip: true

        Grid {
            columns: root.columns
            spacing: 2

            Repeater {
                model: root.rows * root.columns

                Item {
                    id: tile

                    required property int index
                    readonly property var bars: SkeletonLayout.treemapTileBars(index)

                    objectName: "tile_" + index
                    width: root.tileSize.width
                    height: root.tileSize.height

                    // Lighter than its bars, so the bars read in the one band.
                    SkeletonBox {
                        anchors.fill: parent
                        radius: 4
                        opacity: 0.5
                    }
                    Column {
                        anchors.centerIn: parent
                        spacing: 8

                        SkeletonBox {
                            objectName: "upperBar"
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: tile.bars[0]
                            height: 20
                        }
                        SkeletonBox {
                            objectName: "lowerBar"
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: tile.bars[1]
                            height: 16
                        }
                    }
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Orvantis

// The market-data tiles ({"title", "value", "colour", "titleStyle"}) in `columns` columns, each tile
// 120 by 70 in proportion: the value large and heavy on top, the title under it.
Grid {
    id: root

    property var tiles: []

    spacing: Theme.spacing.sm
    readonly property real tileWidth: columns > 0 ? (width - (columns - 1) * spacing) / columns : width

    Repeater {
        model: root.tiles
        delegate: Rectangle {
            id: tile
            required property var modelData

            objectName: "marketTile"
            width: root.tileWidth
            height: root.tileWidth * 70 / 120
            radius: Theme.radii.md
            color: Theme.tints.cardFill
            border.width: 1
            border.color: Theme.tints.border

            Column {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.spacing.sm
                spacing: Theme.spacing.xxs

                Text {
                    objectName: "tileValue"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                    text: tile.modelData.value
                    font: Theme.textTheme.titleLarge.withWeight(Font.ExtraBold).font
                    color: tile.modelData.colour.valid ? tile.modelData.colour
                         : tile.modelData.titleStyle ? Theme.textTheme.titleLarge.color : Theme.colorScheme.onSurface
                }
                Text {
                    objectName: "tileTitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: tile.modelData.title
                    font: Theme.textTheme.bodySmall.font
                    color: Theme.tints.mutedText
                }
            }
        }
    }
}

import QtQuick
import Orvantis

// A titled group of tool tiles ("Recently Used", "Most Used"); without a title only the tiles.
Column {
    id: root
    signal toolTapped(string toolId)

    property string title
    property list<toolItem> tools
    property ToolsListCubit cubit

    spacing: 10

    Text {
        objectName: "sectionTitle"
        visible: root.title.length > 0
        text: root.title
        font: Theme.textTheme.titleLarge.font
        color: Theme.colorScheme.onSurface
        bottomPadding: 2
    }

    Repeater {
        model: root.tools

        ToolTile {
            id: tile
            required property toolItem modelData
            readonly property ToolsSection section: parent as ToolsSection
            objectName: "tile_" + modelData.id
            width: section ? section.width : 0
            emoji: modelData.icon
            title: modelData.title
            description: modelData.description
            usageCount: section && section.cubit ? section.cubit.state.usageCount(modelData.id) : 0
            onClicked: if (tile.section) tile.section.toolTapped(modelData.id)
        }
    }
}

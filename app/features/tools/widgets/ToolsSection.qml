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
            required property toolItem modelData
            objectName: "tile_" + modelData.id
            width: root.width
            icon: modelData.icon
            title: modelData.title
            description: modelData.description
            usageCount: root.cubit ? root.cubit.state.usageCount(modelData.id) : 0
            onTapped: root.toolTapped(modelData.id)
        }
    }
}

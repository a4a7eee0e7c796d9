import QtQuick
import QtQuick.Controls
import Orvantis

// The tools launcher: recently and most used tools on top, category chips, and every offered tool;
// the app bar's search button opens "Search Tools". Tapping a tool counts the launch and opens it.
Item {
    id: root
    objectName: "toolsListScreen"

    // The route's extra (unused).
    property var pageArguments
    readonly property ToolsListCubit cubit: ToolsListCubit {}
    // The chip the user selected, or empty.
    property string selectedCategory

    // A tab of the shell replaces the location; other tools open above the list.
    function openTool(toolId) {
        const launch = cubit.launchTool(toolId)
        if (launch.location.length === 0)
            return
        if (launch.replace)
            AppRouter.go(launch.location)
        else
            AppRouter.push(launch.location, launch.extra)
    }

    function toggleCategory(name) {
        selectedCategory = selectedCategory === name ? "" : name
        cubit.filterByCategory(selectedCategory)
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.colorScheme.surface
    }

    ScreenStateView {
        anchors.fill: parent
        status: root.cubit.state.isLoading ? ScreenStatus.Loading
                : root.cubit.state.isError ? ScreenStatus.Error
                : root.cubit.state.isLoaded ? ScreenStatus.Content : ScreenStatus.Loading
        errorText: root.cubit.state.message
        onRetry: root.cubit.loadTools()

        Flickable {
            id: scroller
            objectName: "toolsScroller"
            anchors.fill: parent
            // Scrolls even when everything fits.
            contentHeight: Math.max(content.implicitHeight + 32, height + 1)
            boundsBehavior: Flickable.DragAndOvershootBounds
            clip: true

            Column {
                id: content
                x: (scroller.width - width) / 2
                width: Math.min(scroller.width - 40, 760)
                spacing: Theme.spacing.xxl

                CustomSliverAppBarWidget {
                    objectName: "appBar"
                    width: parent.width
                    title: "Orvantis Tools"
                    showBackButton: root.StackView.index > 0
                    onBackRequested: AppRouter.pop()
                    actions: [
                        IconButton {
                            objectName: "searchButton"
                            text: "Search Tools"
                            glyph: "\uf002"
                            onClicked: searchDialog.open()
                        }
                    ]
                }

                ToolsSection {
                    objectName: "recentlyUsedSection"
                    width: parent.width
                    visible: tools.length > 0
                    title: "Recently Used"
                    tools: root.cubit.state.recentlyUsedTools
                    cubit: root.cubit
                    onToolTapped: toolId => root.openTool(toolId)
                }

                ToolsSection {
                    objectName: "mostUsedSection"
                    width: parent.width
                    visible: tools.length > 0
                    title: "Most Used"
                    tools: root.cubit.state.mostUsedTools
                    cubit: root.cubit
                    onToolTapped: toolId => root.openTool(toolId)
                }

                Column {
                    width: parent.width
                    spacing: 14

                    Item {
                        objectName: "categoryRow"
                        width: parent.width
                        height: 40
                        visible: root.selectedCategory.length > 0

                        Text {
                            objectName: "categoryLabel"
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Category: " + root.selectedCategory
                            font: Theme.textTheme.titleMedium.withSize(16).font
                            color: Theme.colorScheme.onSurface
                        }

                        DialogTextButton {
                            objectName: "clearCategoryButton"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            title: "Clear"
                            emphasised: true
                            onClicked: root.toggleCategory(root.selectedCategory)
                        }
                    }

                    CategoryChips {
                        objectName: "categoryChips"
                        width: parent.width
                        height: implicitHeight
                        names: root.cubit.state.categoryNames
                        selected: root.selectedCategory
                        onChipToggled: name => root.toggleCategory(name)
                    }

                    ToolsSection {
                        objectName: "toolsSection"
                        width: parent.width
                        tools: root.cubit.state.filteredTools
                        cubit: root.cubit
                        onToolTapped: toolId => root.openTool(toolId)
                    }
                }
            }
        }
    }

    ToolsSearchDialog {
        id: searchDialog
        objectName: "searchDialog"
        onSearchChanged: text => root.cubit.searchTools(text)
    }

    Component.onCompleted: {
        cubit.trackScreenOpen()
        cubit.loadTools()
    }
    Component.onDestruction: cubit.close()
}

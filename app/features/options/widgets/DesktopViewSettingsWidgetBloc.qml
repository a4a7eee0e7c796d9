import QtQuick
import QtQuick.Layouts
import Orvantis

// Grid or list cells and the only-best-trades switch of the search header. The control reads its two
// inputs once, when it is made, and then draws from its own holder, so it redraws at once on a tap; the
// owner keeps the settings that count through the signals, which fire on every tap, also on the choice
// already made.
Item {
    id: root

    property bool showGrid: true
    property bool shouldShowOnlyBestTrades: false

    signal gridTap()
    signal listTap()
    signal bestChanged(bool value)

    readonly property DesktopViewSettingsCubit cubit: DesktopViewSettingsCubit {}
    readonly property bool gridShown: cubit.state.isLoaded ? cubit.state.showGrid : showGrid
    readonly property bool bestShown: cubit.state.isLoaded ? cubit.state.shouldShowOnlyBestTrades : shouldShowOnlyBestTrades

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Component.onCompleted: cubit.load(showGrid, shouldShowOnlyBestTrades)
    Component.onDestruction: cubit.close()

    component ViewChoice: ButtonBase {
        id: choice
        property string title
        property string glyph
        property bool chosen
        property real idleIconOpacity: 0.5

        text: title
        implicitWidth: choiceRow.implicitWidth + 2 * Theme.spacing.md
        implicitHeight: Theme.sizes.controlHeight

        background: Rectangle {
            radius: Theme.radii.sm
            color: choice.down ? Theme.tints.pressedOverlay : choice.hovered ? Theme.tints.hoverOverlay : "transparent"
            FocusRing {
                visible: choice.visualFocus
                controlRadius: parent.radius
            }
        }

        RowLayout {
            id: choiceRow
            anchors.centerIn: parent
            spacing: Theme.spacing.xs
            IconGlyph {
                glyph: choice.glyph
                size: 14
                opacity: choice.chosen ? 1 : choice.idleIconOpacity
            }
            Text {
                objectName: choice.objectName + "Label"
                text: choice.title
                font: Theme.textTheme.bodyMedium.withWeight(choice.chosen ? Font.ExtraBold : Font.Normal).font
                color: Theme.colorScheme.onSurface
                opacity: choice.chosen ? 1 : 0.5
            }
        }
    }

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: Theme.spacing.sm

        ViewChoice {
            objectName: "gridChoice"
            title: "Grid"
            glyph: "\uf00a"
            chosen: root.gridShown
            onClicked: {
                root.cubit.selectGridView()
                root.gridTap()
            }
        }
        ViewChoice {
            objectName: "listChoice"
            title: "List"
            glyph: "\uf03a"
            chosen: !root.gridShown
            idleIconOpacity: 0.3
            onClicked: {
                root.cubit.selectListView()
                root.listTap()
            }
        }
        Text {
            text: "Only best trades"
            font: Theme.textTheme.bodyMedium.font
            color: Theme.colorScheme.onSurface
            Layout.leftMargin: Theme.spacing.md
        }
        AppSwitch {
            objectName: "bestSwitch"
            checked: root.bestShown
            Accessible.name: "Only best trades"
            onToggled: {
                root.cubit.updateBestTradesFilter(checked)
                root.bestChanged(checked)
            }
        }
    }
}

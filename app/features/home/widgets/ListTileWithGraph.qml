import QtQuick
import QtQuick.Layouts
import Orvantis

// One row of a market list: the ticker and its price, the last 30 days' price line (its own holder
// fetches and refreshes it) and one labelled figure. A tap, Space or Enter runs `tapped`.
ButtonBase {
    id: root

    property string title
    property string subtitleLabel
    property string subtitle
    property string graphTicker
    property string trailingLabel
    property string trailingValue
    // Absent: the main text colour.
    property var valueColor: undefined

    readonly property ListTileGraphCubit graph: ListTileGraphCubit {
        symbol: root.graphTicker
    }
    Component.onDestruction: graph.close()

    signal tapped

    text: title
    onClicked: tapped()
    implicitHeight: 64
    leftPadding: Theme.spacing.lg
    rightPadding: Theme.spacing.lg

    background: Rectangle {
        color: root.down ? Theme.tints.pressedOverlay : root.hovered ? Theme.tints.hoverOverlay : "transparent"

        FocusRing {
            visible: root.visualFocus
            controlRadius: 0
        }
    }

    // A child, not the control's contentItem: a control makes its contentItem in one step when it
    // completes, whereas children are made piece by piece between frames when the row is incubated.
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: root.leftPadding
        anchors.rightMargin: root.rightPadding
        spacing: Theme.spacing.md

        TileTitleSection {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            title: root.title
            subtitleLabel: root.subtitleLabel
            subtitle: root.subtitle
        }
        TileGraphSection {
            objectName: "graphSection"
            Layout.alignment: Qt.AlignVCenter
            points: root.graph.state.isLoaded ? root.graph.state.chartData : []
            loading: !root.graph.state.isLoaded && !root.graph.state.isError
        }
        TileValueSection {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: root.trailingLabel
            value: root.trailingValue
            valueColor: root.valueColor === undefined ? Theme.colorScheme.onSurface : root.valueColor
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvantis

// A card of notable stocks: its header (the section header with the title, or the items the owner puts
// in the card), a line of description, a switch between its two lists, the shown list's rows (the
// holder's model, already cut to `rowCount`) and "Show more" / "Show less". While its section loads the
// list placeholder stands in for the rows; an answer without rows or a failure says so with "Retry".
// A tapped row opens the company.
ColumnLayout {
    id: root

    signal choiceSelected(int index)
    signal showMoreClicked
    signal retryRequested(string section)

    property string title
    property string subtitle
    property var labels: []
    property int selectedIndex: 0
    property int rowCount: 5
    property string sectionKey
    // The holder's phase map: "rows", "loading", "empty" or "failed" (with "section" and "error").
    property var phase: ({ phase: "loading" })
    property var rows: null
    // Replaces the default header when given.
    default property alias header: headerArea.data

    spacing: Theme.spacing.sm

    CompanyDetailTabHeader {
        objectName: "cardHeader"
        Layout.fillWidth: true
        visible: headerArea.children.length === 0
        title: root.title
    }

    ColumnLayout {
        id: headerArea
        Layout.fillWidth: true
        visible: children.length > 0
        spacing: Theme.spacing.sm
    }

    Text {
        objectName: "cardSubtitle"
        Layout.fillWidth: true
        text: root.subtitle
        wrapMode: Text.Wrap
        opacity: 0.5
        font: Theme.textTheme.bodySmall.font
        color: Theme.colorScheme.onSurface
    }

    SlidingSegmentedControl {
        objectName: "choiceSwitch"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.spacing.sm
        Layout.bottomMargin: Theme.spacing.sm
        visible: root.labels.length === 2
        segments: root.labels
        currentIndex: root.selectedIndex === 0 ? 0 : 1
        segmentWidth: 120
        onSelected: (index) => root.choiceSelected(index)
    }

    SkeletonList {
        objectName: "rowsPlaceholder"
        Layout.fillWidth: true
        visible: root.phase.phase === "loading"
        rows: 5
        rowHeight: 60
    }

    HomeSectionMessage {
        objectName: "cardMessage"
        Layout.fillWidth: true
        phase: root.phase
        onRetry: (section) => root.retryRequested(section)
    }

    Rectangle {
        objectName: "rowsPanel"
        Layout.fillWidth: true
        Layout.preferredHeight: rowColumn.implicitHeight
        visible: root.phase.phase === "rows"
        radius: Theme.radii.md
        color: Theme.tints.cardFill
        border.width: 1
        border.color: Theme.tints.border
        clip: true

        Column {
            id: rowColumn
            width: parent.width

            Repeater {
                objectName: "rowRepeater"
                model: root.rows

                // Rows are made between frames, a few at a time: making a whole list at once held the
                // window for tens of milliseconds. The slot keeps the row's height meanwhile; the row
                // reads the live model row it is handed.
                Loader {
                    id: rowSlot
                    required property var model

                    objectName: "rowSlot"
                    width: rowColumn.width
                    height: 64
                    asynchronous: true
                    Component.onCompleted: setSource("MarketExtremesRow.qml", { model: rowSlot.model })
                }
            }
        }
    }

    ShowMoreButton {
        objectName: "showMoreButton"
        Layout.alignment: Qt.AlignHCenter
        showMoreText: "Show more"
        showLessText: "Show less"
        isCollapsed: root.rowCount <= 5
        onClicked: root.showMoreClicked()
    }
}

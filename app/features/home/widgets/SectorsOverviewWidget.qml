import QtQuick
import QtQuick.Layouts
import Orvantis

// "S&P Sectors Overview": the sectors' companies as a treemap (a tap on a sector shows its companies),
// the treemap placeholder while the sectors load.
ColumnLayout {
    id: root

    signal retryRequested(string section)

    property var rows: []
    property var phase: ({ phase: "loading" })

    spacing: Theme.spacing.sm

    CompanyDetailTabHeader {
        Layout.fillWidth: true
        title: "S&P Sectors Overview"
    }

    Text {
        objectName: "sectorsHint"
        Layout.fillWidth: true
        visible: root.phase.phase === "rows"
        text: "Select a sector to see more details"
        opacity: 0.5
        font: Theme.textTheme.bodySmall.font
        color: Theme.colorScheme.onSurface
    }

    SkeletonTreemap {
        objectName: "sectorsPlaceholder"
        Layout.fillWidth: true
        Layout.preferredHeight: 500
        visible: root.phase.phase === "loading"
        rows: 3
        columns: 4
    }

    HomeSectionMessage {
        Layout.fillWidth: true
        phase: root.phase
        onRetry: (section) => root.retryRequested(section)
    }

    CustomDatatreeGraphWidget {
        objectName: "sectorsTreemap"
        Layout.fillWidth: true
        Layout.preferredHeight: 500
        visible: root.phase.phase === "rows"
        title: "S&P Sectors"
        chartData: root.rows
    }
}

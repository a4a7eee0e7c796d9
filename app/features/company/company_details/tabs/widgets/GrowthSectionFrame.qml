import QtQuick
import QtQuick.Layouts
import Orvantis

// One section of the Growth tab below its header: while it loads its placeholder ("spinner", or the
// skeleton "line", "bars" or "table"), its text when it has nothing to show or could not be built, else
// its content (the children, laid out in a column).
Item {
    id: root

    property growthSection section
    property string placeholder: "spinner"
    default property alias content: contentColumn.data

    readonly property bool hasContent: section.status === ScreenStatus.Content
    readonly property bool showsSkeleton: section.status === ScreenStatus.Loading && placeholder !== "spinner"

    implicitHeight: hasContent ? contentColumn.implicitHeight : showsSkeleton ? 240 : message.implicitHeight

    CompanyDetailTabMessage {
        id: message
        anchors.left: parent.left
        anchors.right: parent.right
        visible: !root.hasContent && !root.showsSkeleton
        status: root.section.status
        message: root.section.message
    }

    SkeletonLineGraph {
        objectName: "lineSkeleton"
        anchors.fill: parent
        visible: root.showsSkeleton && root.placeholder === "line"
        lines: 1
    }
    SkeletonBarGraph {
        objectName: "barSkeleton"
        anchors.fill: parent
        visible: root.showsSkeleton && root.placeholder === "bars"
        bars: 4
        barWidth: 40
    }
    SkeletonTable {
        objectName: "tableSkeleton"
        anchors.fill: parent
        visible: root.showsSkeleton && root.placeholder === "table"
        rows: 4
        columns: 2
    }

    ColumnLayout {
        id: contentColumn
        objectName: "sectionContent"
        anchors.left: parent.left
        anchors.right: parent.right
        visible: root.hasContent
        spacing: Theme.spacing.md
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvantis

// The major shareholders or institutional holdings of the Trades tab: a table placeholder while they
// load, the empty text, or the table (name, shares, per cent; every second row shaded). With an
// ownership figure the table is led by the total institutional ownership and its change.
Item {
    id: root

    property tradesHoldersSection section
    // The holder's row model (name, shares, percent, shaded).
    property ListModelBase rows
    property string nameCaption
    property int skeletonRows: 3

    readonly property bool isLoading: section.status === ScreenStatus.Loading
    readonly property bool hasContent: section.status === ScreenStatus.Content

    implicitHeight: isLoading ? skeleton.implicitHeight : hasContent ? content.implicitHeight : message.implicitHeight

    // Name, shares and per cent share the width 3 : 2 : 1.
    component TableRow: RowLayout {
        id: tableRow
        property string name
        property string shares
        property string percent
        property font font: Theme.textTheme.bodyMedium.font
        property font percentFont: Theme.textTheme.bodyMedium.withWeight(600).font
        property color percentColor: Theme.textTheme.bodyMedium.color
        readonly property real unit: (width - 2 * spacing) / 6
        spacing: Theme.spacing.sm

        Text {
            objectName: "cellName"
            Layout.preferredWidth: tableRow.unit * 3
            text: tableRow.name
            elide: Text.ElideRight
            font: tableRow.font
            color: Theme.textTheme.bodyMedium.color
        }
        Text {
            objectName: "cellShares"
            Layout.preferredWidth: tableRow.unit * 2
            horizontalAlignment: Text.AlignRight
            text: tableRow.shares
            elide: Text.ElideLeft
            font: tableRow.font
            color: Theme.textTheme.bodyMedium.color
        }
        Text {
            objectName: "cellPercent"
            Layout.preferredWidth: tableRow.unit
            horizontalAlignment: Text.AlignRight
            text: tableRow.percent
            font: tableRow.percentFont
            color: tableRow.percentColor
        }
    }

    SkeletonTable {
        id: skeleton
        objectName: "holdersSkeleton"
        width: parent.width
        visible: root.isLoading
        rows: root.skeletonRows
        columns: 3
    }

    CompanyDetailTabMessage {
        id: message
        anchors.left: parent.left
        anchors.right: parent.right
        visible: !root.isLoading && !root.hasContent
        status: root.section.status
        message: root.section.message
    }

    ColumnLayout {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        visible: root.hasContent
        spacing: Theme.spacing.md

        Rectangle {
            objectName: "ownershipBox"
            Layout.fillWidth: true
            visible: root.section.ownership !== ""
            implicitHeight: ownership.implicitHeight + 2 * Theme.spacing.lg
            radius: Theme.radii.md
            color: Qt.alpha(Theme.colorScheme.primary, 0.08)
            border.width: 1
            border.color: Qt.alpha(Theme.colorScheme.primary, 0.3)

            RowLayout {
                id: ownership
                anchors.fill: parent
                anchors.margins: Theme.spacing.lg
                spacing: Theme.spacing.md

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacing.xxs

                    Text {
                        Layout.fillWidth: true
                        text: "Total Institutional Ownership"
                        wrapMode: Text.Wrap
                        font: Theme.textTheme.bodyMedium.font
                        color: Theme.tints.mutedText
                    }
                    Text {
                        objectName: "ownershipChange"
                        visible: root.section.change !== ""
                        text: root.section.change
                        font: Theme.textTheme.bodySmall.withWeight(600).font
                        color: root.section.changeColor
                    }
                }

                Text {
                    objectName: "ownershipTotal"
                    text: root.section.ownership
                    font: Theme.textTheme.headlineLarge.withSize(26).withWeight(Font.Bold).font
                    color: Theme.colorScheme.onSurface
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: table.implicitHeight
            radius: Theme.radii.md
            color: "transparent"
            border.width: 1
            border.color: Theme.tints.border
            clip: true

            ColumnLayout {
                id: table
                width: parent.width
                spacing: 0

                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: header.implicitHeight + 2 * Theme.spacing.sm
                    color: Qt.alpha(Theme.colorScheme.primary, 0.12)
                    radius: Theme.radii.md

                    TableRow {
                        id: header
                        objectName: "tableHeader"
                        anchors.fill: parent
                        anchors.leftMargin: Theme.spacing.md
                        anchors.rightMargin: Theme.spacing.md
                        name: root.nameCaption
                        shares: "Shares"
                        percent: "%"
                        font: Theme.textTheme.bodyMedium.withWeight(Font.Bold).font
                        percentFont: font
                    }
                }

                Repeater {
                    model: root.rows
                    delegate: Rectangle {
                        id: line
                        required property string name
                        required property string shares
                        required property string percent
                        required property bool shaded
                        objectName: "holderRow"
                        Layout.fillWidth: true
                        implicitHeight: cells.implicitHeight + 2 * Theme.spacing.sm
                        color: shaded ? Qt.alpha(Theme.colorScheme.surface, 0.5) : "transparent"

                        TableRow {
                            id: cells
                            anchors.fill: parent
                            anchors.leftMargin: Theme.spacing.md
                            anchors.rightMargin: Theme.spacing.md
                            name: line.name
                            shares: line.shares
                            percent: line.percent
                            percentColor: Theme.colorScheme.primary
                        }
                    }
                }
            }
        }
    }
}

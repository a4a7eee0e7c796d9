import QtQuick
import QtQuick.Layouts
import Orvantis

// The profit-margins or operational-efficiency section of the Earnings tab: its introduction and a card
// of rows, each a label with its figure and a dimmed description. Margins colour their figures by
// verdict, the efficiency figures take the primary colour.
Item {
    id: root

    property earningsTableSection section

    readonly property bool hasContent: section.status === ScreenStatus.Content

    implicitHeight: hasContent ? content.implicitHeight : message.implicitHeight

    CompanyDetailTabMessage {
        id: message
        anchors.left: parent.left
        anchors.right: parent.right
        visible: !root.hasContent
        status: root.section.status
        message: root.section.message
    }

    ColumnLayout {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        visible: root.hasContent
        spacing: Theme.spacing.md

        Text {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: root.section.introduction
            font: Theme.textTheme.bodySmall.font
            color: Theme.tints.mutedText
        }

        CompanyDetailTabFigureCard {
            objectName: "tableCard"
            Layout.fillWidth: true
            rows: root.section.rows
            verdictColours: root.section.verdictColours
        }
    }
}

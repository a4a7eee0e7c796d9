import QtQuick
import QtQuick.Layouts
import Orvantis

// One ratio comparison card: the title and the company's value in its health colour, the description,
// the bars of the company, its averages and competitors, and the verdict. Everything shown is made in
// C++ (`card`, a map of the section's "cards"); `tint` is the card's faint gradient colour.
Rectangle {
    id: root

    property var card: ({})
    property color tint: Theme.colorScheme.primaryContainer

    radius: 15
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.alpha(root.tint, 0.3) }
        GradientStop { position: 1; color: Qt.alpha(root.tint, 0.1) }
    }

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing.sm

            Text {
                objectName: "cardTitle"
                Layout.fillWidth: true
                text: root.card.title || ""
                elide: Text.ElideRight
                font: Theme.textTheme.titleMedium.withWeight(700).font
                color: Theme.colorScheme.onSurface
            }

            Rectangle {
                objectName: "badge"
                readonly property color health: root.card.badgeColor || Theme.colorScheme.onSurface
                implicitWidth: badgeText.implicitWidth + 16
                implicitHeight: badgeText.implicitHeight + 8
                radius: 8
                color: Qt.alpha(health, 0.2)

                Text {
                    id: badgeText
                    objectName: "badgeText"
                    anchors.centerIn: parent
                    text: root.card.badgeText || ""
                    font: Theme.textTheme.bodyMedium.withWeight(700).font
                    color: parent.health
                }
            }
        }

        Text {
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: root.card.description || ""
            wrapMode: Text.Wrap
            font: Theme.textTheme.bodySmall.font
            color: Qt.alpha(Theme.colorScheme.onSurface, 0.6)
        }

        CustomBarGraphWidget {
            objectName: "ratioChart"
            Layout.fillWidth: true
            Layout.topMargin: 16
            Layout.preferredHeight: 200
            chartData: root.card.bars || []
            backend: 0
            barWidth: 40
            // Set, not left to the chart: the window's width decides as the card is laid out (below 1024
            // the bars lie horizontally).
            transposed: ChartBackends.barsTransposed(undefined, Window.width)
        }

        Text {
            objectName: "verdict"
            Layout.fillWidth: true
            Layout.topMargin: 8
            visible: root.card.hasVerdict === true
            text: "<b>Summary: </b>" + (root.card.verdict || "")
            textFormat: Text.StyledText
            wrapMode: Text.Wrap
            font: Theme.textTheme.bodySmall.withSize(12).font
            color: Qt.alpha(Theme.colorScheme.onSurface, 0.8)
        }
    }
}

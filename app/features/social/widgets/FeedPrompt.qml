import QtQuick
import QtQuick.Layouts
import Orvantis

// A centred message of the feed in place of its posts: an optional glyph, a bold heading, lines of text
// and one or two buttons.
Item {
    id: root
    signal mainClicked
    signal secondaryClicked

    property string glyph
    property string heading
    // Texts under the heading.
    property var lines: []
    property string mainTitle
    property string secondaryTitle

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(480, root.width - 2 * Theme.spacing.xxl)
        spacing: Theme.spacing.lg

        IconGlyph {
            Layout.alignment: Qt.AlignHCenter
            visible: root.glyph !== ""
            glyph: root.glyph
            size: 48
            color: Theme.colorScheme.error
        }

        Text {
            objectName: "promptHeading"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.heading
            font: Theme.textTheme.titleMedium.withWeight(700).font
            color: Theme.colorScheme.onSurface
        }

        Repeater {
            model: root.lines

            Text {
                id: line
                required property string modelData
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: line.modelData
                font: Theme.textTheme.bodyMedium.font
                color: Theme.tints.mutedText
            }
        }

        MainButton {
            objectName: "promptMainButton"
            Layout.alignment: Qt.AlignHCenter
            title: root.mainTitle
            leftPadding: Theme.spacing.xxxl
            rightPadding: Theme.spacing.xxxl
            topPadding: 10
            bottomPadding: 10
            onClicked: root.mainClicked()
        }

        SecondaryButton {
            objectName: "promptSecondaryButton"
            Layout.alignment: Qt.AlignHCenter
            visible: root.secondaryTitle !== ""
            title: root.secondaryTitle
            leftPadding: Theme.spacing.xxxl
            rightPadding: Theme.spacing.xxxl
            topPadding: 10
            bottomPadding: 10
            onClicked: root.secondaryClicked()
        }
    }
}

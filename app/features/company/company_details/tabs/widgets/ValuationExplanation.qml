import QtQuick
import QtQuick.Layouts
import Orvantis

// An explanation of the Valuation tab: a small information icon before the rich text (teaser or full
// text, as the holder made it) and the "Learn more" / "Show less" button. `tappable` lets a tap on the
// text open or close it as well.
ColumnLayout {
    id: root

    property string html
    property bool open: false
    property bool tappable: false
    signal toggled

    spacing: Theme.spacing.xs

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacing.xs

        IconGlyph {
            Layout.alignment: Qt.AlignTop
            glyph: "\uf05a"
            size: 12
            color: Theme.tints.mutedText
        }

        Text {
            objectName: "explanationText"
            Layout.fillWidth: true
            textFormat: Text.RichText
            wrapMode: Text.Wrap
            text: root.html
            font: Theme.textTheme.bodySmall.font
            color: Theme.tints.mutedText

            TapHandler {
                enabled: root.tappable
                onTapped: root.toggled()
            }
            HoverHandler {
                enabled: root.tappable
                cursorShape: Qt.PointingHandCursor
            }
        }
    }

    ShowMoreButton {
        objectName: "showMoreButton"
        Layout.alignment: Qt.AlignLeft
        showMoreText: "Learn more"
        showLessText: "Show less"
        isCollapsed: !root.open
        onClicked: root.toggled()
    }
}

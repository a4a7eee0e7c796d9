import QtQuick
import QtQuick.Layouts
import Orvantis

// The foot of a Cash Flow section: its caption, its explanatory text while open (plain, its "**" and
// bullets as written; a tap on it closes it) and the "Learn more" / "Hide details" toggle.
ColumnLayout {
    id: root

    // The section as the holder made it: "caption", "showMoreKey", "detailsOpen", "detailsText".
    property var section: ({})
    property CompanyDetailTabCashFlowCubit cubit
    readonly property bool open: section.detailsOpen === true

    spacing: 0

    function toggle() {
        cubit.toggleShowMore(section.showMoreKey)
    }

    Text {
        objectName: "sectionCaption"
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacing.sm
        visible: text !== ""
        text: root.section.caption || ""
        wrapMode: Text.Wrap
        font: Theme.textTheme.bodySmall.font
        color: Theme.tints.mutedText
    }

    ButtonBase {
        id: details
        objectName: "detailsText"
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacing.md
        visible: root.open && root.section.detailsText !== ""
        text: root.section.detailsText || ""
        implicitHeight: contentItem.implicitHeight
        onClicked: root.toggle()

        background: Rectangle {
            radius: Theme.radii.sm
            color: details.down ? Theme.tints.pressedOverlay : details.hovered ? Theme.tints.hoverOverlay : "transparent"

            FocusRing {
                visible: details.visualFocus
                controlRadius: parent.radius
            }
        }

        contentItem: Text {
            text: details.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.textTheme.bodyMedium.font
            color: Theme.textTheme.bodyMedium.color
        }
    }

    ShowMoreButton {
        objectName: "showMoreButton"
        Layout.alignment: Qt.AlignLeft
        showMoreText: "Learn more"
        showLessText: "Hide details"
        isCollapsed: !root.open
        onClicked: root.toggle()
    }
}

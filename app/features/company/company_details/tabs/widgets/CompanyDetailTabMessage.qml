import QtQuick
import Orvantis

// What a section of a company tab shows in place of its content: a centred spinner while its data
// loads, else its text (no data, a failed load or a failed build), errors in the error tint.
Item {
    id: root

    // A ScreenStatus other than Content.
    property int status: ScreenStatus.Loading
    property string message

    implicitHeight: status === ScreenStatus.Loading ? spinner.implicitHeight + 2 * Theme.spacing.lg
                                                    : text.implicitHeight + 2 * Theme.spacing.md

    CircularSpinner {
        id: spinner
        objectName: "sectionSpinner"
        anchors.centerIn: parent
        visible: root.status === ScreenStatus.Loading
    }

    Text {
        id: text
        objectName: "sectionMessage"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: root.status !== ScreenStatus.Loading
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: root.message
        font: Theme.textTheme.bodyMedium.font
        color: root.status === ScreenStatus.Error ? Theme.tints.errorText : Theme.tints.mutedText
    }
}

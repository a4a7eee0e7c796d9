import QtQuick
import QtQuick.Layouts
import Orvantis

// What a part of the home page shows when its section answered without data or failed: "No data
// available" or "Could not load market data: " and the error, each with "Retry" for that section.
// `phase` is the holder's map ("phase", "section", "error"); other phases show nothing.
ColumnLayout {
    id: root

    signal retry(string section)

    property var phase: ({})
    readonly property bool failed: phase.phase === "failed"

    visible: failed || phase.phase === "empty"
    spacing: Theme.spacing.md

    Text {
        objectName: "sectionMessage"
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacing.lg
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: root.failed ? "Could not load market data: " + root.phase.error : "No data available"
        font: Theme.textTheme.bodyMedium.font
        color: root.failed ? Theme.tints.errorText : Theme.tints.mutedText
    }

    SecondaryButton {
        objectName: "retryButton"
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: Theme.spacing.lg
        title: "Retry"
        onClicked: root.retry(root.phase.section)
    }
}

import QtQuick
import QtQuick.Layouts
import Orvantis

// One section of a company tab: its header and either its body (the children) or, when making the body
// failed, the failure text in its place.
ColumnLayout {
    id: root

    property string title
    // The header's "Ask AI" callback (see CompanyDetailTabHeader); null for none.
    property var askAI: null
    // "Could not load <section>: <error>", or "" when the body was made.
    property string failure
    default property alias body: bodyArea.data

    spacing: 0

    CompanyDetailTabHeader {
        objectName: "sectionHeader"
        Layout.fillWidth: true
        title: root.title
        askAI: root.askAI
    }

    Text {
        objectName: "sectionFailure"
        Layout.fillWidth: true
        Layout.margins: 8
        visible: root.failure !== ""
        text: root.failure
        wrapMode: Text.Wrap
        font: Theme.textTheme.bodyMedium.font
        color: Theme.colorScheme.error
    }

    ColumnLayout {
        id: bodyArea
        Layout.fillWidth: true
        visible: root.failure === ""
        spacing: 0
    }
}

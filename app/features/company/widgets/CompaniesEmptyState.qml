import QtQuick
import QtQuick.Layouts
import Orvantis

// No company matches: the note, and "Add company!" (a spinner while an add runs).
ColumnLayout {
    id: root
    property bool isAddingCompany: false
    signal addTapped()

    spacing: Theme.spacing.lg

    Text {
        objectName: "emptyCompaniesText"
        text: "No companies with given ticker in database"
        font: Theme.textTheme.bodyMedium.font
        color: Theme.tints.mutedText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    CircularSpinner {
        objectName: "addingSpinner"
        visible: root.isAddingCompany
        Layout.alignment: Qt.AlignHCenter
    }
    DialogTextButton {
        objectName: "addCompanyButton"
        visible: !root.isAddingCompany
        title: "Add company!"
        emphasised: true
        Layout.alignment: Qt.AlignHCenter
        onClicked: root.addTapped()
    }
}

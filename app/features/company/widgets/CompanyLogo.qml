import QtQuick
import Orvantis

// A company's logo covering its box; an empty box without an address.
Item {
    id: root
    property string logoUrl
    implicitWidth: 28
    implicitHeight: 28

    RoundedImage {
        objectName: "companyLogoImage"
        anchors.fill: parent
        visible: root.logoUrl.length > 0
        source: root.logoUrl
        radius: Theme.radii.sm
    }
}

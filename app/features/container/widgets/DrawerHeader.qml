import QtQuick
import Orvantis

// The top of the drawer: the signed-in user's avatar and name when expanded, a small gap when not.
Item {
    property bool isExpanded: true

    implicitHeight: isExpanded ? 220 : 20
    clip: true

    UserAvatarSectionWidget {
        objectName: "avatarSection"
        visible: parent.isExpanded
        y: 50
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
    }
}

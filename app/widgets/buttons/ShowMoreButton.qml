import QtQuick
import Orvantis

// A more-or-less toggle: a gradient label and an arrow. It keeps no state: the caller flips its own
// flag on `pressed` and passes the new value back.
Item {
    id: root
    signal pressed

    property string showMoreText
    property string showLessText
    property bool isCollapsed: true
    readonly property string label: isCollapsed ? showMoreText : showLessText

    implicitWidth: row.implicitWidth + 20
    implicitHeight: row.implicitHeight + 20

    Row {
        id: row
        objectName: "row"
        anchors.top: parent.top
        anchors.topMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: -10
        spacing: 4
        opacity: mouse.pressed ? 0.7 : 1

        GradientText {
            objectName: "label"
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            font: Theme.textTheme.bodySmall.font
            colors: Theme.gradientColors(GradientType.Primary)
            stops: Theme.gradientStops
        }

        ChevronIcon {
            objectName: "arrow"
            anchors.verticalCenter: parent.verticalCenter
            up: !root.isCollapsed
            color: "#BE5DE3"
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: row
        onClicked: root.pressed()
    }
}

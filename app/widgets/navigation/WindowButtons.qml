import QtQuick
import Orvantis

// The window's minimise, maximise/restore and close buttons, left to right.
Row {
    id: root
    objectName: "windowButtons"

    WindowButton {
        objectName: "minimizeButton"
        onClicked: WindowFrame.minimize()
        Rectangle {
            anchors.centerIn: parent
            width: 10
            height: 1
            color: parent.glyphColor
        }
    }

    WindowButton {
        objectName: "maximizeButton"
        onClicked: WindowFrame.toggleMaximize()
        Rectangle {
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: WindowFrame.maximized ? -1 : 0
            anchors.verticalCenterOffset: WindowFrame.maximized ? 1 : 0
            width: WindowFrame.maximized ? 8 : 10
            height: width
            color: "transparent"
            border.width: 1
            border.color: parent.glyphColor
        }
        Rectangle {
            visible: WindowFrame.maximized
            x: parent.width / 2 - 2
            y: parent.height / 2 - 5
            width: 7
            height: 7
            color: "transparent"
            border.width: 1
            border.color: parent.glyphColor
        }
    }

    WindowButton {
        id: closeButton
        objectName: "closeButton"
        hoverColor: "#E81123"
        onClicked: WindowFrame.close()
        Rectangle {
            anchors.centerIn: parent
            width: 13
            height: 1
            rotation: 45
            antialiasing: true
            color: closeButton.hovered ? "white" : closeButton.glyphColor
        }
        Rectangle {
            anchors.centerIn: parent
            width: 13
            height: 1
            rotation: -45
            antialiasing: true
            color: closeButton.hovered ? "white" : closeButton.glyphColor
        }
    }
}

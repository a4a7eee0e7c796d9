import QtQuick
import Orvantis

// The window's minimise, maximise/restore and close buttons, left to right.
Row {
    id: root
    objectName: "windowButtons"

    WindowButton {
        id: minimizeButton
        objectName: "minimizeButton"
        text: "Minimize"
        onClicked: WindowFrame.minimize()
        contentItem: Item {
            Rectangle {
                anchors.centerIn: parent
                width: 10
                height: 1
                color: minimizeButton.currentGlyphColor
            }
        }
    }

    WindowButton {
        id: maximizeButton
        objectName: "maximizeButton"
        text: WindowFrame.maximized ? "Restore" : "Maximize"
        onClicked: WindowFrame.toggleMaximize()
        contentItem: Item {
            Rectangle {
                anchors.centerIn: parent
                anchors.horizontalCenterOffset: WindowFrame.maximized ? -1 : 0
                anchors.verticalCenterOffset: WindowFrame.maximized ? 1 : 0
                width: WindowFrame.maximized ? 8 : 10
                height: width
                color: "transparent"
                border.width: 1
                border.color: maximizeButton.currentGlyphColor
            }
            Rectangle {
                visible: WindowFrame.maximized
                x: parent.width / 2 - 2
                y: parent.height / 2 - 5
                width: 7
                height: 7
                color: "transparent"
                border.width: 1
                border.color: maximizeButton.currentGlyphColor
            }
        }
    }

    WindowButton {
        id: closeButton
        objectName: "closeButton"
        text: "Close"
        hoverColor: Theme.tints.closeHover
        hoverGlyphColor: Theme.tints.onCloseHover
        onClicked: WindowFrame.close()
        contentItem: Item {
            Rectangle {
                anchors.centerIn: parent
                width: 13
                height: 1
                rotation: 45
                antialiasing: true
                color: closeButton.currentGlyphColor
            }
            Rectangle {
                anchors.centerIn: parent
                width: 13
                height: 1
                rotation: -45
                antialiasing: true
                color: closeButton.currentGlyphColor
            }
        }
    }
}
